// Named-clip animation: the rifle's idle, shoot, bolt and reload motions and the scripted motions of scene props.
// Each clip (animation_clip.hpp) has a playback state with a time, a speed and a blend weight; the AnimationSystem
// advances the playing states in game time during the animation step, fires their events, and blends their tracks
// onto the child transforms: higher layers first, clips of one layer by weight, any weight left over going to the
// pose the animated parts had when first animated (their rest pose).
//
// Content:
//   {"type": "Animation", "clip": "Idle", "playAutomatically": true, "cullingType": "BasedOnRenderers",
//    "clips": [{"name": "Idle", "length": 2, "wrap": "Loop", ...}, {"name": "Bolt", ...}]}
//
// Playing a clip that is already playing does not rewind it. A Once clip stops (and rewinds) when it reaches its end,
// after its last pose has been shown; a ClampForever clip holds its last pose and goes on playing. Stopping rewinds.
// With the culling type BasedOnRenderers, an Animation whose object is off screen (as the renderer reports through
// AnimationSystem::setVisibilityTest) does not advance at all; AlwaysAnimate ignores visibility.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

enum class PlayMode { StopSameLayer, StopAll };
enum class AnimationCulling { AlwaysAnimate, BasedOnRenderers };

template <>
struct EnumNames<AnimationCulling> {
  static constexpr const char* names[] = {"AlwaysAnimate", "BasedOnRenderers"};
};

class Animation;

// The playback state of one clip.
class AnimationState {
 public:
  const std::string& name() const;
  float length() const { return length_; }
  int layer() const;
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode mode) { wrap_ = mode; }

  // Seconds since the clip started. Looping and ping-pong clips keep counting over their passes.
  float time() const { return time_; }
  void setTime(float seconds);
  // time / length: 0 at the start, 1 at the end of one pass (a looping clip goes on to 1.25 a quarter into its
  // second pass). Writing it moves the clip to that point without firing the events in between.
  float normalizedTime() const { return time_ / length_; }
  void setNormalizedTime(float t) { setTime(t * length_); }

  // Playback rate, 1 = real speed; set from the clip's "speed" and changeable at run time.
  float speed = 1;

  bool playing() const { return playing_; }
  // Blend weight, 0..1, moving towards its target during a cross-fade.
  float weight() const { return weight_; }

 private:
  friend class Animation;
  const Animation* owner_ = nullptr;
  int clip_ = 0;
  float length_ = 1;
  WrapMode wrap_ = WrapMode::Once;
  float time_ = 0;
  bool playing_ = false;
  bool fromStart_ = false;  // the next advance fires the events at the start time too
  float weight_ = 0;
  float targetWeight_ = 0;
  float fadeRate_ = 0;  // weight per second; 0: no fade running
  bool stopAtZero_ = false;
};

class Animation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string clip;  // the default clip; empty: the first clip
  bool playAutomatically = true;
  AnimationCulling cullingType = AnimationCulling::BasedOnRenderers;

  void awake() override { syncStates(); }
  void start() override;

  // Adds a clip from code (tests, generated props) and returns its state.
  AnimationState& addClip(AnimationClip clip);
  bool hasClip(std::string_view name) const { return findState(name) >= 0; }
  // The state of a clip; null for an unknown name.
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;

  // Makes `name` the default clip (no effect on playback).
  void setClip(const std::string& name) { clip = name; }
  const std::string& defaultClip() const;

  // Starts `name` at full weight at once, stopping the other clips of its layer (or all of them); a clip already
  // playing is not rewound. False (and nothing happens) for an unknown clip.
  bool play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
  // Plays the default clip.
  bool play();
  // Fades `name` in and the other clips of its layer (or all of them) out over `fadeSeconds` of game time; the
  // faded-out clips stop when their weight reaches 0. A fade of 0 or less is a play().
  bool crossFade(const std::string& name, float fadeSeconds = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  void stop();
  void stop(const std::string& name);
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Off-screen culling switch: true animates even when not visible (AlwaysAnimate).
  void setAlwaysAnimate(bool always) {
    cullingType = always ? AnimationCulling::AlwaysAnimate : AnimationCulling::BasedOnRenderers;
  }

  // One step: advances the playing clips by `dt` seconds of game time, poses the parts, then fires the events
  // passed. Called by the AnimationSystem.
  void evaluate(float dt);

  // Operations for content (a string argument; an empty name plays the default clip; crossFade fades over 0.3 s).
  void playOp(const std::string& name);
  void crossFadeOp(const std::string& name) { crossFade(name.empty() ? defaultClip() : name); }
  void stopOp() { stop(); }

 private:
  struct Channel {
    Ref<GameObject> object;
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    Vec3 restScale{1};
  };
  struct TrackBinding {
    int channel = -1;  // -1: the path was not found
  };

  void syncStates();
  int findState(std::string_view name) const;
  void startState(AnimationState& s);
  void stopState(AnimationState& s);
  void advance(AnimationState& s, float dt, std::vector<OpBinding>& events);
  void bindTracks(int clipIndex);
  void blend();

  std::vector<AnimationState> states_;
  std::vector<std::vector<TrackBinding>> bindings_;  // per clip, per track; empty until first sampled
  std::vector<bool> bound_;
  std::vector<Channel> channels_;
};

}  // namespace sniper
