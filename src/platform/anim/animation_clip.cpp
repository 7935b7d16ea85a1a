// Loading and sampling of clip keys.
#include "platform/anim/animation_clip.hpp"

#include <algorithm>

namespace sniper {

// The outer shape is checked before either element is indexed; the vector at j[1] is left to the
// Vec3 loader, which gets the same context.
void FieldTraits<ClipKey>::load(ClipKey& k, const Json& j, LoadContext& ctx) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number()) {
    throw ContentError("expected a key [time, [x, y, z]], got " + describeJson(j));
  }
  k.time = detail::finiteNumber<float>(j[0]);
  FieldTraits<Vec3>::load(k.value, j[1], ctx);
}

Json FieldTraits<ClipKey>::save(const ClipKey& k) { return Json::array({k.time, FieldTraits<Vec3>::save(k.value)}); }

void ClipTrack::describe(StructBinder<ClipTrack>& b) {
  b.field("path", &ClipTrack::path)
      .field("position", &ClipTrack::position)
      .field("rotation", &ClipTrack::rotation)
      .field("scale", &ClipTrack::scale);
}

void ClipEvent::describe(StructBinder<ClipEvent>& b) {
  b.field("time", &ClipEvent::time).field("call", &ClipEvent::call);
}

void AnimationClip::describe(StructBinder<AnimationClip>& b) {
  b.field("name", &AnimationClip::name)
      .field("length", &AnimationClip::length)
      .field("wrap", &AnimationClip::wrap)
      .field("layer", &AnimationClip::layer)
      .field("speed", &AnimationClip::speed)
      .field("tracks", &AnimationClip::tracks)
      .field("events", &AnimationClip::events);
}

// Scans all three key lists of every track, since they need not end together: with `length` 0 and
// lists ending at 0.5 and 0.8 the result is 0.8. Event times do not count. A negative `length` is
// treated as unset, and keys that all sit at 0 also give 1 s, so the result is above zero.
float AnimationClip::effectiveLength() const {
  if (length > 0) return length;
  float last = 0;
  for (const auto& t : tracks) {
    for (const auto* keys : {&t.position, &t.rotation, &t.scale}) {
      for (const auto& k : *keys) last = std::max(last, k.time);
    }
  }
  return last > 0 ? last : 1.0f;
}

// Expects keys in ascending time order; nothing here sorts them. Two inner keys at the same time
// make a step: at exactly that time the earlier value is returned, just after it the blend starts
// from the later one.
Vec3 sampleKeys(const std::vector<ClipKey>& keys, float time, Vec3 fallback) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Keys are few per track (a handful for a bolt or a reload), so a linear scan is the quickest.
  for (size_t i = 1; i < keys.size(); ++i) {
    const ClipKey& b = keys[i];
    if (time > b.time) continue;
    const ClipKey& a = keys[i - 1];
    const float span = b.time - a.time;
    // Keys at 0.3 (-80) and 0.8 (0) sampled at 0.4 give t = 0.1 / 0.5 = 0.2, hence -64.
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, t);
  }
  return keys.back().value;
}

}  // namespace sniper
