// Named clips: cross-fade modes, time and wrap modes, the default clip, events, culling and the content format.
#include "platform/anim/animation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/animation_system.hpp"
#include "platform/core/scene_loader.hpp"

namespace sniper {
namespace {

// Frames of 0.02 s divide the times passed to run() evenly, so 0.2 s is exactly 10 steps.
constexpr float kFrame = 1.0f / 50;

class ClipCounter : public Component {
 public:
  int ticks = 0;
  void Tick() { ++ticks; }
};

// Clip events name their component and operation as strings, so these two names must match the
// ones in tick() and in the JSON scene.
SNIPER_BIND(ClipCounter) { bind<ClipCounter>("ClipCounter").op("Tick", &ClipCounter::Tick); }

// A clip moving the child "Slide" along x from 0 to 1 over `length` seconds.
AnimationClip slide(const std::string& name, WrapMode wrap, int layer = 0, float length = 1) {
  // The keys run from x = 0 at time 0 to x = 1 at `length`, so within one pass the child's x
  // equals the normalized time: a 0.8 s clip at 0.2 s shows x = 0.25.
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.wrap = wrap;
  c.layer = layer;
  c.tracks = {{"Slide", {{0, {0, 0, 0}}, {length, {1, 0, 0}}}, {}, {}}};
  return c;
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system = &AnimationSystem::install(world);
    world.createObject("Slide", &rifle);
    anim = &rifle.addComponent<Animation>();
    anim->playAutomatically = false;
  }
  void TearDown() override { Registry::get().resetStatics(); }

  void run(float seconds) {
    // Rounds to the nearest frame count, because the float quotient can fall just under a whole
    // number and truncating it would lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world.step(kFrame);
  }
  float slideX() const { return rifle.transform().find("Slide")->localPosition().x; }
  OpBinding tick() { return OpBinding{&rifle, "ClipCounter", "Tick", {}}; }

  World world;
  AnimationSystem* system = nullptr;
  // The initializer calls world.createObject, so `world` must stay declared above this member.
  GameObject& rifle = world.createObject("Rifle");
  Animation* anim = nullptr;
};

TEST_F(AnimationTest, CrossFadeStopsTheSameLayerOrEverything) {
  for (PlayMode mode : {PlayMode::StopSameLayer, PlayMode::StopAll}) {
    SCOPED_TRACE(mode == PlayMode::StopAll ? "StopAll" : "StopSameLayer");
    // Both modes run on the same rifle, so the second pass first stops what the first left
    // playing; the clips are added only once.
    anim->stop();
    if (!anim->hasClip("Idle")) {
      anim->addClip(slide("Idle", WrapMode::Loop));
      anim->addClip(slide("Bolt", WrapMode::ClampForever, 0, 2));
      anim->addClip(slide("Breath", WrapMode::Loop, 1));
    }
    anim->play("Idle");
    anim->play("Breath");
    EXPECT_TRUE(anim->isPlaying("Idle")) << "a clip of another layer leaves it playing";
    run(0.2f);

    anim->crossFade("Bolt", 0.5f, mode);
    run(0.3f);
    const float idleW = anim->state("Idle")->weight(), boltW = anim->state("Bolt")->weight();
    // 0.3 s of the 0.5 s fade has passed, so Idle has 1 - 0.6 = 0.4 left. One frame moves the
    // weight by 0.04, so the tolerance of 0.03 catches a fade that is a frame off.
    EXPECT_NEAR(idleW, 0.4f, 0.03f);
    EXPECT_NEAR(idleW + boltW, 1, 1e-4f) << "one layer's weights hand over";
    EXPECT_TRUE(anim->isPlaying("Idle")) << "still fading out";

    run(0.3f);
    EXPECT_FALSE(anim->isPlaying("Idle"));
    EXPECT_TRUE(anim->isPlaying("Bolt"));
    EXPECT_FLOAT_EQ(anim->state("Bolt")->weight(), 1);
    EXPECT_EQ(anim->isPlaying("Breath"), mode == PlayMode::StopSameLayer);
  }
}

TEST_F(AnimationTest, NormalizedTimeAndWrapModes) {
  const struct {
    WrapMode wrap;
    bool playing;
    float normalized;
    float x;  // the pose shown
  } cases[] = {{WrapMode::Once, false, 0, 1},
               {WrapMode::Loop, true, 1.26f, 0.26f},
               {WrapMode::PingPong, true, 1.26f, 0.74f},
               {WrapMode::ClampForever, true, 1, 1}};
  // Each case ends after 10 + 53 = 63 frames, 1.26 s into a 1 s clip. Once has stopped and rewound
  // its time while the child keeps the last pose, Loop shows 1.26 - 1 = 0.26, PingPong is on its
  // way back at 2 - 1.26 = 0.74, and ClampForever still counts as playing at its end.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wrap));
    World w;
    AnimationSystem::install(w);
    GameObject& o = w.createObject("O");
    w.createObject("Slide", &o);
    Animation& a = o.addComponent<Animation>();
    AnimationState& s = a.addClip(slide("Clip", c.wrap));
    a.play("Clip");
    for (int i = 0; i < 10; ++i) w.step(kFrame);
    EXPECT_NEAR(s.normalizedTime(), 0.2f, 1e-4f);
    for (int i = 0; i < 53; ++i) w.step(kFrame);
    EXPECT_EQ(s.playing(), c.playing);
    EXPECT_NEAR(s.normalizedTime(), c.normalized, 1e-4f);
    EXPECT_NEAR(o.transform().find("Slide")->localPosition().x, c.x, 1e-4f);
  }
}

