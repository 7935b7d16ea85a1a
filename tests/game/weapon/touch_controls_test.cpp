// The touch pads, the input controller's handlers, the crosshair, the swipe detector and the two zoom controls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/bulletcam/as_action_camera.hpp"
#include "game/hud/user_interface.hpp"
#include "game/weapon/crosshair.hpp"
#include "game/weapon/desktop_controls.hpp"
#include "game/weapon/gun_zoom.hpp"
#include "game/weapon/how_to.hpp"
#include "game/weapon/look_settings.hpp"
#include "game/weapon/swipe_detector.hpp"
#include "game/weapon/zoomcontroller.hpp"
#include "platform/gui/slider.hpp"
#include "platform/render/procedural_textures.hpp"
#include "rig_fixture.hpp"

namespace sniper::test {
namespace {

class TouchTest : public RigTest {
 protected:
  Input& input() { return *world->system<Input>(); }
  // Injects a touch for the next frame and runs that frame.
  void touch(int id, TouchPhase phase, Vec2 pos) {
    input().injectTouch(id, phase, pos);
    run(1);
  }
};

TEST_F(TouchTest, PadRectanglesForEveryAnchor) {
  world->setScreenSize(1281, 721);  // odd sizes: the halves are whole numbers
  const Rect a{10, 20, 200, 100};
  struct Case {
    TouchPosition pos;
    Rect expected;
  } cases[] = {
      {TouchPosition::Top, {0, 0, 1281 / 1.6f, 721}},
      {TouchPosition::Middle, {640 - 100 + 10, 360 - 50 + 20, 200, 100}},
      {TouchPosition::Bottom, {640 - 100 + 10, 721 - 100 + 20, 200, 100}},
      {TouchPosition::TopLeft, {10, 20, 200, 100}},
      {TouchPosition::TopRight, {1281 - 200 + 10, 20, 200, 100}},
      {TouchPosition::MiddleLeft, {10, 360 - 50 + 20, 200, 100}},
      {TouchPosition::MiddleRight, {1281 - 200 + 10, 360 - 50 + 20, 200, 100}},
      {TouchPosition::BottomLeft, {10, 721 - 100 + 20, 200, 100}},
      {TouchPosition::BottomRight, {1281 - 200 + 10, 721 - 100 + 20, 200, 100}},
  };
  for (const auto& c : cases) {
    TouchScreenVal pad(a, c.pos);
    EXPECT_FLOAT_EQ(pad.AreaTouch.x, c.expected.x) << static_cast<int>(c.pos);
    EXPECT_FLOAT_EQ(pad.AreaTouch.y, c.expected.y) << static_cast<int>(c.pos);
    EXPECT_FLOAT_EQ(pad.AreaTouch.width, c.expected.width) << static_cast<int>(c.pos);
    EXPECT_FLOAT_EQ(pad.AreaTouch.height, c.expected.height) << static_cast<int>(c.pos);
    EXPECT_EQ(pad.buttonPositionInitial,
              Vec2(c.expected.x + c.expected.width / 2, c.expected.y + c.expected.height / 2));
  }
  // The inside test flips y and includes the edges.
  TouchScreenVal corner(Rect{0, 0, 100, 100}, TouchPosition::TopLeft);
  EXPECT_TRUE(corner.inside({100, 721 - 100}));
  EXPECT_TRUE(corner.inside({0, 721}));
  EXPECT_FALSE(corner.inside({50, 50}));
}

TEST_F(TouchTest, HeldFingerPressesEveryFrameASlidingOneDoesNot) {
  build();
  TouchScreenVal pad(Rect{0, 0, 200, 200}, TouchPosition::BottomRight);
  const Vec2 on(1280 - 100, 100);  // bottom right, engine coordinates
  touch(0, TouchPhase::Began, on);
  EXPECT_TRUE(pad.OnTouchPress());
  run(1);  // stationary
  EXPECT_TRUE(pad.OnTouchPress());
  touch(0, TouchPhase::Moved, on + Vec2(10, 0));
  EXPECT_FALSE(pad.OnTouchPress());
  EXPECT_FALSE(pad.IsPressed);
  // Release answers on lift, not on touch, and only on the pad.
  EXPECT_FALSE(pad.OnTouchRelease());
  touch(0, TouchPhase::Ended, on + Vec2(10, 0));
  EXPECT_TRUE(pad.OnTouchRelease());
  run(2);
  touch(1, TouchPhase::Began, on);
  touch(1, TouchPhase::Moved, Vec2(100, 600));
  touch(1, TouchPhase::Ended, Vec2(100, 600));
  EXPECT_FALSE(pad.OnTouchRelease());  // landed on the pad, lifted elsewhere
}

TEST_F(TouchTest, DragWithAndWithoutFixdrag) {
  build();
  TouchScreenVal aim(Rect{}, TouchPosition::Top);
  touch(0, TouchPhase::Began, {100, 400});
  EXPECT_EQ(aim.OnDragDirection(true), Vec2(0));
  touch(0, TouchPhase::Moved, {140, 400});
  EXPECT_EQ(aim.OnDragDirection(true), Vec2(40, 0));
  run(1);  // the finger rests: the reference trails it, halving the gap
  EXPECT_EQ(aim.OnDragDirection(true), Vec2(20, 0));
  EXPECT_EQ(aim.OnDragDirection(true), Vec2(10, 0));
  // A second finger anywhere stops the aim.
  touch(1, TouchPhase::Began, {1200, 100});
  EXPECT_EQ(aim.OnDragDirection(true), Vec2(0));

  TouchScreenVal stick(Rect{0, 0, 300, 300}, TouchPosition::BottomLeft);
  touch(2, TouchPhase::Began, {150, 150});
  EXPECT_EQ(stick.OnTouchDirection(false), Vec2(0));  // the landing point becomes the reference
  touch(2, TouchPhase::Moved, {150, 200});            // up (y up in the result)
  EXPECT_EQ(stick.OnTouchDirection(false), Vec2(0, 1));
}

TEST_F(TouchTest, FingerSlidingIntoTheAimPadJumpsByItsStoredReference) {
  build();
  TouchScreenVal aim(Rect{}, TouchPosition::Top);  // x up to 800
  touch(0, TouchPhase::Began, {100, 400});
  aim.OnDragDirection(false);
  touch(0, TouchPhase::Ended, {100, 400});
  run(2);
  touch(1, TouchPhase::Began, {1000, 400});  // outside
  touch(1, TouchPhase::Moved, {700, 400});   // slides in
  EXPECT_EQ(aim.OnDragDirection(false), Vec2(600, 0));
}

TEST_F(TouchTest, FireModeToggleTwiceReturnsToAutoFire) {
  build();
  auto* controls = world->find("Rig")->getComponent<FPSInputController>();
  auto& manualFace = world->createObject("Manual");
  auto& autoFace = world->createObject("Auto");
  controls->automanual = {&manualFace, &autoFace};
  EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kAutoFireMode);
  controls->Auto_fire();
  EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kManualFireMode);
  EXPECT_TRUE(manualFace.activeSelf());
  EXPECT_FALSE(autoFace.activeSelf());
  controls->Auto_fire();
  EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kAutoFireMode);
  EXPECT_FALSE(manualFace.activeSelf());
  EXPECT_TRUE(autoFace.activeSelf());
  const auto& log = world->consoleLines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "setvalue1");
  EXPECT_EQ(log.back(), "setvalue0");
}

