// The gamepad's focus ring: where it starts, how the d-pad moves it over a grid, A pressing, a panel on top taking
// it over, and a touch or a playing level putting it away.
#include "gui_fixture.hpp"

namespace sniper::test {
namespace {

class FocusRingTest : public GuiTest {
 protected:
  void pad(const std::string& button) {
    input.injectKey("gamepad " + button, true);
    step();
    input.injectKey("gamepad " + button, false);
    step();
  }
  Button* focused() { return gui.focusRing().focused(); }
};

TEST_F(FocusRingTest, TheDpadWalksTheButtonsOnTopAndAPressesTheOneUnderTheRing) {
  GameObject& canvas = makeCanvas();
  // A 2 x 2 grid, canvas units from the middle (y up).
  Button& topLeft = makeButton(canvas, "Top Left", {-150, 100});
  Button& topRight = makeButton(canvas, "Top Right", {150, 100});
  Button& bottomLeft = makeButton(canvas, "Bottom Left", {-150, -100});
  Button& bottomRight = makeButton(canvas, "Bottom Right", {150, -100});
  step();
  EXPECT_EQ(focused(), nullptr);  // no ring before the gamepad asks for it

  pad("dpad down");  // the first press shows the ring on the first button in reading order
  EXPECT_EQ(focused(), &topLeft);
  pad("dpad right");
  EXPECT_EQ(focused(), &topRight);
  pad("dpad down");
  EXPECT_EQ(focused(), &bottomRight);
  pad("dpad right");  // nothing further that way: it stays
  EXPECT_EQ(focused(), &bottomRight);
  pad("dpad left");
  EXPECT_EQ(focused(), &bottomLeft);
  EXPECT_EQ(probe().clicks, 0);
  pad("a");
  EXPECT_EQ(probe().clicks, 1);

  // A panel over everything: the grid under its dim is out of play, and the ring moves onto the panel.
  GameObject& panel = makeCanvas("Panel", 1);
  GameObject& dim = makeWidget(panel, "Dim", {0.5f, 0.5f}, {0, 0}, {1280, 720});
  dim.addComponent<Image>();
  Button& close = makeButton(panel, "Close", {0, -250});
  step();
  EXPECT_EQ(focused(), &close);
  for (const char* way : {"dpad up", "dpad left", "dpad right"}) {
    pad(way);
    EXPECT_EQ(focused(), &close) << way;
  }
  panel.setActive(false);
  step();
  EXPECT_EQ(focused(), &topLeft);  // the panel went: back to the first button under it

  // A touch puts the ring away; so does a screen that keeps the d-pad for itself, as long as it asks.
  touch(0, TouchPhase::Began, {100, 100});
  step();
  EXPECT_EQ(focused(), nullptr);
  touch(0, TouchPhase::Ended, {100, 100});
  step();
  pad("dpad down");
  ASSERT_NE(focused(), nullptr);
  gui.focusRing().hold();
  step();
  EXPECT_EQ(focused(), nullptr);
  input.injectKey("gamepad a", true);
  gui.focusRing().hold();
  step();
  EXPECT_EQ(focused(), nullptr);
  EXPECT_EQ(probe().clicks, 1);
}

}  // namespace
}  // namespace sniper::test
