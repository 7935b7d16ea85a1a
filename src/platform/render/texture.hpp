// An RGBA8 texture. It keeps its pixels on the CPU and is uploaded by the renderer the first time it is drawn (and
// again after update()), so textures can be made, measured and kept without any GL context — a headless run builds
// exactly the same textures as a windowed one. A texture made from a source gets its pixels from it the first time
// anything asks for them (its size included), so a scene can hold the textures of everything it might show while
// paying only for what it does show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/render/image.hpp"

namespace sniper::render {

enum class TextureFilter { Nearest, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

struct TextureSettings {
  TextureFilter filter = TextureFilter::Trilinear;
  TextureWrap wrap = TextureWrap::Repeat;
  bool mipmaps = true;  // Trilinear without mipmaps behaves as Bilinear.
};

class Texture {
 public:
  static std::shared_ptr<Texture> fromImage(Image image, TextureSettings settings = {});
  // A texture whose pixels `source` makes on first use (on whichever thread asks first, once).
  static std::shared_ptr<Texture> fromSource(std::function<Image()> source, TextureSettings settings = {});
  // A 1x1 texture of one colour (the white texture behind untextured materials and GUI rectangles).
  static std::shared_ptr<Texture> solid(glm::u8vec4 rgba);

  int width() const { return image().width(); }
  int height() const { return image().height(); }
  const Image& image() const {
    if (source_) std::call_once(loaded_, [this] { image_ = source_(); });
    return image_;
  }
  const TextureSettings& settings() const { return settings_; }

  // Replaces the pixels (any size); the GL copy is refreshed before the next draw.
  void update(Image image);
  // Edits the pixels in place (same size expected) and schedules a refresh of the GL copy.
  template <typename Edit>
  void modify(Edit&& edit) {
    image();
    edit(image_);
    ++version_;
  }
  void setSettings(TextureSettings settings);

  // Identity and change counter the renderer's GPU cache keys on.
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  Texture(Image image, TextureSettings settings);
  Texture(std::function<Image()> source, TextureSettings settings);

 private:
  std::function<Image()> source_;  // empty once the pixels are there from the start
  mutable std::once_flag loaded_;
  mutable Image image_;
  TextureSettings settings_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace sniper::render
