// Named-clip playback: play, stop and cross-fade, time and wrap, events, and the layered blend onto the parts.
#include "platform/anim/animation.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {
namespace {

// More passes than this in one frame only happen with a broken clip length; the events then fire this often.
constexpr int kMaxEventRepeats = 8;

// std::fmod keeps the sign of a, so times below zero, reached by playing backwards, need the
// shift: -0.5 with m = 2 gives 1.5. m must be above 0.
float positiveMod(float a, float m) {
  float r = std::fmod(a, m);
  return r < 0 ? r + m : r;
}

// How many of the times first + k * period (k >= 0) lie in (from, to], or [from, to] when `inclusive`.
// A period of 0 means the single time `first`.
int occurrences(float first, float period, float from, float to, bool inclusive) {
  auto inRange = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
  if (period <= 0) return inRange(first) ? 1 : 0;
  // Turns the time range into a range of k. With first 0.5, period 2 and the range (2, 5], lo is
  // 0.75 and hi is 2.25, so k runs from 1 to 2: the times 2.5 and 4.5.
  const double lo = (static_cast<double>(from) - first) / period;
  const double hi = (static_cast<double>(to) - first) / period;
  // If from falls exactly on an occurrence, floor + 1 skips it, as the previous step already
  // counted it, while ceil keeps it for an inclusive start.
  long kMin = static_cast<long>(inclusive ? std::ceil(lo) : std::floor(lo) + 1);
  kMin = std::max(kMin, 0L);
  const long kMax = static_cast<long>(std::floor(hi));
  return kMax >= kMin ? static_cast<int>(std::min<long>(kMax - kMin + 1, kMaxEventRepeats)) : 0;
}

}  // namespace

const std::string& AnimationState::name() const {
  static const std::string none;
  return owner_ && clip_ < static_cast<int>(owner_->clips.size()) ? owner_->clips[clip_].name : none;
}

// Read from the clip on each call, so a changed layer takes effect at once; length, wrap mode and
// speed are copies made in syncStates().
int AnimationState::layer() const {
  return owner_ && clip_ < static_cast<int>(owner_->clips.size()) ? owner_->clips[clip_].layer : 0;
}

void AnimationState::setTime(float seconds) {
  time_ = seconds;
  // Makes the next advance() leave out events lying exactly at the new time.
  fromStart_ = false;
}

void Animation::start() {
  syncStates();
  if (playAutomatically) play();
}

// The reference points into states_, so adding another clip may invalidate it.
AnimationState& Animation::addClip(AnimationClip c) {
  clips.push_back(std::move(c));
  syncStates();
  return states_.back();
}

AnimationState* Animation::state(std::string_view name) {
  syncStates();
  const int i = findState(name);
  return i >= 0 ? &states_[i] : nullptr;
}

// Cannot sync, being const: a clip pushed straight into clips has no state here until a non-const
// call has run syncStates().
const AnimationState* Animation::state(std::string_view name) const {
  const int i = findState(name);
  return i >= 0 && i < static_cast<int>(states_.size()) ? &states_[i] : nullptr;
}

const std::string& Animation::defaultClip() const {
  static const std::string none;
  if (!clip.empty()) return clip;
  return clips.empty() ? none : clips.front().name;
}

