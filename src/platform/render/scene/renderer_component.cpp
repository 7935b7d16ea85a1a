// RendererComponent: the shared-versus-own material rule.
#include "platform/render/scene/renderer_component.hpp"

namespace sniper {

void RendererComponent::setSharedMaterial(MaterialRef m) {
  material_ = std::move(m);
  ownCopy_.reset();
}

const MaterialRef& RendererComponent::material() {
  // The copy is ours only while the slot still holds it: content or code may have put a shared one back.
  if (!material_ || material_ != ownCopy_.lock()) {
    material_ = material_ ? material_->clone() : render::Material::create();
    ownCopy_ = material_;
  }
  return material_;
}

void RendererComponent::setMaterial(MaterialRef m) {
  material_ = std::move(m);
  ownCopy_ = material_;
}

SNIPER_BIND(RendererComponent) {
  bindAbstract<RendererComponent>("Renderer")
      .field("material", RendererComponent::materialField())
      .field("castShadows", &RendererComponent::castShadows)
      .field("receiveShadows", &RendererComponent::receiveShadows);
}

}  // namespace sniper