// A level starts in the fire mode the options panel chose, whatever mode the last level ended in.
TEST_F(TouchTest, EveryLevelStartsInTheDefaultFireMode) {
  struct Case {
    int defaultMode;  // -1: never chosen
    int lastMode;
    int expected;
  };
  for (const Case& c : {Case{-1, saved::kManualFireMode, saved::kAutoFireMode},
                        Case{saved::kManualFireMode, saved::kAutoFireMode, saved::kManualFireMode},
                        Case{saved::kAutoFireMode, saved::kManualFireMode, saved::kAutoFireMode}}) {
    fresh();
    if (c.defaultMode >= 0) world->prefs().setInt(saved::kFireModeDefault, c.defaultMode);
    world->prefs().setInt(saved::kAutoFire, c.lastMode);
    build();
    EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), c.expected) << "default " << c.defaultMode;
  }
}

TEST_F(TouchTest, FirePadFiresWheneverTheRifleIsReady) {
  build();
  manual();
  auto* controls = world->find("Rig")->getComponent<FPSInputController>();
  controls->touchShoot = TouchScreenVal(Rect{0, 0, 200, 200}, TouchPosition::BottomRight);
  gun->SemiAuto = true;
  gun->FireRate = 0.1f;
  touch(0, TouchPhase::Began, {1180, 100});
  run(60);  // held still for a second
  EXPECT_GE(bullets(), 9);
  const int held = bullets();
  touch(0, TouchPhase::Moved, {1190, 100});
  for (int i = 0; i < 20; ++i) touch(0, TouchPhase::Moved, {1180.0f + (i % 2) * 10, 100});
  EXPECT_EQ(bullets(), held);  // sliding stops the requests
}

