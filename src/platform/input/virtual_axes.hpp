// The named buttons and axes game code asks for ("Horizontal", "Vertical", "Fire1", "Jump", "Mouse X", ...): which
// keys or pointer movement feed each one, and how a keyboard axis glides towards its target over time.
//
// The table (keys are names from key_names.hpp):
//   name              negative / positive keys         source           sensitivity  gravity
//   Horizontal        left, a / right, d               keys             3 /s         3 /s    (snap)
//   Vertical          down, s / up, w                  keys             3 /s         3 /s    (snap)
//   Fire1             - / left ctrl, mouse 0           keys             1000 /s      1000 /s
//   Fire2             - / left alt, mouse 1            keys             1000 /s      1000 /s
//   Fire3             - / left shift, mouse 2          keys             1000 /s      1000 /s
//   Jump              - / space                        keys             1000 /s      1000 /s
//   Submit            - / return, enter                keys             1000 /s      1000 /s
//   Cancel            - / escape                       keys             1000 /s      1000 /s
//   Mouse X, Mouse Y  pointer movement this frame      pixels × 0.1
//   Mouse ScrollWheel scroll wheel this frame          ticks × 0.1
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sniper::input {

enum class AxisSource { Keys, PointerX, PointerY, ScrollWheel };

struct AxisDefinition {
  std::string name;
  AxisSource source = AxisSource::Keys;
  int negative = -1, altNegative = -1;  // key ids, -1 when unused
  int positive = -1, altPositive = -1;
  float sensitivity = 3;  // keys: units per second towards the target; pointer and wheel: scale of the movement
  float gravity = 3;      // keys: units per second back to 0 with no key held
  float dead = 0.001f;    // smoothed values closer to 0 than this read as 0
  bool snap = true;       // pressing the opposite direction jumps to 0 first instead of gliding through it
};

class VirtualAxes {
 public:
  VirtualAxes();  // the table above

  // Index of a name (exact, as the game spells it), or -1.
  int find(std::string_view name) const;
  const AxisDefinition& at(int index) const { return axes_[static_cast<size_t>(index)]; }
  int size() const { return static_cast<int>(axes_.size()); }

  // The unsmoothed value of a keys axis: -1, 0 or 1 (0 when both directions are held).
  template <class HeldFn>
  static float keysTarget(const AxisDefinition& a, HeldFn held) {
    const bool pos = held(a.positive) || held(a.altPositive);
    const bool neg = held(a.negative) || held(a.altNegative);
    return static_cast<float>(pos) - static_cast<float>(neg);
  }
  // One step of the glide of a keys axis from `value` towards `target` over `dt` real seconds.
  static float glide(const AxisDefinition& a, float value, float target, float dt);

 private:
  std::vector<AxisDefinition> axes_;
};

}  // namespace sniper::input
