// The character animator: parameters, state selection and the cross-fade between procedural poses.
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {

// NaN compares unequal even to itself, so only isnan can detect the unset value.
bool AnimatorState::isExact() const { return !std::isnan(value); }

// The open upper end lets neighbouring ranges share a bound: with walk [0.1, 2.4) and run [2.4,
// 100), a value of 2.4 matches run alone.
bool AnimatorState::matches(float v) const {
  if (isExact()) return std::abs(v - value) <= 1e-3f;
  return v >= min && v < max;
}

void AnimatorState::describe(StructBinder<AnimatorState>& b) {
  b.field("name", &AnimatorState::name)
      .field("pose", &AnimatorState::pose)
      .field("min", &AnimatorState::min)
      .field("max", &AnimatorState::max)
      .field("value", &AnimatorState::value)
      .field("speed", &AnimatorState::speed)
      .field("fade", &AnimatorState::fade);
}

void Animator::setFloat(std::string_view name, float value) {
  for (auto& [n, v] : params_) {
    if (n == name) {
      v = value;
      return;
    }
  }
  params_.emplace_back(std::string(name), value);
}

// With dampTime and deltaTime both 0.1, a step from 0 towards 1 lands on about 0.63. Splitting the
// time over several calls shrinks the gap by the same total factor, so the result does not depend
// on the frame rate. A deltaTime of 0 or less leaves the value as it was.
void Animator::setFloat(std::string_view name, float target, float dampTime, float deltaTime) {
  if (dampTime <= 0) {
    setFloat(name, target);
    return;
  }
  const float current = getFloat(name);
  const float step = deltaTime > 0 ? 1 - std::exp(-deltaTime / dampTime) : 0;
  setFloat(name, current + (target - current) * step);
}

float Animator::getFloat(std::string_view name) const {
  for (const auto& [n, v] : params_) {
    if (n == name) return v;
  }
  return 0;
}

std::string Animator::currentState() const {
  // `states` is public and may have shrunk since the index was chosen.
  if (current_ < 0 || current_ >= static_cast<int>(states.size())) return {};
  return states[current_].name;
}

// Only clears the flag; the lookup happens in the next evaluate, and whatever pose the parts hold
// then becomes their rest.
void Animator::rebind() { bound_ = false; }

int Animator::selectState(float v) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].isExact() && states[i].matches(v)) return static_cast<int>(i);
  }
  for (size_t i = 0; i < states.size(); ++i) {
    if (!states[i].isExact() && states[i].matches(v)) return static_cast<int>(i);
  }
  // Index 0 is valid only because evaluate returns early on an empty list.
  return 0;
}

namespace {

// Depth first, children in order; the animator's own object is not a part.
Transform* findDescendant(const Transform& t, std::string_view name) {
  for (Transform* child : t.children()) {
    // A dead child is skipped along with its whole subtree.
    if (!child->gameObject().alive()) continue;
    if (child->gameObject().name() == name) return child;
    if (Transform* found = findDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void Animator::bindParts() {
  // Set even if parts turn out to be missing, so the search is not repeated every frame.
  bound_ = true;
  for (int i = 0; i < kBodyPartCount; ++i) {
    Transform* found = findDescendant(transform(), bodyPartName(static_cast<BodyPart>(i)));
    Part& p = parts_[i];
    p.object = found ? &found->gameObject() : nullptr;
    if (found) {
      p.restPosition = found->localPosition();
      p.restRotation = found->localRotation();
    }
  }
  const Part& hips = parts_[static_cast<int>(BodyPart::Hips)];
  // Poses scale their hip drop by this height, so a missing or nearly grounded Hips counts as 1 m.
  hipsHeight_ = hips.object && hips.restPosition.y > 0.05f ? hips.restPosition.y : 1.0f;
  auto has = [&](BodyPart a) { return static_cast<bool>(parts_[static_cast<int>(a)].object); };
  hasForearms_ = has(BodyPart::LeftForearm) && has(BodyPart::RightForearm);
  hasShins_ = has(BodyPart::LeftShin) && has(BodyPart::RightShin);
}

void Animator::evaluate(float dt) {
  if (!bound_) bindParts();
  if (states.empty()) return;

  const float v = getFloat(parameter);
  const int next = selectState(v);
  // On the first evaluation, or when the index no longer fits the list, the state starts without a
  // fade.
  if (current_ < 0 || current_ >= static_cast<int>(states.size())) {
    current_ = next;
    stateTime_ = 0;
    fadeLength_ = 0;
  } else if (next != current_) {
    // `shown_` may itself be a half-finished blend; starting from it avoids a jump when a fade is
    // interrupted.
    fadeFrom_ = shown_;
    fadeElapsed_ = 0;
    fadeLength_ = std::max(0.0f, states[next].fade);
    current_ = next;
    // `cycle_` is not reset, so the legs keep their phase from walk to run.
    stateTime_ = 0;
  }

  const AnimatorState& st = states[current_];
  const float stateDt = dt * speed * st.speed;
  stateTime_ += stateDt;
  // Every use of the cycle is periodic in whole cycles; wrapping keeps the phase precise over a long level.
  cycle_ = std::fmod(cycle_ + stateDt * PoseLibrary::cycleRate(st.pose, v), 1.0f);

  const PoseInput in{stateTime_, cycle_, hipsHeight_, hasForearms_, hasShins_};
  const PoseSample target = PoseLibrary::sample(st.pose, in);
  // The state's own speed is left out, so `fade` stays in seconds scaled by the animator's speed
  // alone.
  fadeElapsed_ += dt * speed;
  float w = fadeLength_ > 0 ? std::clamp(fadeElapsed_ / fadeLength_, 0.0f, 1.0f) : 1.0f;
  // Eases both ends of the fade: 0.25 becomes about 0.16, while 0.5 stays 0.5.
  w = w * w * (3 - 2 * w);

  // Past the fade the pose is the target itself; only a fade in progress needs the blend.
  const bool fading = w < 1;
  for (int i = 0; i < kBodyPartCount; ++i) {
    if (fading) {
      shown_[i].rotation = glm::normalize(glm::slerp(fadeFrom_[i].rotation, target[i].rotation, w));
      shown_[i].position = glm::mix(fadeFrom_[i].position, target[i].position, w);
    } else {
      shown_[i] = target[i];
    }
    const Part& p = parts_[i];
    if (GameObject* o = p.object.get()) {
      // Offsets are applied to the stored rest pose, not the current one, so they do not pile up
      // over frames. The offset rotation stands on the left to turn the part about its parent's
      // axes.
      o->transform().setLocalPositionAndRotation(p.restPosition + shown_[i].position,
                                                 shown_[i].rotation * p.restRotation);
    }
  }
}

SNIPER_BIND(Animator) {
  bind<Animator>("Animator")
      .field("parameter", &Animator::parameter)
      .field("speed", &Animator::speed)
      .field("states", &Animator::states)
      .op("setStateValue", &Animator::setStateValue);
}

}  // namespace sniper
