#include "platform/render/scene/render_fields.hpp"

#include <algorithm>
#include <map>

#include "platform/render/procedural_textures.hpp"

namespace sniper {
namespace {

std::map<std::uint64_t, std::string>& namesById() {
  static std::map<std::uint64_t, std::string> names;
  return names;
}

}  // namespace

void FieldTraits<TextureRef>::load(TextureRef& t, const Json& j, LoadContext&) {
  if (j.is_null()) {
    t = nullptr;
    return;
  }
  if (!j.is_string()) throw ContentError("expected a texture name, got " + describeJson(j));
  const std::string name = j.get<std::string>();
  const auto names = render::proceduralTextureNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) throw ContentError("unknown texture '" + name + "'");
  t = render::proceduralTexture(name);
  namesById()[t->id()] = name;
}

Json FieldTraits<TextureRef>::save(const TextureRef& t) {
  if (!t) return nullptr;
  const std::string n = textureName(t);
  return n.empty() ? Json("(generated)") : Json(n);
}

std::string textureName(const TextureRef& t) {
  if (!t) return {};
  auto it = namesById().find(t->id());
  return it == namesById().end() ? std::string() : it->second;
}

}  // namespace sniper
