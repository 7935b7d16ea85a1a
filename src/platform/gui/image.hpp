// A picture on a canvas: a texture (a procedural name in content; none draws a plain rectangle of the colour)
// stretched over the object's rectangle, tinted by its colour, optionally showing only part of itself (loading
// bars, volume bars, draining timer circles).
//
// fillMethod None shows all of it; Horizontal fills from the Left (or Right) edge, Vertical from the Bottom (or
// Top), Radial360 sweeps round the centre starting at fillOrigin (Bottom, Right, Top or Left), clockwise or not.
// fillAmount is kept within 0..1 whatever is set (an emptied bar stays empty when lowered further).
// preserveAspect fits the texture's proportions inside the rectangle, centred.
//
// Content:
//   {"type": "Image", "texture": "panel", "color": [1, 1, 1, 1], "fillMethod": "Horizontal", "fillOrigin": "Left",
//    "fillAmount": 0.5, "fillClockwise": true, "preserveAspect": false, "raycastTarget": true}
#pragma once

#include "platform/gui/ui_graphic.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class Image : public UiGraphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };
  enum class FillOrigin { Bottom, Right, Top, Left };

  TextureRef texture;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Bottom;  // Horizontal reads Bottom and Top as Left
  bool fillClockwise = true;
  bool preserveAspect = false;

  // 0..1.
  float fillAmount() const;
  void setFillAmount(float amount);

  void paint(render::GuiBatch& batch, const UiNode& node) override;

 private:
  friend struct ImageBinding;
  float fillAmount_ = 1.0f;
};

template <>
struct EnumNames<Image::FillMethod> {
  static constexpr const char* names[] = {"None", "Horizontal", "Vertical", "Radial360"};
};
template <>
struct EnumNames<Image::FillOrigin> {
  static constexpr const char* names[] = {"Bottom", "Right", "Top", "Left"};
};

}  // namespace sniper
