// The render scale: the fraction of the window's width and height the 3D view is drawn at (the GUI is always drawn
// at full size). The player picks a fixed scale or automatic; automatic is steered by RenderScaleGovernor from the
// time each drawn frame took, so a slow machine keeps its frame rate by drawing the world at fewer pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sniper::render {

inline constexpr float kMinRenderScale = 0.5f;
inline constexpr float kMaxRenderScale = 1.0f;

struct RenderScaleSetting {
  bool automatic = true;
  float scale = 1.0f;  // the fixed scale when not automatic, kMinRenderScale..kMaxRenderScale

  // "auto", or a fraction such as "0.75" within kMinRenderScale..kMaxRenderScale; nullopt for anything else.
  static std::optional<RenderScaleSetting> parse(std::string_view text);
  std::string toString() const;  // what parse() reads back
  bool operator==(const RenderScaleSetting&) const = default;
};

// Picks the scale frame by frame. Over each half second of frames it compares the mean frame time with the budget:
// too slow, and the scale drops in proportion (cost follows the pixel count, so by the square root of the ratio);
// comfortably fast, and it climbs the same way. Frames paced to the display never look fast, so after two seconds
// on budget it tries one step up, and steps back (waiting twice as long before the next try, up to half a minute)
// when that misses. Frames longer than a quarter second (a scene load, a stall) are not counted.
class RenderScaleGovernor {
 public:
  static constexpr float kStep = 0.05f;

  float scale() const { return scale_; }
  // Starts again from full scale (a new scene, or automatic switched on).
  void reset();
  // One drawn frame of `frameSeconds` (real time) against a budget of `targetSeconds`; returns the scale for the
  // next frame.
  float update(double frameSeconds, double targetSeconds);

 private:
  float scale_ = kMaxRenderScale;
  double windowSeconds_ = 0;
  int windowFrames_ = 0;
  double onBudgetSeconds_ = 0;
  double probeWait_ = 2.0;
  bool probing_ = false;
};

}  // namespace sniper::render
