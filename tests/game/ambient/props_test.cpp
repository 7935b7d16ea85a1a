// The moving and one-shot props: the sliding prop's ends, copies that remove themselves, the explosion shader's
// parameters, lines drawn with the pointer, a pushed body, the look-at camera, and the components that act once.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/ambient/addition_force.hpp"
#include "game/ambient/deathspeed.hpp"
#include "game/ambient/destroyme.hpp"
#include "game/ambient/draw_line.hpp"
#include "game/ambient/enviroment_on.hpp"
#include "game/ambient/explosion_mat.hpp"
#include "game/ambient/helisound.hpp"
#include "game/ambient/smooth_camera_follow.hpp"
#include "game/ambient/transform_ping_pong.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/anim/animation.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "platform/render/scene/mesh_renderer.hpp"

namespace sniper {
namespace {

// Steps small worlds a sixtieth of a second at a time and checks what the prop components have
// done to their objects after a known number of frames. PropsTest holds a world; a test adds
// objects and components, steps, then reads transforms, materials, volumes or velocities back.
// DrawLineTest adds an input system, a camera and a drawing board, and injects pointer events
// between steps. Components act inside world.step(), so a test's setup must be in place before the
// step that is to see it.
constexpr float kFrame = 1.0f / 60;

class PropsTest : public ::testing::Test {
 protected:
  // Static state outlives a test, so it is reset for the next one in the same process. The
  // destructor's body runs before the members are destroyed, so the world still exists at this
  // point.
  ~PropsTest() override { Registry::get().resetStatics(); }
  // Counts frames of real time; the game time they amount to depends on the world's time scale.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  World world;
};

TEST_F(PropsTest, PingPongRunsShortTowardsMinusXThenSwingsBetweenFixedEnds) {
  GameObject& prop = world.createObject("Sign");
  prop.transform().setPosition({0, 3, 7});
  prop.addComponent<transform_ping_pong>();
  std::vector<float> xs;
  for (int i = 0; i < 60 * 8; ++i) {
    world.step(kFrame);
    xs.push_back(prop.transform().position().x);
  }
  // 165 m per second of game time: 0.5 s towards -x, 3.6 s back towards +x, then towards -x again.
  const auto lowest = std::min_element(xs.begin(), xs.begin() + 120);
  const auto highest = std::max_element(xs.begin(), xs.end());
  // The minimum is sought in the first 120 frames only, because the prop is back at about the same
  // x near frame 30 + 216 + 216 = 462 and could win there by rounding. A frame moves it 165 / 60 =
  // 2.75 m, so 3 allows a turn about one frame early or late.
  EXPECT_NEAR(*lowest, -82.5f, 3);
  EXPECT_NEAR(lowest - xs.begin() + 1, 30, 1);  // frames until the first turn
  EXPECT_NEAR(*highest, -82.5f + 594, 6);
  // Index 0 holds the state after one step, so + 1 turns an index into a frame count: 0.5 s is 30
  // frames and 3.6 s another 216.
  EXPECT_NEAR(highest - xs.begin() + 1, 30 + 216, 1);
  // Frame 480 is 18 frames past the second low turn, so x is near -82.5 + 18 * 2.75 = -33, about
  // 544 m below the top. A prop that stopped at the top would fail.
  EXPECT_LT(xs.back(), *highest - 500);
  EXPECT_EQ(prop.transform().position().y, 3);
  EXPECT_EQ(prop.transform().position().z, 7);
}

TEST_F(PropsTest, CopiesRemoveThemselvesAfterOneAndAHalfSecondsOfGameTime) {
  for (float timeScale : {1.0f, 0.5f}) {
    SCOPED_TRACE(timeScale);
    // Each scale gets a world of its own, so neither the elapsed time nor the scale carries over.
    World w;
    w.setTimeScale(timeScale);
    GameObject& smoke = w.createObject("Smoke(Clone)");
    smoke.addComponent<destroyme>();
    const Ref<GameObject> copy = &smoke;
    // 90 frames at scale 1 and 180 at 0.5. The copy must live after 88 (or 178) and be gone after
    // 91 (or 181).
    const int frames = static_cast<int>(1.5f / timeScale * 60);
    for (int i = 0; i < frames - 2; ++i) w.step(kFrame);
    EXPECT_TRUE(copy) << "still there just before its time";
    for (int i = 0; i < 3; ++i) w.step(kFrame);
    EXPECT_FALSE(copy);
  }
}

TEST_F(PropsTest, ExplosionCoreFollowsTheFireballsWorldScaleAndPosition) {
  const MaterialRef shared = render::Material::create(render::ShaderKind::Explosion);
  GameObject& blast = world.createObject("Blast");
  GameObject& ball = world.createObject("Fireball", &blast);
  auto& renderer = ball.addComponent<MeshRenderer>();
  renderer.setSharedMaterial(shared);
  // A second user of the shared material: a driver that wrote to the shared one would change this
  // ball too, which the last check rules out.
  GameObject& other = world.createObject("Other Fireball");
  other.addComponent<MeshRenderer>().setSharedMaterial(shared);
  auto& driver = ball.addComponent<ExplosionMat>();
  driver.ramp = render::proceduralTexture("ramp_fire");
  world.createObject("No Renderer").addComponent<ExplosionMat>();  // drives nothing, and does not fail

  // A parent scale of 2 and the ball's own 2: a world scale of 4, so no solid core yet.
  blast.transform().setLocalScale(Vec3(2));
  ball.transform().setLocalScale(Vec3(2));
  blast.transform().setPosition({5, 1, 40});
  world.step(kFrame);
  EXPECT_TRUE(driver.doUpdate);
  const MaterialRef& own = renderer.material();
  ASSERT_NE(own, shared) << "each explosion drives a copy of its material";
  EXPECT_EQ(own->getTexture("_RampTex"), driver.ramp);
  // Half of 4, less 2, is exactly 0.
  EXPECT_FLOAT_EQ(own->getFloat("_Radius", -99), 0);
  EXPECT_EQ(own->getVector("_SpherePos"), Vec4(5, 1, 40, 0));

  // It grows and rises: the core takes half the smallest world scale, less 2 m.
  struct Frame {
    Vec3 scale;
    Vec3 position;
    float radius;
  };
  // The blast doubles the ball's scale: 5 becomes 10, and 10 / 2 - 2 = 3; {6, 4, 9} has a smallest
  // axis of 8, so 2; 1.5 becomes 3, so -0.5. The radius is not clamped at 0. Only the blast is
  // moved, and the ball goes with it because it has no offset of its own.
  for (const Frame& f :
       {Frame{Vec3(5), {5, 2, 40}, 3}, Frame{{6, 4, 9}, {5, 3.5f, 40}, 2}, Frame{Vec3(1.5f), {5, 4, 40}, -0.5f}}) {
    ball.transform().setLocalScale(f.scale);
    blast.transform().setPosition(f.position);
    world.step(kFrame);
    EXPECT_FLOAT_EQ(own->getFloat("_Radius"), f.radius);
    EXPECT_EQ(own->getVector("_SpherePos"), Vec4(f.position, 0));
  }
  EXPECT_FALSE(shared->hasFloat("_Radius")) << "the other fireballs keep their own";
}

class DrawLineTest : public PropsTest {
 protected:
  // The world belongs to the base class and is built first, so the initialiser list can already
  // add a system to it. The tests take pixel (640, 360) as the centre, so their numbers hold for a
  // 1280 by 720 screen.
  DrawLineTest() : input(world.addSystem(std::make_unique<Input>())) {
    // An orthographic camera 10 m tall over 720 pixels: 72 pixels to the metre, the screen centre at x = y = 0.
    GameObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    auto& camera = eye.addComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    world.createObject("Board").addComponent<DrawLine>().material = render::Material::create();
  }
  // Press, drag and release fall in separate frames, so the board sees each state. The last move
  // and the release share a frame, so the line must still take the end point in the frame that
  // lets go.
  void stroke(Vec2 from, Vec2 via, Vec2 to) {
    input.injectMouseButton(0, true, from);
    run(1);
    input.injectMouseMove(via);
    run(1);
    input.injectMouseMove(to);
    input.injectMouseButton(0, false, to);
    run(2);
  }
  Input& input;
};

TEST_F(DrawLineTest, EachStrokeBecomesTheNextNumberedLine) {
  // From the centre, (1000 - 640) / 72 = 5 m and (540 - 360) / 72 = 2.5 m; the second stroke
  // mirrors this to -5 and -2.5. The middle points must leave no trace, as a line has two
  // positions only.
  stroke({640, 360}, {1000, 432}, {1000, 540});
  stroke({280, 360}, {280, 288}, {280, 180});
  auto* draw = world.findObjectOfType<DrawLine>();
  EXPECT_EQ(draw->currLines, 2);
  EXPECT_FALSE(draw->line);
  struct Expected {
    const char* name;
    Vec3 start, end;
  };
  for (const Expected& e :
       {Expected{"Line0", {0, 0, 0}, {5, 2.5f, 0}}, Expected{"Line1", {-5, 0, 0}, {-5, -2.5f, 0}}}) {
    SCOPED_TRACE(e.name);
    GameObject* o = world.find(e.name);
    ASSERT_NE(o, nullptr);
    auto* line = o->getComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(glm::distance(line->getPosition(0), e.start), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(line->getPosition(1), e.end), 0, 1e-3f);
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_FLOAT_EQ(line->startWidth, 50.15f);
    EXPECT_EQ(line->sharedMaterial(), draw->material);
  }
  EXPECT_EQ(world.find("Line2"), nullptr);
}

TEST_F(DrawLineTest, TheEndFollowsTheDragWhileTheButtonIsHeld) {
  input.injectMouseButton(0, true, {640, 360});
  run(1);
  // 72 pixels right of and above the centre, so one metre each way, with pixel y counted upwards.
  input.injectMouseMove({712, 432});
  run(1);
  auto* line = world.find("Line0")->getComponent<LineRenderer>();
  EXPECT_NEAR(glm::distance(line->getPosition(1), Vec3(1, 1, 0)), 0, 1e-3f);
  EXPECT_EQ(world.findObjectOfType<DrawLine>()->currLines, 0) << "not finished while held";
}

TEST_F(PropsTest, ThrustPushesTheBodyAlongItsObjectsForwardEveryPhysicsStep) {
  world.addSystem(std::make_unique<PhysicsSystem>());
  GameObject& rocket = world.createObject("Rocket");
  rocket.transform().setEulerAngles({0, 90, 0});  // forward is +x
  rocket.addComponent<SphereCollider>();
  auto& body = rocket.addComponent<Rigidbody>();
  body.mass = 2;
  body.useGravity = false;
  auto& motor = rocket.addComponent<AdditionForce>();
  motor.thrust = 4;
  motor.rb = &body;
  run(60);  // 50 steps of 0.02 s: 2 m/s² for one second
  // Each step adds 4 / 2 * 0.02 = 0.04 m/s, so the tolerance of 0.05 allows one step more or less.
  EXPECT_NEAR(body.velocity().x, 2, 0.05f);
  // A push along the world's z, instead of the object's own forward, would show here.
  EXPECT_NEAR(body.velocity().z, 0, 1e-3f);
  world.setTimeScale(0);
  const Vec3 before = body.velocity();
  run(30);
  EXPECT_EQ(body.velocity(), before) << "no physics steps while paused";
}

TEST_F(PropsTest, LookAtCameraTurnsAtOnceOrEasesAndFreezesItsBodysRotation) {
  GameObject& heli = world.createObject("Helicopter");
  heli.transform().setPosition({30, 10, 0});
  GameObject& snap = world.createObject("Snap Camera");
  auto& snapFollow = snap.addComponent<SmoothCameraFollow>();
  snapFollow.smooth = false;
  snapFollow.target = &heli;
  GameObject& eased = world.createObject("Eased Camera");
  auto& body = eased.addComponent<Rigidbody>();
  // smooth keeps its default here, and the checks below expect that to mean easing.
  eased.addComponent<SmoothCameraFollow>().target = &heli;
  const Vec3 toHeli = glm::normalize(Vec3(30, 10, 0));

  run(1);
  EXPECT_TRUE(body.freezeRotation);
  EXPECT_GT(glm::dot(snap.transform().forward(), toHeli), 0.9999f);
  const float firstStep = angleBetween(eased.transform().forward(), toHeli);
  // Both cameras start at the origin facing +z, at right angles to the target. A tenth of the way
  // leaves about 81°: below 89 shows that it moved, above 60 that it did not snap.
  EXPECT_GT(firstStep, 60);  // a tenth of the way from 90° off
  EXPECT_LT(firstStep, 89);
  run(90);
  // Closing a tenth of the gap per frame leaves about 90 * 0.9^91 = 0.006° by now.
  EXPECT_LT(angleBetween(eased.transform().forward(), toHeli), 0.5f);

  snapFollow.target = nullptr;  // no target: it stays as it is
  const Quat held = snap.transform().rotation();
  heli.transform().setPosition({-30, 0, 0});
  run(2);
  EXPECT_EQ(snap.transform().rotation(), held);
}

TEST_F(PropsTest, OneShotsActWhenTheyStart) {
  AnimationSystem::install(world);
  world.prefs().setFloat("sound", 0.4f);

  GameObject& heli = world.createObject("Rotor Sound");
  heli.addComponent<AudioSource>().volume = 1;
  auto& sound = heli.addComponent<helisound>();

  GameObject& surroundings = world.createObject("Environment");
  surroundings.setActive(false);
  world.createObject("Switch").addComponent<EnviromentOn>().Environemt = &surroundings;

  GameObject& guard = world.createObject("Guard");
  auto& animation = guard.addComponent<Animation>();
  // With automatic play off, only deathspeed can have started the clip that is found playing
  // below.
  animation.playAutomatically = false;
  AnimationClip fall;
  fall.name = "Fall";
  fall.length = 2;
  // Looping on purpose: the component has to switch the state to Once, or the clip would never
  // end.
  fall.wrap = WrapMode::Loop;
  animation.addClip(fall);
  guard.addComponent<deathspeed>().death = "Fall";
  world.createObject("Nobody").addComponent<deathspeed>().death = "Fall";  // no Animation: nothing to play

  run(1);
  EXPECT_EQ(sound.audiosource.get(), heli.getComponent<AudioSource>());
  EXPECT_FLOAT_EQ(heli.getComponent<AudioSource>()->volume, 0.4f);
  EXPECT_TRUE(surroundings.activeSelf());
  const AnimationState* state = animation.state("Fall");
  EXPECT_TRUE(state->playing());
  EXPECT_EQ(state->wrapMode(), WrapMode::Once);
  EXPECT_FLOAT_EQ(state->speed, 0.5f);
  run(60 * 4 + 2);  // two seconds of clip at half speed, then it ends
  EXPECT_FALSE(animation.isPlaying("Fall"));
}

// The unsaved case must come first, because the preferences stay in the same world for the later
// rounds. A saved 0 has to mean silence and not count as missing.
TEST_F(PropsTest, HelicopterPlaysAtTheEffectsVolumeFullUntilOneIsSaved) {
  // -1: never saved.
  for (const auto& [stored, expected] : {std::pair{-1.0f, 1.0f}, {0.0f, 0.0f}, {0.35f, 0.35f}}) {
    if (stored >= 0) world.prefs().setFloat(saved::kSound, stored);
    GameObject& heli = world.createObject("Rotor Sound");
    // Starts at a volume that none of the cases expects, so a component that does nothing fails
    // each one.
    heli.addComponent<AudioSource>().volume = 0.5f;
    heli.addComponent<helisound>();
    run(1);
    EXPECT_FLOAT_EQ(heli.getComponent<AudioSource>()->volume, expected) << stored;
  }
}

}  // namespace
}  // namespace sniper
