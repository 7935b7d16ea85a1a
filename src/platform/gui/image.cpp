// Image drawing: fill settings map onto the GUI batch's image style.
#include "platform/gui/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/gui/gui.hpp"
#include "platform/render/gui_batch.hpp"

namespace sniper {
namespace {

// Made on the first call and shared by all images without a texture; the style's colour tints it,
// so white comes out as exactly that colour.
const TextureRef& whiteTexture() {
  static const TextureRef white = render::Texture::solid({255, 255, 255, 255});
  return white;
}

render::FillMethod toRender(Image::FillMethod m) {
  switch (m) {
    case Image::FillMethod::Horizontal: return render::FillMethod::Horizontal;
    case Image::FillMethod::Vertical: return render::FillMethod::Vertical;
    case Image::FillMethod::Radial360: return render::FillMethod::Radial360;
    case Image::FillMethod::None: break;
  }
  return render::FillMethod::None;
}

// Bottom leaves the switch and shares the final return, so a value outside the enum also ends up
// as Bottom.
render::FillOrigin toRender(Image::FillOrigin o) {
  switch (o) {
    case Image::FillOrigin::Right: return render::FillOrigin::Right;
    case Image::FillOrigin::Top: return render::FillOrigin::Top;
    case Image::FillOrigin::Left: return render::FillOrigin::Left;
    case Image::FillOrigin::Bottom: break;
  }
  return render::FillOrigin::Bottom;
}

}  // namespace

// Content writes fillAmount_ directly, past setFillAmount, so the range is applied again on
// reading: a content value of 1.5 reads as 1. NaN needs its own test because clamp would let it
// through.
float Image::fillAmount() const { return std::isfinite(fillAmount_) ? std::clamp(fillAmount_, 0.0f, 1.0f) : 0.0f; }

void Image::setFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

void Image::paint(render::GuiBatch& batch, const UiNode& node) {
  // An emptied bar draws nothing. With fillMethod None the amount is not looked at here, so an
  // image with amount 0 still gets drawn.
  if (fillMethod != FillMethod::None && fillAmount() <= 0.0f) return;
  Rect r = node.layoutRect();
  // The size tests keep the aspect division away from zero; without a usable texture the image
  // keeps the whole rectangle.
  if (preserveAspect && texture && texture->width() > 0 && texture->height() > 0) {
    r = fitAspect(r, static_cast<float>(texture->width()) / static_cast<float>(texture->height()));
  }
  const Color c = drawColor();
  render::ImageStyle style;
  style.colour = {c.r, c.g, c.b, c.a};
  style.fill = toRender(fillMethod);
  style.fillAmount = fillAmount();
  style.fillOrigin = toRender(fillOrigin);
  style.fillClockwise = fillClockwise;
  batch.drawImage(texture ? texture : whiteTexture(), {r.x, r.y, r.width, r.height}, style);
}

struct ImageBinding {
  static void bindType() {
    bind<Image>("Image")
        .base<UiGraphic>()
        .field("texture", &Image::texture)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .op("setFillAmount", &Image::setFillAmount);
  }
};

SNIPER_BIND(Image) { ImageBinding::bindType(); }

}  // namespace sniper
