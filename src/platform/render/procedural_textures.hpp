// Textures the program paints for itself, by name. The game registers each picture once, with a painter (a function
// returning an Image, usually drawn with the canvas in procedural_canvas.hpp), the painter's version and the wrap
// mode; scenes and code then ask for textures by name. A picture is painted on its first use, or read back from
// the disk cache when a copy made by the same painter version is there (see asset_catalogue.hpp).
// proceduralImage() is pure CPU work (usable without GL, and what the tests check); proceduralTexture() wraps it in
// a cached Texture with trilinear filtering and the registered wrap.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/image.hpp"
#include "platform/render/texture.hpp"

namespace sniper::render {

using Painter = std::function<Image()>;

// Adds a picture. `version` keys its cache file: raise it whenever the painter's output changes. False (and nothing
// changes) when the name is taken.
bool registerProceduralTexture(std::string name, std::uint32_t version, TextureWrap wrap, Painter paint);

// Every registered name, in registration order.
std::span<const std::string_view> proceduralTextureNames();

// The picture for a name (from the cache when it can be); an unknown name gives a 64x64 magenta/black checker and
// one diag line.
Image proceduralImage(std::string_view name);

// Paints it afresh, touching no cache (determinism checks); empty for an unknown name.
Image paintProceduralImage(std::string_view name);

// Cached: the same name gives the same Texture for the whole run. Its pixels come the first time they are drawn or
// measured, so holding a texture costs nothing until then.
std::shared_ptr<Texture> proceduralTexture(std::string_view name);

// The pictures' kind in the asset catalogue (tests that check the disk cache of every picture).
int proceduralTextureKind();

}  // namespace sniper::render
