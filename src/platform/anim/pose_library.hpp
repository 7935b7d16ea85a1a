// The procedural poses of the game's characters. Characters are built from primitives with named parts, and a pose
// is a set of offsets from each part's rest pose, computed from the time spent in the pose and a stride cycle. The
// poses exaggerate a little on purpose: from a rooftop through a scope the player must tell at a glance who walks,
// runs, shoots and falls dead.
//
// The rig a pose expects (every part optional; missing parts are skipped):
//   <character root>
//     Hips                      pivot at hip height, parent of the whole body
//       Spine                   pivot at the waist
//         Head
//         LeftArm, RightArm     pivot at the shoulder, hanging down along -Y; optional child LeftForearm/RightForearm
//                               with its pivot at the elbow
//       LeftLeg, RightLeg       pivot at the hip joint, hanging down along -Y; optional child LeftShin/RightShin with
//                               its pivot at the knee
// The parts are found by name anywhere below the animator's object, so a flatter rig still moves, only less well.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/field_traits.hpp"
#include "platform/core/math.hpp"

namespace sniper {

enum class BodyPose { Idle, Walk, Run, Panic, Phone, Shoot, Kneel, Sit, Wave, DeathFall, Dance, HandsUp };

template <>
struct EnumNames<BodyPose> {
  static constexpr const char* names[] = {"idle",  "walk", "run",  "panic",      "phone", "shoot",
                                          "kneel", "sit",  "wave", "death_fall", "dance", "hands_up"};
};

enum class BodyPart {
  Hips,
  Spine,
  Head,
  LeftArm,
  RightArm,
  LeftForearm,
  RightForearm,
  LeftLeg,
  RightLeg,
  LeftShin,
  RightShin,
};
inline constexpr int kBodyPartCount = 11;

// The object name of a part in the rig.
std::string_view bodyPartName(BodyPart part);

// One part's offset from its rest pose: a rotation applied after the rest rotation (in the part's parent space, as
// local Euler degrees would be) and a translation added to the rest position, in metres.
struct PartOffset {
  Quat rotation{1, 0, 0, 0};
  Vec3 position{0};
};

using PoseSample = std::array<PartOffset, kBodyPartCount>;

struct PoseInput {
  float time = 0;            // seconds spent in the pose (drives one-shot motions such as the death fall)
  float cycle = 0;           // stride cycles done so far (1 = one full step of each leg); drives walk/run/dance
  float hipsHeight = 1;      // rest height of the hips above the character root, metres (how far to sit or fall)
  bool hasForearms = false;  // both forearms exist: bend elbows instead of swinging whole arms
  bool hasShins = false;     // both shins exist: fold knees
};

class PoseLibrary {
 public:
  // The offsets of every part for `pose`.
  static PoseSample sample(BodyPose pose, const PoseInput& in);
  // Stride cycles per second of `pose` for a parameter value of `speed` (metres per second for the walk and run;
  // the poses that do not stride still cycle, for their own rhythm).
  static float cycleRate(BodyPose pose, float speed);
};

}  // namespace sniper