// The aim as the player rig sets it up: the aim pad over the left of the screen at the rig's look speed.
class AimFeelTest : public TouchTest {
 protected:
  void buildAim() {
    build();
    controls = world->find("Rig")->getComponent<FPSInputController>();
    controls->touchAim = TouchScreenVal(Rect{}, TouchPosition::Top);
    controls->TouchSensMult = 0.005f;
  }
  void runAt(int rate, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    for (int i = 0; i < frames; ++i) world->step(1.0f / rate);
  }
  // A finger that lands at `from`, slides steadily to `to` over `seconds` and then stays down, at `rate` frames per
  // second.
  void slide(int rate, Vec2 from, Vec2 to, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    for (int i = 1; i <= frames; ++i) {
      input().injectTouch(0, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / frames));
      world->step(1.0f / rate);
    }
  }
  void land(int rate, Vec2 at) {
    input().injectTouch(0, TouchPhase::Began, at);
    world->step(1.0f / rate);
  }
  void lift(int rate, Vec2 at) {
    input().injectTouch(0, TouchPhase::Ended, at);
    world->step(1.0f / rate);
  }
  FPSInputController* controls = nullptr;
};

TEST_F(AimFeelTest, ADragAndTheSameDragBackReturnToTheSameViewAtAnyFrameRate) {
  for (int rate : {30, 60, 144}) {
    fresh();
    buildAim();
    const float startYaw = fps->rotationX, startPitch = fps->rotationY;
    const Vec2 start(200, 400), away(300, 440);
    land(rate, start);
    slide(rate, start, away, 0.2f);
    slide(rate, away, start, 0.2f);
    lift(rate, start);  // at once, while the view still glides
    runAt(rate, 1);
    EXPECT_NEAR(fps->rotationX, startYaw, 1e-3f) << rate << " fps";
    EXPECT_NEAR(fps->rotationY, startPitch, 1e-3f) << rate << " fps";
  }
}

TEST_F(AimFeelTest, TheSameDragTurnsTheSameAt30And120FramesPerSecond) {
  struct Sample {
    float midway, settled;
  };
  auto drag = [&](int rate) {
    fresh();
    buildAim();
    land(rate, {200, 400});
    slide(rate, {200, 400}, {300, 400}, 0.25f);
    const float midway = fps->rotationX;
    lift(rate, {300, 400});
    runAt(rate, 1);
    return Sample{midway, fps->rotationX};
  };
  const Sample slow = drag(30), fast = drag(120);
  // 100 px at the rig's look speed: twice the travel x 0.005 x 15 degrees = 15 degrees.
  EXPECT_NEAR(slow.settled, 15, 1e-3f);
  EXPECT_NEAR(fast.settled, 15, 1e-3f);
  // Along the way too the view follows the finger alike (the frames fall at different moments, hence the margin).
  EXPECT_NEAR(slow.midway, fast.midway, 0.1f * fast.midway);
  EXPECT_GT(fast.midway, 5);
}

