// What a surface looks like: a shader kind, a base colour, an optional texture and named parameters read by the
// shaders. Materials are plain CPU data; a renderer reads them each frame, so changing one shows on the next frame.
//
// Named parameters follow the conventions the game's scenes use: "_Color" is the base colour, "_MainTex" the main
// texture and "_EmissionColor" the emission, so setVector("_Color", c) and setColour(c) are the same thing.
// The "explosion" shader reads "_RampTex" (texture, u = 0 hot core .. 1 cool edge), "_SpherePos" (vec4, world
// centre of the fireball in metres) and "_Radius" (float, metres: the solid core; the glow fades over the sphere's
// remaining radius beyond it). Lit and unlit kinds read an optional "_TopTex" for faces that point up or down, so
// one box can carry a facade on its walls and a roof on top.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.hpp"

namespace sniper::render {

enum class ShaderKind {
  Lit,               // "lit": diffuse + a little specular, fog; opaque
  Unlit,             // "unlit": colour x texture, fog; opaque
  Transparent,       // "transparent": lit, alpha-blended, drawn after opaque surfaces back to front
  UnlitTransparent,  // "unlit_transparent": colour x texture, alpha-blended
  Additive,          // "additive": colour x texture added to the picture (muzzle flashes, tracers, glows)
  Sky,               // "sky": the procedural sky on whatever mesh carries it (a sky dome)
  Explosion,         // "explosion": fireball coloured from "_RampTex" by distance from "_SpherePos"
};

// How UVs are found: from the mesh, or from world position (metres / worldUvScale), picking the two axes across the
// surface's dominant normal. World UVs let one brick or window texture tile evenly over boxes of any size.
enum class UvMode { Mesh, World };

class Material {
 public:
  explicit Material(ShaderKind kind = ShaderKind::Lit);
  static std::shared_ptr<Material> create(ShaderKind kind = ShaderKind::Lit, glm::vec4 colour = glm::vec4(1.0f));
  // "lit", "unlit", "transparent", "unlit_transparent", "additive", "sky", "explosion"; nullopt if unknown.
  static std::optional<ShaderKind> shaderKindFromName(std::string_view name);
  static std::string_view shaderKindName(ShaderKind kind);

  // A separate copy (a renderer's own material instance) that can be changed without touching the original.
  std::shared_ptr<Material> clone() const;

  ShaderKind kind() const { return kind_; }
  void setKind(ShaderKind kind) { kind_ = kind; }
  bool blended() const;  // drawn in the transparent pass

  glm::vec4 colour() const { return colour_; }  // linear 0..1, alpha used by blended kinds
  void setColour(glm::vec4 colour) { colour_ = colour; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  glm::vec3 emission() const { return emission_; }  // added after lighting, unaffected by it
  void setEmission(glm::vec3 emission) { emission_ = emission; }

  glm::vec2 textureScale() const { return textureScale_; }  // UV tiling
  glm::vec2 textureOffset() const { return textureOffset_; }
  void setTextureScale(glm::vec2 scale) { textureScale_ = scale; }
  void setTextureOffset(glm::vec2 offset) { textureOffset_ = offset; }
  UvMode uvMode() const { return uvMode_; }
  float worldUvScale() const { return worldUvScale_; }  // metres per texture repeat in UvMode::World
  void setWorldUv(float metresPerRepeat);               // switches to UvMode::World; <= 0 switches back to Mesh

  float specular() const { return specular_; }  // 0..1 strength of the highlight
  void setSpecular(float s) { specular_ = s; }
  bool doubleSided() const { return doubleSided_; }
  void setDoubleSided(bool d) { doubleSided_ = d; }
  bool receivesFog() const { return fog_; }
  void setReceivesFog(bool f) { fog_ = f; }

  // True when the two draw alike but for their colour (every other field, parameter and texture the same), so
  // their items can share one instanced draw that gives each its own colour.
  bool batchesWith(const Material& other) const;

  // Named parameters. Getters give the fallback when the name was never set.
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name, float fallback = 0.0f) const;
  bool hasFloat(std::string_view name) const;
  void setVector(std::string_view name, glm::vec4 value);
  glm::vec4 getVector(std::string_view name, glm::vec4 fallback = glm::vec4(0.0f)) const;
  bool hasVector(std::string_view name) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> getTexture(std::string_view name) const;

 private:
  ShaderKind kind_;
  glm::vec4 colour_{1.0f};
  std::shared_ptr<Texture> texture_;
  glm::vec3 emission_{0.0f};
  glm::vec2 textureScale_{1.0f};
  glm::vec2 textureOffset_{0.0f};
  UvMode uvMode_ = UvMode::Mesh;
  float worldUvScale_ = 1.0f;
  float specular_ = 0.2f;
  bool doubleSided_ = false;
  bool fog_ = true;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace sniper::render