int Animation::findState(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Gives each new clip an entry in states_, bindings_ and bound_, which share their index with
// clips. It only appends, so clips must not be reordered or removed once synced, and later edits
// to a clip's length, wrap or speed do not reach its state.
void Animation::syncStates() {
  while (states_.size() < clips.size()) {
    const int i = static_cast<int>(states_.size());
    AnimationClip& c = clips[i];
    for (auto& track : c.tracks) {
      for (auto* keys : {&track.position, &track.rotation, &track.scale}) {
        auto byTime = [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; };
        if (!std::is_sorted(keys->begin(), keys->end(), byTime)) {
          diag("ANIM", "'" + gameObject().path() + "': clip '" + c.name + "' track '" + track.path +
                           "' has keys out of time order; sorted");
          std::stable_sort(keys->begin(), keys->end(), byTime);
        }
      }
    }
    // findState() returns the first match, so a repeated name yields a lower index than i. The
    // duplicate still gets a state to keep the indices aligned, but no lookup by name reaches it.
    if (findState(c.name) != i) {
      diag("ANIM", "'" + gameObject().path() + "': clip name '" + c.name + "' used twice; the first one plays");
    }
    AnimationState s;
    s.owner_ = this;
    s.clip_ = i;
    s.length_ = c.effectiveLength();
    s.wrap_ = c.wrap;
    s.speed = c.speed;
    states_.push_back(s);
    bindings_.emplace_back();
    bound_.push_back(false);
  }
}

// Leaves time_ alone: stopState() has already rewound it, and a time set while the clip was
// stopped is where it starts.
void Animation::startState(AnimationState& s) {
  s.playing_ = true;
  s.fromStart_ = true;
}

// Resets playback only. The parts are not moved back to their rest pose; they stay as last posed
// until another clip writes to them.
void Animation::stopState(AnimationState& s) {
  s.playing_ = false;
  s.time_ = 0;
  s.weight_ = 0;
  s.targetWeight_ = 0;
  s.fadeRate_ = 0;
  s.stopAtZero_ = false;
}

bool Animation::play(const std::string& name, PlayMode mode) {
  syncStates();
  const int i = findState(name);
  if (i < 0) return false;
  AnimationState& s = states_[i];
  for (auto& other : states_) {
    if (&other != &s && (mode == PlayMode::StopAll || other.layer() == s.layer())) stopState(other);
  }
  if (!s.playing_) startState(s);
  // Also cancels a fade in progress, including one that would have stopped this clip at weight 0.
  s.weight_ = 1;
  s.targetWeight_ = 1;
  s.fadeRate_ = 0;
  s.stopAtZero_ = false;
  return true;
}

bool Animation::play() { return play(defaultClip()); }

bool Animation::crossFade(const std::string& name, float fadeSeconds, PlayMode mode) {
  if (fadeSeconds <= 0) return play(name, mode);
  syncStates();
  const int i = findState(name);
  if (i < 0) return false;
  AnimationState& s = states_[i];
  // The rate is that of a full 0 to 1 fade: over 0.3 s a clip at weight 1 is gone in 0.3 s, but
  // one at 0.5 in 0.15 s.
  const float rate = 1 / fadeSeconds;
  for (auto& other : states_) {
    if (&other == &s || !other.playing_) continue;
    if (mode == PlayMode::StopAll || other.layer() == s.layer()) {
      other.targetWeight_ = 0;
      other.fadeRate_ = rate;
      other.stopAtZero_ = true;
    }
  }
  // A clip already playing keeps its weight, so bringing it back halfway through its fade-out does
  // not make the pose jump.
  if (!s.playing_) {
    startState(s);
    s.weight_ = 0;
  }
  s.targetWeight_ = 1;
  s.fadeRate_ = rate;
  s.stopAtZero_ = false;
  return true;
}

void Animation::stop() {
  for (auto& s : states_) stopState(s);
}

void Animation::stop(const std::string& name) {
  if (AnimationState* s = state(name)) stopState(*s);
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->playing_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.playing_; });
}

void Animation::playOp(const std::string& name) { play(name.empty() ? defaultClip() : name); }

// Moves one state forward and appends the events it passes to `events`. For Loop and PingPong,
// time_ is never wrapped here; sampleTime() folds it, and occurrences() finds repeats on the
// unwrapped time.
void Animation::advance(AnimationState& s, float dt, std::vector<OpBinding>& events) {
  const float length = s.length_;
  const float t0 = s.time_;
  float t1 = t0 + dt * s.speed;
  if (s.wrap_ == WrapMode::Once || s.wrap_ == WrapMode::ClampForever) t1 = std::clamp(t1, 0.0f, length);

  // Events fire only when time moves forward, so a clip playing backwards fires none. The equal
  // case lets a clip's first step fire its start events even when dt or the speed is 0.
  if (t1 > t0 || (s.fromStart_ && t1 == t0)) {
    for (const ClipEvent& e : clips[s.clip_].events) {
      int n = 0;
      switch (s.wrap_) {
        case WrapMode::Once:
        case WrapMode::ClampForever: n = occurrences(e.time, 0, t0, t1, s.fromStart_); break;
        case WrapMode::Loop: n = occurrences(e.time, length, t0, t1, s.fromStart_); break;
        case WrapMode::PingPong:
          // Once on the way out and once on the way back; the turning points are passed only once.
          n = occurrences(e.time, 2 * length, t0, t1, s.fromStart_);
          // With length 2, an event at 0.5 fires at 0.5, 4.5 and so on going out, and at 3.5, 7.5
          // and so on coming back. At 0 or 2 both series would coincide, hence the strict bounds.
          if (e.time > 0 && e.time < length) n += occurrences(2 * length - e.time, 2 * length, t0, t1, s.fromStart_);
          break;
      }
      for (int k = 0; k < n; ++k) events.push_back(e.call);
    }
  }
  s.fromStart_ = false;
  s.time_ = t1;
}