TEST_F(AimFeelTest, LookSettingsHoldOnEveryWayOfAiming) {
  struct Path {
    const char* what;
    std::function<void(Input&)> push;  // one frame of aiming right and up
    std::string_view ownSpeed;         // the path's own speed key, if any
  } paths[] = {
      {"aim pad",
       [](Input& in) {
         in.injectTouch(0, TouchPhase::Moved, {220, 420});
       },
       {}},
      {"captured mouse",
       [](Input& in) {
         in.requestPointerCapture();
         in.injectMouseMotion({20, 20});
       },
       saved::kMouseLookSensitivity},
      {"gamepad stick",
       [](Input& in) {
         in.injectGamepadAxis(input::GamepadAxis::RightX, 0.8f);
         in.injectGamepadAxis(input::GamepadAxis::RightY, 0.8f);
       },
       saved::kGamepadSensitivity},
  };
  for (const Path& p : paths) {
    auto lookOf = [&](auto setUp) {
      fresh();
      buildAim();
      setUp(world->prefs());
      input().injectTouch(0, TouchPhase::Began, {200, 400});
      input().requestPointerCapture();
      run(1);
      if (std::string_view(p.what) == "aim pad") input().injectTouch(0, TouchPhase::Moved, {220, 420});
      p.push(input());
      input().requestPointerCapture();  // the frame that applies the mouse's motion sees the capture
      run(1);
      if (std::string_view(p.what) != "aim pad") input().injectTouch(0, TouchPhase::Ended, {200, 400});
      return fps->mouseDirection;
    };
    const Vec2 base = lookOf([](KeyValueStore&) {});
    ASSERT_GT(base.x, 0) << p.what;
    ASSERT_GT(base.y, 0) << p.what;
    const Vec2 tuned = lookOf([&](KeyValueStore& prefs) {
      prefs.setFloat(saved::kLookSensitivity, 2);
      prefs.setInt(saved::kInvertLook, 1);
      if (!p.ownSpeed.empty()) prefs.setFloat(p.ownSpeed, 1.5f);
    });
    const float own = p.ownSpeed.empty() ? 1.0f : 1.5f;
    EXPECT_NEAR(tuned.x, base.x * 2 * own, 1e-5f) << p.what;
    EXPECT_NEAR(tuned.y, -base.y * 2 * own, 1e-5f) << p.what;
    const Vec2 scoped = lookOf([](KeyValueStore& prefs) {
      prefs.setFloat(saved::kLookSensitivity, 3);  // not used while the scope is up
      prefs.setFloat(saved::kLookSensitivityScoped, 0.5f);
      Gun::Zooming = true;
    });
    EXPECT_NEAR(scoped.x, base.x * 0.5f, 1e-5f) << p.what;
  }
}

TEST(LookSettingsTest, DamagedValuesFallBackAndResetRestoresTheDefaults) {
  MemoryStore prefs;
  EXPECT_EQ(LookSettings::read(prefs).look, 1);  // absent
  prefs.setFloat(saved::kLookSensitivity, std::nanf(""));
  prefs.setFloat(saved::kLookSensitivityScoped, 80);
  prefs.setInt(saved::kMouseLookSensitivity, 2);  // the wrong type reads as 0
  prefs.setFloat(saved::kGamepadSensitivity, 0.01f);
  prefs.setInt(saved::kInvertLook, 1);
  LookSettings s = LookSettings::read(prefs);
  EXPECT_EQ(s.look, 1);
  EXPECT_EQ(s.lookScoped, LookSettings::kMaxSpeed);
  EXPECT_EQ(s.mouseLook, 1);
  EXPECT_EQ(s.gamepad, LookSettings::kMinSpeed);
  EXPECT_TRUE(s.invert);
  LookSettings::reset(prefs);
  s = LookSettings::read(prefs);
  EXPECT_EQ(s.lookScoped, 1);
  EXPECT_EQ(s.gamepad, 1);
  EXPECT_FALSE(s.invert);
  EXPECT_EQ(prefs.getFloat(saved::kMouseLookSensitivity), 1);
}

