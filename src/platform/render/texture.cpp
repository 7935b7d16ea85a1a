// Texture bookkeeping; the GL side lives in the renderer's GPU cache.
#include "platform/render/texture.hpp"

#include <atomic>

namespace sniper::render {
namespace {

// Gives each texture built from an image its own id, from 1 up; the atomic counter keeps ids
// distinct across threads. Later changes keep the id and raise version_, which marks an uploaded
// copy as outdated.
std::uint64_t nextTextureId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace

Texture::Texture(Image image, TextureSettings settings)
    : image_(std::move(image)), settings_(settings), id_(nextTextureId()) {}

Texture::Texture(std::function<Image()> source, TextureSettings settings)
    : source_(std::move(source)), settings_(settings), id_(nextTextureId()) {}

std::shared_ptr<Texture> Texture::fromImage(Image image, TextureSettings settings) {
  return std::make_shared<Texture>(std::move(image), settings);
}

std::shared_ptr<Texture> Texture::fromSource(std::function<Image()> source, TextureSettings settings) {
  return std::make_shared<Texture>(std::move(source), settings);
}

std::shared_ptr<Texture> Texture::solid(glm::u8vec4 rgba) {
  // A single texel looks the same at any uv, so filtering and mipmaps would add nothing.
  return fromImage(Image(1, 1, rgba), {TextureFilter::Nearest, TextureWrap::Repeat, false});
}

void Texture::update(Image image) {
  this->image();  // the source has had its turn, and never overwrites these pixels later
  image_ = std::move(image);
  ++version_;
}

void Texture::setSettings(TextureSettings settings) {
  settings_ = settings;
  ++version_;
}

}  // namespace sniper::render
