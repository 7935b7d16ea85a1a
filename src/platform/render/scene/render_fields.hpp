// How content names the renderer's assets: textures by their procedural name ("crosshair", "brick", ...; see
// procedural_textures.hpp). An unknown name is a load error.
#pragma once

#include <memory>

#include "platform/core/field_traits.hpp"
#include "platform/render/texture.hpp"

namespace sniper {

using TextureRef = std::shared_ptr<render::Texture>;

template <>
struct FieldTraits<TextureRef> {
  static void load(TextureRef& t, const Json& j, LoadContext&);
  static Json save(const TextureRef& t);
  static void copy(TextureRef& dst, const TextureRef& src, const CloneMap&) { dst = src; }
};

// The procedural name a texture was made from, or empty for one made by code.
std::string textureName(const TextureRef& t);

}  // namespace sniper