TEST_F(AimFeelTest, GamepadButtonsCallTheHudHandlersAndMouseLookLetsGoOnPause) {
  buildAim();
  manual();
  world->find("Rig")->addComponent<DesktopControls>();
  run(1);
  auto press = [&](const char* key) {
    input().injectKey(key, true);
    run(1);
    input().injectKey(key, false);
    run(1);
  };
  gun->SemiAuto = true;
  input().injectGamepadAxis(input::GamepadAxis::RightTrigger, 1);
  run(1);
  EXPECT_EQ(bullets(), 1);
  input().injectGamepadAxis(input::GamepadAxis::RightTrigger, 0);
  // The left trigger holds the scope up; the shoulders step the zoom while it is.
  input().injectGamepadAxis(input::GamepadAxis::LeftTrigger, 0.9f);
  run(1);
  EXPECT_TRUE(Gun::Zooming);
  press("gamepad right shoulder");
  press("gamepad right shoulder");
  press("gamepad left shoulder");
  EXPECT_EQ(gun->IndexZoom, 1);
  input().injectGamepadAxis(input::GamepadAxis::LeftTrigger, 0.4f);  // between the marks: still held
  run(1);
  EXPECT_TRUE(Gun::Zooming);
  input().injectGamepadAxis(input::GamepadAxis::LeftTrigger, 0);
  run(1);
  EXPECT_FALSE(Gun::Zooming);
  press("gamepad dpad up");
  EXPECT_EQ(world->prefs().getInt(saved::kAutoFire), saved::kAutoFireMode);

  // The stick turns the view while playing, and not while paused (nothing is saved up for the resume).
  input().injectGamepadAxis(input::GamepadAxis::RightX, 1);
  run(1);
  EXPECT_GT(fps->mouseDirection.x, 0);
  UserInterface::pauseBool = true;
  run(1);
  EXPECT_EQ(fps->mouseDirection, Vec2(0));
  UserInterface::pauseBool = false;
  input().injectGamepadAxis(input::GamepadAxis::RightX, 0);

  // Mouse look: L asks for the captured mouse every frame of play, and no longer once the level pauses.
  press("l");
  EXPECT_TRUE(DesktopControls::mouseLook);
  EXPECT_TRUE(input().pointerCaptureRequested());
  UserInterface::pauseBool = true;
  run(1);
  EXPECT_FALSE(input().pointerCaptureRequested());
  UserInterface::pauseBool = false;
  run(1);
  EXPECT_TRUE(input().pointerCaptureRequested());
}

// The zoom pad on a touch screen: a tap raises or lowers the scope; a finger slid up or down it while the scope is up
// steps the zoom, and that slide's lift leaves the scope up.
TEST_F(AimFeelTest, SlidingOnTheZoomPadStepsTheZoomWhileTheScopeIsUp) {
  buildAim();
  run(1);
  const Rect pad = controls->touchZoom.AreaTouch;  // GUI coordinates, from the top left
  const Vec2 at(pad.x + pad.width * 0.5f, static_cast<float>(world->screenHeight()) - (pad.y + pad.height * 0.5f));
  auto tap = [&] {
    land(60, at);
    lift(60, at);
  };
  tap();
  ASSERT_TRUE(Gun::Zooming);
  EXPECT_EQ(gun->IndexZoom, 0);
  land(60, at);
  slide(60, at, at + Vec2(0, 90), 0.3f);  // two steps of 40 px up
  EXPECT_EQ(gun->IndexZoom, 2);
  slide(60, at + Vec2(0, 90), at + Vec2(0, 30), 0.2f);  // one step back down (the last step was at +80)
  EXPECT_EQ(gun->IndexZoom, 1);
  lift(60, at + Vec2(0, 30));
  EXPECT_TRUE(Gun::Zooming) << "a slide's lift leaves the scope up";
  tap();
  EXPECT_FALSE(Gun::Zooming);
  EXPECT_EQ(gun->IndexZoom, 1);
}