void Animation::bindTracks(int clipIndex) {
  // Set before the lookup, so a missing part is reported once and not searched for again.
  bound_[clipIndex] = true;
  const AnimationClip& c = clips[clipIndex];
  auto& out = bindings_[clipIndex];
  out.assign(c.tracks.size(), {});
  for (size_t k = 0; k < c.tracks.size(); ++k) {
    const std::string& path = c.tracks[k].path;
    Transform* t = path.empty() || path == "." ? &transform() : transform().find(path);
    if (!t) {
      diag("ANIM", "'" + gameObject().path() + "': clip '" + c.name + "' animates missing part '" + path + "'");
      continue;
    }
    GameObject* o = &t->gameObject();
    // Clips that move the same part share one channel, so its rest pose is captured once, before
    // any clip has posed it, and not from an already animated pose.
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& ch) { return ch.object.get() == o; });
    if (it == channels_.end()) {
      channels_.push_back({o, t->localPosition(), t->localRotation(), t->localScale()});
      it = channels_.end() - 1;
    }
    out[k].channel = static_cast<int>(it - channels_.begin());
  }
}

namespace {

float sampleTime(const AnimationState& s) {
  const float length = s.length();
  switch (s.wrapMode()) {
    case WrapMode::Loop: return positiveMod(s.time(), length);
    case WrapMode::PingPong: {
      // One period is out and back: with length 2, time 3 folds to 1 on the way back, and time 5
      // to 1 on the way out.
      const float m = positiveMod(s.time(), 2 * length);
      return m <= length ? m : 2 * length - m;
    }
    default: return std::clamp(s.time(), 0.0f, length);
  }
}

// One property of one part: the weighted values of the current layer, and what the higher layers already took.
struct Mix {
  Vec4 sum{0};       // weighted sum (a quaternion's x, y, z, w, or a vector's x, y, z)
  float layerW = 0;  // weight of the current layer
  Vec4 taken{0};     // contribution of the layers done
  float left = 1;    // weight not yet taken
  bool used = false;

  void add(Vec4 v, float w) {
    sum += v * w;
    layerW += w;
    used = true;
  }
  // Closes a layer: within it weights above 1 in total are normalised; it takes its share of what is left.
  void endLayer(bool isRotation) {
    if (layerW <= 0) return;
    Vec4 avg = sum / layerW;
    if (isRotation) avg = glm::normalize(avg);
    // A top layer of total weight 0.25 takes 0.25 and leaves 0.75, all of which a layer of weight
    // 1 below it then takes. Weights of 0.8 and 0.8 in one layer average equally and take
    // everything left.
    const float share = std::min(layerW, 1.0f) * left;
    taken += avg * share;
    left -= share;
    sum = Vec4(0);
    layerW = 0;
  }
};

Vec4 asVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
// The Quat constructor takes w first. A weighted sum of unit quaternions is usually shorter than
// 1, hence the normalising.
Quat asQuat(Vec4 v) { return glm::normalize(Quat(v.w, v.x, v.y, v.z)); }

}  // namespace

