// Material parameters, with the conventional names mapped onto the built-in fields.
#include "platform/render/material.hpp"

#include <array>
#include <utility>

namespace sniper::render {
namespace {

// Holds a material's settings and lets callers reach some built-in fields through parameter names
// as well as direct setters. Names with a built-in field are caught first in the setters and
// getters, and other names go to one map each for floats, vectors and textures. batchesWith()
// compares this state to decide whether two materials can share a draw. This table serves both
// directions of the shader name lookup.
constexpr std::array<std::pair<std::string_view, ShaderKind>, 7> kKindNames{{
    {"lit", ShaderKind::Lit},
    {"unlit", ShaderKind::Unlit},
    {"transparent", ShaderKind::Transparent},
    {"unlit_transparent", ShaderKind::UnlitTransparent},
    {"additive", ShaderKind::Additive},
    {"sky", ShaderKind::Sky},
    {"explosion", ShaderKind::Explosion},
}};

}  // namespace

Material::Material(ShaderKind kind) : kind_(kind) {}

std::shared_ptr<Material> Material::create(ShaderKind kind, glm::vec4 colour) {
  auto m = std::make_shared<Material>(kind);
  m->setColour(colour);
  return m;
}

std::optional<ShaderKind> Material::shaderKindFromName(std::string_view name) {
  for (const auto& [n, k] : kKindNames) {
    if (n == name) return k;
  }
  return std::nullopt;
}

std::string_view Material::shaderKindName(ShaderKind kind) {
  for (const auto& [n, k] : kKindNames) {
    if (k == kind) return n;
  }
  // A kind that isn't in the table reads as "lit", so a new kind needs its own row there.
  return "lit";
}

// The copy has its own fields and maps, but its texture pointers refer to the same Texture
// objects, so a change inside a texture shows in both materials.
std::shared_ptr<Material> Material::clone() const { return std::make_shared<Material>(*this); }

bool Material::blended() const {
  return kind_ == ShaderKind::Transparent || kind_ == ShaderKind::UnlitTransparent || kind_ == ShaderKind::Additive ||
         kind_ == ShaderKind::Explosion;
}

void Material::setWorldUv(float metresPerRepeat) {
  if (metresPerRepeat > 0.0f) {
    uvMode_ = UvMode::World;
    worldUvScale_ = metresPerRepeat;
  } else {
    // The scale keeps its last value, although mesh UVs are now selected.
    uvMode_ = UvMode::Mesh;
  }
}

void Material::setFloat(std::string_view name, float value) {
  // This name goes into both the field and the map, so getFloat() and hasFloat() find it like any
  // other.
  if (name == "_Specular") specular_ = value;
  auto it = floats_.find(name);
  if (it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(name), value);
}

float Material::getFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : fallback;
}

bool Material::hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

void Material::setVector(std::string_view name, glm::vec4 value) {
  if (name == "_Color") {
    colour_ = value;
    return;
  }
  if (name == "_EmissionColor") {
    // The fourth component is dropped here, and getVector() returns 1 in its place.
    emission_ = glm::vec3(value);
    return;
  }
  auto it = vectors_.find(name);
  if (it != vectors_.end())
    it->second = value;
  else
    vectors_.emplace(std::string(name), value);
}

glm::vec4 Material::getVector(std::string_view name, glm::vec4 fallback) const {
  if (name == "_Color") return colour_;
  if (name == "_EmissionColor") return glm::vec4(emission_, 1.0f);
  auto it = vectors_.find(name);
  return it != vectors_.end() ? it->second : fallback;
}

bool Material::hasVector(std::string_view name) const {
  // The two built-in names count as present even if they were never set, since their fields hold
  // defaults.
  return name == "_Color" || name == "_EmissionColor" || vectors_.find(name) != vectors_.end();
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  if (name == "_MainTex") {
    texture_ = std::move(texture);
    return;
  }
  auto it = textures_.find(name);
  if (it != textures_.end())
    it->second = std::move(texture);
  else
    textures_.emplace(std::string(name), std::move(texture));
}

// Null can mean that the name was never set or that a null texture was stored under it.
std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
  if (name == "_MainTex") return texture_;
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second : nullptr;
}

// Leaves out only the colour, which each instance carries itself. Textures compare by pointer, so
// equal pictures in separate objects don't batch, while a fresh clone() does batch with its
// source. A field added to the class must be added here too, or items that differ in it would be
// drawn alike.
bool Material::batchesWith(const Material& o) const {
  return kind_ == o.kind_ && texture_ == o.texture_ && emission_ == o.emission_ && textureScale_ == o.textureScale_ &&
         textureOffset_ == o.textureOffset_ && uvMode_ == o.uvMode_ && worldUvScale_ == o.worldUvScale_ &&
         specular_ == o.specular_ && doubleSided_ == o.doubleSided_ && fog_ == o.fog_ && floats_ == o.floats_ &&
         vectors_ == o.vectors_ && textures_ == o.textures_;
}

}  // namespace sniper::render
