// A named clip of the Animation component, as content describes it: keyframed transform tracks on child paths and
// timed events that call operations by name.
//
//   {"name": "Bolt", "length": 0.8, "wrap": "Once", "layer": 0, "speed": 1,
//    "tracks": [{"path": "Bolt", "rotation": [[0, [0, 0, 0]], [0.3, [0, 0, -80]], [0.8, [0, 0, 0]]]},
//               {"path": "Bolt/Handle", "position": [[0, [0, 0, 0]], [0.4, [0, 0, -0.08]], [0.8, [0, 0, 0]]]}],
//    "events": [{"time": 0.35, "call": {"target": {"ref": "."}, "component": "Gun", "op": "EjectShell"}}]}
//
// A track's "path" is relative to the Animation's object ("" or "." is the object itself). Keys are [time, [x, y, z]]
// in seconds and local position (metres), local rotation (Euler degrees, interpolated as angles so a key may turn
// more than half a turn) or local scale; values between keys are linear, before the first and after the last key
// they hold. A missing "length" is the time of the last key.
#pragma once

#include <string>
#include <vector>

#include "platform/core/field_traits.hpp"
#include "platform/core/math.hpp"
#include "platform/core/op_binding.hpp"

namespace sniper {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

template <>
struct EnumNames<WrapMode> {
  static constexpr const char* names[] = {"Once", "Loop", "PingPong", "ClampForever"};
};

struct ClipKey {
  float time = 0;  // seconds from the start of the clip
  Vec3 value{0};
};

template <>
struct FieldTraits<ClipKey> : PlainFieldTraits<ClipKey> {
  static void load(ClipKey& k, const Json& j, LoadContext& ctx);
  static Json save(const ClipKey& k);
};

struct ClipTrack {
  std::string path;
  std::vector<ClipKey> position;
  std::vector<ClipKey> rotation;
  std::vector<ClipKey> scale;

  static void describe(StructBinder<ClipTrack>& b);
};

struct ClipEvent {
  float time = 0;  // seconds from the start of the clip
  OpBinding call;

  static void describe(StructBinder<ClipEvent>& b);
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; 0 takes the time of the last key
  WrapMode wrap = WrapMode::Once;
  int layer = 0;    // higher layers take precedence in the blend
  float speed = 1;  // playback rate the clip's state starts with
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;

  // The length used for playback: `length`, else the last key time, else (with no keys) 1 s.
  float effectiveLength() const;

  static void describe(StructBinder<AnimationClip>& b);
};

// The value of a key list at `time` (linear between keys, held outside them); `fallback` when the list is empty.
Vec3 sampleKeys(const std::vector<ClipKey>& keys, float time, Vec3 fallback);

}  // namespace sniper
