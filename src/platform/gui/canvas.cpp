// Canvas scaling.
#include "platform/gui/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {

// The scale comes from scaleFactor, or from blending the width and height ratios. reported_ is
// shared by both kinds of bad value, so a canvas logs at most once in its life.
float Canvas::scaleFor(Vec2 screen) const {
  auto bad = [this](const char* what) {
    if (!reported_) {
      reported_ = true;
      diag("GUI", "'" + gameObject().path() + "': Canvas " + what + " is not positive; drawing at scale 1");
    }
    return 1.0f;
  };
  if (!scaleWithScreenSize) return scaleFactor > 0.0f ? scaleFactor : bad("scaleFactor");
  // The negated comparisons also catch NaN, which a test for <= 0 would let through.
  if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return bad("referenceResolution");
  // A screen without size gives 1 with no log, which keeps zero out of log2 and out of the
  // division in size().
  if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
  const float match = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  // A 1920x720 screen with the default fields has ratios 1.5 and 1, which blend at 0.5 to about
  // 1.22; fitReference then lowers that to 1.
  const float blended = std::exp2(logW + (logH - logW) * match);
  return fitReference ? std::min({blended, screen.x / referenceResolution.x, screen.y / referenceResolution.y})
                      : blended;
}

float Canvas::scale() const {
  const World& w = world();
  return scaleFor({static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())});
}

// At that scale of 1 the canvas is 1920x720 units, so the layout gains 640 units of width.
Vec2 Canvas::size() const {
  const World& w = world();
  return Vec2(static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())) / scale();
}

SNIPER_BIND(Canvas) {
  bind<Canvas>("Canvas")
      .field("sortOrder", &Canvas::sortOrder)
      .field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("fitReference", &Canvas::fitReference)
      .field("scaleFactor", &Canvas::scaleFactor)
      .field("overImmediate", &Canvas::overImmediate);
}

}  // namespace sniper