void Animation::blend() {
  struct PartMix {
    Mix position, rotation, scale;
  };
  // Kept from one call to the next for their memory (blend never runs inside itself), so that a steady frame
  // does not allocate.
  thread_local std::vector<int> layers;
  thread_local std::vector<PartMix> mix;
  layers.clear();
  for (const auto& s : states_) {
    if (s.playing_ && s.weight_ > 0) layers.push_back(s.layer());
  }
  // With nothing to blend, no transform is written and the parts hold their last pose.
  if (layers.empty()) return;
  std::sort(layers.begin(), layers.end(), std::greater<>());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());

  // Binding must come before mix is sized, because bindTracks() may add channels and mix needs one
  // entry for each.
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].playing_ && states_[i].weight_ > 0 && !bound_[i]) bindTracks(static_cast<int>(i));
  }
  mix.assign(channels_.size(), PartMix{});

  for (int layer : layers) {
    for (size_t i = 0; i < states_.size(); ++i) {
      const AnimationState& s = states_[i];
      if (!s.playing_ || s.weight_ <= 0 || s.layer() != layer) continue;
      const float t = sampleTime(s);
      const AnimationClip& c = clips[i];
      for (size_t k = 0; k < c.tracks.size(); ++k) {
        const int ch = bindings_[i][k].channel;
        if (ch < 0) continue;
        const ClipTrack& track = c.tracks[k];
        PartMix& m = mix[ch];
        if (!track.position.empty()) m.position.add(Vec4(sampleKeys(track.position, t, {}), 0), s.weight_);
        if (!track.scale.empty()) m.scale.add(Vec4(sampleKeys(track.scale, t, {}), 0), s.weight_);
        if (!track.rotation.empty()) {
          Quat q = quatFromEuler(sampleKeys(track.rotation, t, {}));
          // Keep every rotation in the rest rotation's hemisphere so the weighted sum does not cancel out.
          if (glm::dot(q, channels_[ch].restRotation) < 0) q = -q;
          m.rotation.add(asVec4(q), s.weight_);
        }
      }
    }
    for (auto& m : mix) {
      m.position.endLayer(false);
      m.rotation.endLayer(true);
      m.scale.endLayer(false);
    }
  }

  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    GameObject* o = channels_[ch].object.get();
    if (!o) continue;
    const Channel& rest = channels_[ch];
    const PartMix& m = mix[ch];
    Transform& t = o->transform();
    // Weight no layer took goes to the rest pose: rest 2 and clip 6 at weight 0.25 give 1.5 + 1.5
    // = 3. Properties without a contributing track are not written, so other code may drive them.
    if (m.position.used) t.setLocalPosition(Vec3(m.position.taken) + rest.restPosition * m.position.left);
    if (m.scale.used) t.setLocalScale(Vec3(m.scale.taken) + rest.restScale * m.scale.left);
    if (m.rotation.used) t.setLocalRotation(asQuat(m.rotation.taken + asVec4(rest.restRotation) * m.rotation.left));
  }
}

void Animation::evaluate(float dt) {
  syncStates();
  std::vector<OpBinding> events;
  for (auto& s : states_) {
    if (!s.playing_) continue;
    if (s.fadeRate_ > 0) {
      s.weight_ = moveTowards(s.weight_, s.targetWeight_, s.fadeRate_ * dt);
      if (s.weight_ == s.targetWeight_) s.fadeRate_ = 0;
    }
    advance(s, dt, events);
  }
  // Blending comes before the stops below, because stopState() clears time and weight and the
  // final pose would otherwise never be shown.
  blend();
  for (auto& s : states_) {
    if (!s.playing_) continue;
    const bool faded = s.stopAtZero_ && s.weight_ <= 0;
    // Backwards, a Once clip ends at time 0, so it must be given a later time first or it stops on
    // its first step. A step with dt 0 ends nothing.
    const bool ended = s.wrap_ == WrapMode::Once && (s.speed >= 0 ? s.time_ >= s.length_ : s.time_ <= 0) && dt > 0;
    if (faded || ended) stopState(s);
  }
  // Events run last, in the order their clips and the clips' lists give: their operations may start or stop clips of
  // this very component.
  for (const auto& call : events) call.invoke();
}

SNIPER_BIND(Animation) {
  // play and stop are overloaded and crossFade takes more arguments, so content is bound to the
  // single-signature wrappers.
  bind<Animation>("Animation")
      .field("clips", &Animation::clips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("cullingType", &Animation::cullingType)
      .op("play", &Animation::playOp)
      .op("crossFade", &Animation::crossFadeOp)
      .op("stop", &Animation::stopOp);
}

}  // namespace sniper
