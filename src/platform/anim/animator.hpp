// The character animator: named float parameters that the game's scripts set ("Speed", "Direction"), and a list of
// states that maps values of one selecting parameter (by default "Speed") to procedural poses of the character's
// parts (pose_library.hpp). The AnimationSystem evaluates every active, enabled animator once per frame in the
// animation step; a disabled animator holds its pose. A change of state cross-fades from the pose last shown.
//
// Content:
//   {"type": "Animator", "parameter": "Speed", "speed": 1,
//    "states": [{"name": "idle",  "pose": "idle", "min": 0,   "max": 0.1},
//               {"name": "walk",  "pose": "walk", "min": 0.1, "max": 2.4},
//               {"name": "run",   "pose": "run",  "min": 2.4, "max": 100},
//               {"name": "death", "pose": "death_fall", "value": 3.1, "fade": 0.1}]}
// A state matches an exact "value" (within 0.001) or the half-open range ["min", "max"). Exact states are tried
// before ranges, then the list order decides, so exact codes (3.1 death, 2.5 alarm run) can sit inside a range.
// When nothing matches, the first state is shown.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/pose_library.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

struct AnimatorState {
  std::string name;
  BodyPose pose = BodyPose::Idle;
  float min = -1e9f;  // range of the selecting parameter, min included, max excluded
  float max = 1e9f;
  float value = std::numeric_limits<float>::quiet_NaN();  // an exact value instead of the range (NaN: unset)
  float speed = 1;                                        // playback rate of the pose
  float fade = 0.25f;                                     // cross-fade into this state, seconds

  bool isExact() const;
  bool matches(float v) const;

  static void describe(StructBinder<AnimatorState>& b);
};

class Animator : public Component {
 public:
  std::string parameter = "Speed";  // the parameter whose value selects the state
  float speed = 1;                  // playback rate of every pose
  std::vector<AnimatorState> states;

  // Parameters. Unknown names read as 0.
  void setFloat(std::string_view name, float value);
  // Moves the parameter towards `target` by exponential smoothing: the gap shrinks by a factor exp(-dt/dampTime)
  // per call (dampTime and deltaTime in seconds). A damping time of 0 or less sets it at once.
  void setFloat(std::string_view name, float target, float dampTime, float deltaTime);
  float getFloat(std::string_view name) const;
  // Sets the selecting parameter at once (the operation content calls).
  void setStateValue(float value) { setFloat(parameter, value); }

  // The name of the state shown (the one cross-fading in), empty before the first evaluation or without states.
  std::string currentState() const;
  // Looks the body parts up again (after the character's hierarchy changed) and takes their current pose as rest.
  void rebind();

  // One evaluation: selects the state, advances it by `dt` seconds and poses the parts. Called by the
  // AnimationSystem.
  void evaluate(float dt);

 private:
  struct Part {
    Ref<GameObject> object;
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
  };

  int selectState(float v) const;
  void bindParts();

  std::vector<std::pair<std::string, float>> params_;
  std::array<Part, kBodyPartCount> parts_{};
  bool bound_ = false;
  float hipsHeight_ = 1;
  bool hasForearms_ = false;
  bool hasShins_ = false;

  int current_ = -1;
  float stateTime_ = 0;
  float cycle_ = 0;
  float fadeElapsed_ = 0;
  float fadeLength_ = 0;
  PoseSample fadeFrom_{};  // the pose shown when the state last changed
  PoseSample shown_{};     // the pose shown after the last evaluation
};

}  // namespace sniper