TEST(SwipeTest, Thresholds) {
  SwipeDetector s;
  struct Case {
    Vec2 d;
    float t;
    int index;
  } cases[] = {
      {{-300, 0}, 0.1f, 1},                         // left
      {{300, 0}, 0.1f, 2},                          // right
      {{0, 300}, 0.1f, 3},                          // up: "Swipe Top"
      {{0, -300}, 0.1f, 4},  {{40, 0}, 0.01f, -1},  // fast but short
      {{300, 0}, 0.5f, -1},                         // long but slow (600 per second)
      {{200, 200}, 0.1f, 0},                        // diagonal: empty message
  };
  for (const auto& c : cases) EXPECT_EQ(s.classify(c.d, c.t), c.index) << c.d.x << "," << c.d.y;
}

TEST_F(TouchTest, CrosshairShowsOverTheOpenViewOnly) {
  build();
  auto& crosshair = world->find("Rig/Cam")->addComponent<Crosshair>();
  crosshair.CrosshairImg = render::proceduralTexture("crosshair");
  Camera* aim = world->find("Rig/Cam")->getComponent<Camera>();
  gun->setEnabled(false);  // the rifle's own overlays stay out of the count
  auto drawn = [&] {
    run(1);
    int n = 0;
    for (const auto& c : GuiSystem::of(*world)->batch().commands()) n += c.texture == crosshair.CrosshairImg;
    return n;
  };
  EXPECT_EQ(drawn(), 1);
  Gun::Zooming = true;  // the scope has its own reticle
  EXPECT_EQ(drawn(), 0);
  Gun::Zooming = false;
  aim->setEnabled(false);  // another camera has the view
  EXPECT_EQ(drawn(), 0);
  aim->setEnabled(true);
  EXPECT_EQ(drawn(), 1);
}

TEST_F(TouchTest, ZoomSliderRaisesTheScopeLateAndDropsItAtOnce) {
  build();
  auto& sliderObj = world->createObject("ZoomSlider");
  auto& slider = sliderObj.addComponent<Slider>();
  slider.maxValue = 2;
  auto& zoom = world->createObject("Zoom").addComponent<GunZoom>();
  zoom.Gun = &gun->gameObject();
  zoom.ZoomSlider = &slider;
  run(2);
  Gun::Zooming = true;  // the zoom button asked; the slider at 0 keeps the scope down
  run(1);
  EXPECT_FALSE(Gun::Zooming);
  slider.setValue(1.7f);
  run(1);
  EXPECT_EQ(gun->IndexZoom, 1);
  EXPECT_FALSE(Gun::Zooming);
  run(16);  // 0.27 s
  EXPECT_TRUE(Gun::Zooming);
  slider.setValue(0);
  run(1);
  EXPECT_FALSE(Gun::Zooming);
  EXPECT_TRUE(zoom.flag);
}

// A slider with no rifle object of its own steps the live rifle, whichever the rig switched to.
TEST_F(TouchTest, ZoomSliderWithoutARifleStepsTheLiveOne) {
  build();
  auto& slider = world->createObject("ZoomSlider").addComponent<Slider>();
  slider.maxValue = 4;
  auto& zoom = world->createObject("Zoom").addComponent<GunZoom>();
  zoom.ZoomSlider = &slider;
  run(2);
  ASSERT_EQ(GunHanddle::Insatnce.get(), holder);
  ASSERT_EQ(holder->CurrentGun.get(), gun);
  slider.setValue(3);
  run(1);
  EXPECT_EQ(gun->IndexZoom, 3);
  holder->CurrentGun = nullptr;  // no live rifle: the slider steps nothing
  slider.setValue(2);
  run(20);
  EXPECT_EQ(gun->IndexZoom, 3);
}

