/*
 * Changes an object's tag, name, layer, activity and components, and keeps its World in step. New
 * state is stored first, then the World is told, and enable or disable callbacks are left out
 * while inWorld_ is false. A component's timers and sequences are handed to the World together
 * with the component itself.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/registry.hpp"
#include "platform/core/world.hpp"

namespace sniper {

GameObject::GameObject(World& world, std::string name) : world_(&world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The field already holds the new tag when the World is called, so the old one is passed along;
// setting an equal tag does nothing.
void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::exchange(tag_, std::move(tag));
  world_->retagged(*this, old);
}

void GameObject::setName(std::string name) {
  name_ = std::move(name);
  world_->namesChanged();
}

void GameObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, kLayerCount - 1); }

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Runs even while inWorld_ is false, so the activity state is current before the callbacks that
  // may follow.
  world_->refreshActivity(*this);
  if (inWorld_) world_->deliverActivation(*this);
}

std::string GameObject::path() const {
  std::string p = name_;
  // Each ancestor goes in front: C under B under A grows from "C" to "B/C" to "A/B/C".
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

Component* GameObject::addComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto c = type.create();
  Component* raw = c.get();
  attach(std::move(c), &type);
  return raw;
}

void GameObject::attach(std::unique_ptr<Component> c, const TypeInfo* type) {
  c->owner_ = this;
  // Without a given type, as from the addComponent template, the component's dynamic type is
  // looked up.
  c->type_ = type ? type : Registry::get().find(std::type_index(typeid(*c)));
  c->order_ = world_->nextOrder_++;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->index_.refresh(ref);
  // On an inactive object neither awake nor enable runs here.
  if (inWorld_ && activeInHierarchy()) {
    world_->awakeComponent(ref);
    world_->deliverComponentEnable(ref);
  }
}

void GameObject::hierarchyChanged() {
  world_->refreshActivity(*this);
  if (inWorld_) world_->deliverActivation(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return gameObject().world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Comes before the early return, so the index follows enabled_ on inactive objects too.
  owner_->world().index_.refresh(*this);
  if (!owner_->inWorld_ || !owner_->activeInHierarchy()) return;
  if (enabled) {
    owner_->world().deliverComponentEnable(*this);
  } else {
    owner_->world().deliverComponentDisable(*this);
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && alive() && owner_->activeInHierarchy(); }

void Component::invoke(std::string_view operation, float delaySeconds) {
  world().invoke(*this, operation, delaySeconds, -1);
}

void Component::invokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
  world().invoke(*this, operation, delaySeconds, repeatSeconds);
}

void Component::cancelInvoke() { world().cancelInvoke(*this); }

void Component::cancelInvoke(std::string_view operation) { world().cancelInvoke(*this, operation); }

bool Component::isInvoking(std::string_view operation) const { return world().isInvoking(*this, operation); }

void Component::startSequence(Sequence sequence) { world().startSequence(*this, std::move(sequence)); }

void Component::stopAllSequences() { world().stopSequences(*this); }

}  // namespace sniper
