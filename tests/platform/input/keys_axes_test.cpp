// Key edges, the back key, named buttons, and the glide of the keyboard axes as game components see them.
#include <cstdint>

#include "input_fixture.hpp"
#include "platform/input/key_names.hpp"

namespace sniper::test {
namespace {

TEST_F(InputTest, KeyEdgesHoldOnlyForTheirFrame) {
  ASSERT_TRUE(input.injectKey("space", true));
  step();
  EXPECT_TRUE(input.getKeyDown("space"));
  EXPECT_TRUE(input.getKey("space"));
  EXPECT_TRUE(input.getButtonDown("Jump"));
  step();
  EXPECT_FALSE(input.getKeyDown("space"));
  EXPECT_TRUE(input.getKey("space"));
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_FALSE(input.getButtonDown("Jump"));
  input.injectKey("space", false);
  step();
  EXPECT_TRUE(input.getKeyUp("space"));
  EXPECT_FALSE(input.getKey("space"));
  EXPECT_TRUE(input.getButtonUp("Jump"));
  step();
  EXPECT_FALSE(input.getKeyUp("space"));
  EXPECT_FALSE(input.getButtonUp("Jump"));
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameIsNotLost) {
  input.injectKey("f", true);
  input.injectKey("f", false);
  input.injectKey("g", true);  // queued behind the held-back release, so it waits too
  step();
  EXPECT_TRUE(input.getKeyDown("f"));
  EXPECT_FALSE(input.getKey("g"));
  step();
  EXPECT_TRUE(input.getKeyUp("f"));
  EXPECT_TRUE(input.getKeyDown("g"));
  EXPECT_EQ(input.pendingEvents(), 0u);
}

TEST_F(InputTest, EscapeIsTheBackKey) {
  input.injectKey("Escape", true);  // names are matched without regard to case
  step();
  EXPECT_TRUE(input.backPressed());
  EXPECT_TRUE(input.getKeyDown("escape"));
  EXPECT_TRUE(input.getButtonDown("Cancel"));
  step();
  EXPECT_FALSE(input.backPressed());
}

TEST_F(InputTest, UnknownNamesReadFalseAndAreReportedOnce) {
  EXPECT_FALSE(input.injectKey("mouse wheel", true));
  step();
  EXPECT_FALSE(input.getKey("mouse wheel"));
  EXPECT_FALSE(input.getKeyDown("mouse wheel"));
  EXPECT_FALSE(input.getButton("Shoot"));
  EXPECT_FLOAT_EQ(input.getAxis("Shoot"), 0);
  ASSERT_EQ(diags.size(), 2u);
  EXPECT_EQ(diags[0], "INPUT: unknown key name 'mouse wheel', it reads as not pressed");
  EXPECT_EQ(diags[1], "INPUT: unknown button or axis 'Shoot', it reads as 0");
}

TEST_F(InputTest, LongKeyNamesMatchWithoutRegardToCaseAndOverlongOnesAreUnknown) {
  EXPECT_TRUE(input.injectKey("Gamepad Right Shoulder", true));
  step();
  EXPECT_TRUE(input.getKeyDown("gamepad RIGHT shoulder"));
  const std::string overlong = "gamepad right shoulder gamepad right shoulder";
  EXPECT_FALSE(input.getKey(overlong));
  ASSERT_EQ(diags.size(), 1u);
  EXPECT_EQ(diags[0], "INPUT: unknown key name '" + overlong + "', it reads as not pressed");
}

TEST_F(InputTest, MouseButtonsAsKeysAndButtons) {
  input.injectMouseButton(0, true, {10, 20});
  input.injectMouseButton(1, true, {10, 20});
  step();
  EXPECT_TRUE(input.getKey("mouse 0"));
  EXPECT_TRUE(input.getButtonDown("Fire1"));
  EXPECT_TRUE(input.getButton("Fire2"));
  EXPECT_EQ(input.touchCount(), 1);  // the left button is also the mouse's touch; the right one is not
  EXPECT_FALSE(input.injectMouseButton(7, true, {}));
  ASSERT_TRUE(input.injectKey("mouse 1", false));
  step();
  EXPECT_TRUE(input.getMouseButtonUp(1));
}

TEST_F(InputTest, ScrollCountsForOneFrame) {
  input.injectScroll({0, 1});
  input.injectScroll({0, 2});
  step();
  EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, 3));
  EXPECT_NEAR(input.getAxis("Mouse ScrollWheel"), 0.3f, 1e-6);
  step();
  EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, 0));
}

// Records what a game component reads during its per-frame callback.
class AxisReader : public Component {
 public:
  std::vector<float> smooth, raw;
  void update() override {
    smooth.push_back(Input::current()->getAxis("Horizontal"));
    raw.push_back(Input::current()->getAxisRaw("Horizontal"));
  }
};