// Where the zoom slider stands in for the zoom pad and the scope button, the desktop scope key and the wheel move
// the slider, which holds the scope down at 0; without a live slider they work the scope as before.
TEST_F(TouchTest, DesktopScopeKeyAndWheelMoveTheZoomSliderWhereTheSceneShowsOne) {
  build();
  GameObject& rig = *world->find("Rig");
  rig.addComponent<DesktopControls>();
  GameObject& sliderObj = world->createObject("Zoom Slider");
  sliderObj.transform().setParent(&rig.transform(), false);
  auto& slider = sliderObj.addComponent<Slider>();
  slider.maxValue = 4;
  sliderObj.addComponent<GunZoom>().ZoomSlider = &slider;
  run(2);
  auto key = [&](const char* name) {
    input().injectKey(name, true);
    run(1);
    input().injectKey(name, false);
    run(1);
  };
  auto wheel = [&](float ticks) {
    input().injectScroll(Vec2(0, ticks));
    run(2);
  };
  wheel(1);
  EXPECT_FLOAT_EQ(slider.value(), 0) << "the wheel does not raise the scope";
  key("e");
  EXPECT_FLOAT_EQ(slider.value(), 1);
  run(16);
  EXPECT_TRUE(Gun::Zooming);
  EXPECT_EQ(gun->IndexZoom, 1);
  for (int i = 0; i < 5; ++i) wheel(1);
  EXPECT_FLOAT_EQ(slider.value(), 4) << "stops at the last step";
  EXPECT_EQ(gun->IndexZoom, 4);
  for (int i = 0; i < 5; ++i) wheel(-1);
  EXPECT_FLOAT_EQ(slider.value(), 1) << "the wheel keeps the scope up";
  EXPECT_TRUE(Gun::Zooming);
  key("e");
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_FALSE(Gun::Zooming);
  // The gamepad's left trigger holds the scope up on the slider's first step; a shoulder steps it.
  input().injectGamepadDevice(true);
  input().injectGamepadAxis(input::GamepadAxis::LeftTrigger, 1);
  run(20);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_TRUE(Gun::Zooming);
  key("gamepad right shoulder");
  EXPECT_FLOAT_EQ(slider.value(), 2);
  input().injectGamepadAxis(input::GamepadAxis::LeftTrigger, 0);
  run(2);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_FALSE(Gun::Zooming);

  sliderObj.setActive(false);  // a scene without the slider: the key raises the scope itself
  key("e");
  EXPECT_TRUE(Gun::Zooming);
}

TEST_F(TouchTest, ZoomDialStepsSevenTimesAtMost) {
  build();
  auto& dial = world->createObject("Dial").addComponent<zoomcontroller>();
  run(1);
  EXPECT_EQ(dial.zoom.get(), nullptr);  // no "AssaultRifle08" here: the scene's own setting stays
  dial.zoom = gun;
  gun->ZoomFOVLists = {40, 30, 20, 15, 10, 7, 5, 4, 3};
  const Vec2 inDial(0.8f * 1280, 720 - 0.15f * 720);  // inside (0.7W, 0.1H, 0.2W, 0.15W), engine coordinates
  touch(0, TouchPhase::Began, inDial);
  for (int i = 0; i < 9; ++i) touch(0, TouchPhase::Moved, inDial + Vec2(5.0f * (i + 1), -2.0f * (i + 1)));
  EXPECT_EQ(dial.rotAngle, 21);
  EXPECT_EQ(gun->IndexZoom, 7);
  EXPECT_EQ(dial.xx, dial.x4);
  touch(0, TouchPhase::Moved, inDial);  // left and up: one step back
  EXPECT_EQ(dial.rotAngle, 18);
  EXPECT_EQ(gun->IndexZoom, 6);
}

TEST_F(TouchTest, HelpBoxStepsThroughTheCameraPresets) {
  build();
  auto& help = world->createObject("Help").addComponent<HowTo>();
  auto& cam = world->createObject("AS_ActionCamera").addComponent<AS_ActionCamera>();
  cam.ActionPresets.resize(2);
  cam.PresetIndex = 0;
  auto pressF = [&] {
    input().injectKey("f", true);
    run(1);
    input().injectKey("f", false);
    run(1);
  };
  pressF();
  EXPECT_EQ(cam.PresetIndex, 1);
  EXPECT_EQ(help.presetname, "Preset 1");
  pressF();
  EXPECT_EQ(cam.PresetIndex, -1);
  EXPECT_EQ(help.presetname, "Random Presets");
}

}  // namespace
}  // namespace sniper::test