TEST_F(AnimationTest, PlayKeepsTimeDefaultClipAndWritableNormalizedTime) {
  anim->addClip(slide("Idle", WrapMode::Loop));
  AnimationState& bolt = anim->addClip(slide("Bolt", WrapMode::Once, 0, 0.8f));
  EXPECT_EQ(anim->defaultClip(), "Idle") << "the first clip until another is made the default";
  anim->setClip("Bolt");
  EXPECT_EQ(anim->defaultClip(), "Bolt");
  EXPECT_FALSE(anim->play("Reload")) << "an unknown clip is skipped";

  ASSERT_TRUE(anim->play());
  EXPECT_TRUE(anim->isPlaying("Bolt"));
  run(0.4f);
  anim->play();
  run(0.2f);
  // 0.4 s + 0.2 s is 0.75 of the 0.8 s clip; a rewind by the second play() would leave 0.25.
  EXPECT_NEAR(bolt.normalizedTime(), 0.75f, 1e-4f) << "playing a playing clip does not rewind it";

  bolt.setNormalizedTime(0.25f);
  world.step(kFrame);
  // A normalized 0.25 is 0.2 s of this 0.8 s clip, and the step carries on from there to 0.22 s,
  // which puts x at 0.275.
  EXPECT_NEAR(bolt.time(), 0.2f + kFrame, 1e-4f);
  EXPECT_NEAR(slideX(), 0.25f + kFrame / 0.8f, 1e-4f);

  anim->stop("Bolt");
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(bolt.normalizedTime(), 0) << "stopping rewinds";
}

TEST_F(AnimationTest, EventsFireOncePerPassAtTheirTime) {
  ClipCounter& counter = rifle.addComponent<ClipCounter>();
  AnimationClip loop = slide("Loop", WrapMode::Loop);
  // 0.51 s lies between two frame ends, 0.50 and 0.52, so rounding in the summed time cannot
  // decide which step fires it.
  loop.events = {{0, tick()}, {0.51f, tick()}};
  anim->addClip(loop);
  anim->play("Loop");
  world.step(kFrame);
  EXPECT_EQ(counter.ticks, 1) << "the event at 0 fires as the clip starts";
  run(0.48f);
  EXPECT_EQ(counter.ticks, 1);
  world.step(kFrame);
  EXPECT_EQ(counter.ticks, 2) << "at 0.51 s";
  run(1.5f);  // to 2.02 s: passes at 1, 1.51, 2
  EXPECT_EQ(counter.ticks, 5);

  // One long frame spanning two passes still fires each pass.
  world.setMaximumDeltaTime(10);
  // From 2.02 s to 4.02 s the clip crosses 2.51, 3, 3.51 and 4, which adds four ticks to the five.
  world.step(2);
  EXPECT_EQ(counter.ticks, 9);

  AnimationClip once = slide("Once", WrapMode::Once, 1);
  once.events = {{1, tick()}};
  anim->addClip(once);
  // The looping clip must stop before the count is cleared, or its own events would add to the
  // ticks of the new clip.
  anim->stop();
  counter.ticks = 0;
  anim->play("Once");
  world.step(0.6f);
  // This step goes from 0.6 s past the end at 1 s and fires the event; the third step must add
  // nothing.
  world.step(0.6f);
  world.step(0.6f);
  EXPECT_EQ(counter.ticks, 1) << "an event at the very end fires when the clip ends, once";
}

TEST_F(AnimationTest, CullingHoldsOffScreenClipsUnlessAlwaysAnimate) {
  anim->addClip(slide("Idle", WrapMode::Loop));
  anim->play("Idle");
  system->setVisibilityTest([](const GameObject&) { return false; });
  run(0.5f);
  EXPECT_EQ(anim->state("Idle")->time(), 0) << "off screen";
  anim->setAlwaysAnimate(true);
  // The clock itself was held, so the clip now starts from 0 and reads 0.5 after 25 frames.
  run(0.5f);
  EXPECT_NEAR(anim->state("Idle")->time(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, ClipsFromContentPlayAutomaticallyAndCallOperations) {
  ContentLibrary lib(std::filesystem::temp_directory_path());
  lib.loadSceneText(world, "Rifles.json", R"({"objects": [{"name": "Sniper",
    "components": [{"type": "ClipCounter"},
      {"type": "Animation", "clip": "Bolt", "cullingType": "AlwaysAnimate",
       "clips": [{"name": "Idle", "length": 1, "wrap": "Loop"},
                 {"name": "Bolt", "wrap": "Once", "layer": 0,
                  "tracks": [{"path": "Bolt", "rotation": [[0, [0, 0, 0]], [0.4, [0, 0, -80]], [0.8, [0, 0, 0]]]}],
                  "events": [{"time": 0.35, "call": {"target": {"ref": "Sniper"}, "component": "ClipCounter",
                                                     "op": "Tick"}}]}]}],
    "children": [{"name": "Bolt"}]}]})");
  GameObject* sniper = world.find("Sniper");
  Animation* a = sniper->getComponent<Animation>();
  ASSERT_NE(a, nullptr);
  world.step(kFrame);
  EXPECT_TRUE(a->isPlaying("Bolt")) << "the default clip plays at start";
  EXPECT_NEAR(a->state("Bolt")->length(), 0.8f, 1e-6f) << "the length of a clip without one is its last key";
  run(0.18f);
  // The clip is at 0.02 + 0.18 = 0.2 s, half of the 0.4 s it takes to reach -80 degrees, so the
  // roll is -40 and reads back as 320.
  const float roll = sniper->transform().find("Bolt")->localEulerAngles().z;
  EXPECT_NEAR(roll, 360 - 40, 0.5f) << "half way to the first key";
  run(0.2f);
  EXPECT_EQ(sniper->getComponent<ClipCounter>()->ticks, 1);
}

}  // namespace
}  // namespace sniper