TEST_F(InputTest, HorizontalGlidesAtThreePerSecondAndSnapsOnReversal) {
  auto& reader = world.createObject("reader").addComponent<AxisReader>();
  auto frames = [&](std::initializer_list<std::pair<const char*, bool>> keys, int n) {
    for (const auto& [name, down] : keys) input.injectKey(name, down);
    step(n);
  };
  frames({{"d", true}}, 4);                    // 0.3 0.6 0.9 1.0
  frames({{"d", false}}, 2);                   // 0.7 0.4
  frames({{"right", true}}, 1);                // arrows work as well: 0.7
  frames({{"right", false}, {"a", true}}, 1);  // reversal: from 0 straight down, -0.3
  frames({{"d", true}}, 1);                    // both directions held: target 0, gliding back, 0.0
  const std::vector<float> smooth{0.3f, 0.6f, 0.9f, 1.0f, 0.7f, 0.4f, 0.7f, -0.3f, 0.0f};
  const std::vector<float> raw{1, 1, 1, 1, 0, 0, 1, -1, 0};
  ASSERT_EQ(reader.smooth.size(), smooth.size());
  for (size_t i = 0; i < smooth.size(); ++i) {
    EXPECT_NEAR(reader.smooth[i], smooth[i], 1e-5) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(reader.raw[i], raw[i]) << "frame " << i + 1;
  }
  // Read between frames, the axis shows the value of the frame just run.
  EXPECT_NEAR(input.getAxis("Horizontal"), 0.0f, 1e-5);
}

TEST_F(InputTest, VerticalUsesWAndSOnRealTime) {
  world.setTimeScale(0);
  input.injectKey("w", true);
  step();
  EXPECT_NEAR(input.getAxis("Vertical"), 0.3f, 1e-5);
  input.injectKey("w", false);
  input.injectKey("s", true);
  step();
  EXPECT_NEAR(input.getAxis("Vertical"), -0.3f, 1e-5);
  EXPECT_FLOAT_EQ(input.getAxisRaw("Vertical"), -1);
}

TEST_F(InputTest, InjectedGamepadAxesClampAndButtonsAreKeys) {
  std::vector<float> queued;  // what a recording of the run holds
  input.setEventTap([&](const input::QueuedEvent& e) { queued.push_back(e.position.x); });
  input.injectGamepadDevice(true);
  input.injectGamepadAxis(input::GamepadAxis::LeftX, -3);
  input.injectGamepadAxis(input::GamepadAxis::RightTrigger, -0.5f);  // triggers never read below rest
  input.setEventTap({});
  EXPECT_EQ(queued, (std::vector<float>{0, -1, 0})) << "queued as the game reads them";
  EXPECT_TRUE(input.injectKey("Gamepad Start", true));
  step();
  EXPECT_EQ(input.gamepadCount(), 1);
  EXPECT_FLOAT_EQ(input.gamepadAxis(input::GamepadAxis::LeftX), -1);
  EXPECT_FLOAT_EQ(input.gamepadAxis(input::GamepadAxis::RightTrigger), 0);
  EXPECT_TRUE(input.getKeyDown("gamepad start"));
  EXPECT_FALSE(input.backPressed());  // Start pauses a level, it is no back key

  input.injectKey("gamepad back", true);
  step();
  EXPECT_TRUE(input.backPressed());
  input.takeBackPress();
  EXPECT_FALSE(input.backPressed());

  // Unplugging a pad that was never announced changes nothing; focus loss lets the stick go.
  input.injectGamepadAxis(input::GamepadAxis::RightX, 0.7f);
  input.injectFocusLost();
  step();
  EXPECT_TRUE(input.focusLost());
  EXPECT_FLOAT_EQ(input.gamepadAxis(input::GamepadAxis::RightX), 0);
  EXPECT_TRUE(input.getKeyUp("gamepad start"));
  input.injectGamepadDevice(false);
  input.injectGamepadDevice(false);
  step();
  EXPECT_EQ(input.gamepadCount(), 0);
}

// A replay queues events as it read them: a key id the key table lacks changes nothing and stops nothing after it.
TEST_F(InputTest, RecordedKeysOutsideTheKeyTableAreIgnored) {
  for (int code : {-1, input::keyCount(), 1000, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(code);
    input::QueuedEvent bad;
    bad.kind = input::EventKind::Key;
    bad.down = true;
    bad.code = code;
    input.queueRecorded(bad);
    input.injectKey("space", true);
    step();
    EXPECT_TRUE(input.getKeyDown("space"));
    EXPECT_EQ(input.pendingEvents(), 0u);
    input.injectKey("space", false);
    step();
  }
}

}  // namespace
}  // namespace sniper::test
