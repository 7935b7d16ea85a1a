// Buttons under touches: what counts as a click, what blocks it, the pressed and disabled looks, the script's
// press(), and touches staying visible to everyone else.
#include "gui_fixture.hpp"
#include "platform/gui/scroll_rect.hpp"
#include "platform/gui/text.hpp"

namespace sniper::test {
namespace {

// Drives buttons with injected touches, mouse presses and direct press() calls, and checks what
// reaches the probe. A press that counts runs the button's onClick bindings, which name an
// operation registered here: Clicked shows up in the probe's clicks, Value in its values. Injected
// input takes effect in a later step, so touches are injected, stepped and only then judged. The
// probe keeps its counts through a test, so later expectations build on earlier ones unless they
// are reset.
SNIPER_BIND(GuiProbe) { bind<GuiProbe>("GuiProbe").op("Clicked", &GuiProbe::Clicked).op("Value", &GuiProbe::Value); }

constexpr Vec2 kCentre{640, 360};  // the default button covers 540..740 x 310..410
constexpr Vec2 kOutside{100, 100};

TEST_F(GuiTest, ATouchThatBeganAndEndedOnTheButtonClicksOnce) {
  makeButton(makeCanvas());
  // A click needs both ends of the touch on the button. The last case runs from one corner to the
  // opposite one, so the borders themselves count as inside.
  struct Case {
    const char* name;
    Vec2 down, up;
    int clicks;
  } cases[] = {
      {"on and on", kCentre, {700, 400}, 1},
      {"on, lifted outside", kCentre, kOutside, 0},
      {"outside, lifted on", kOutside, kCentre, 0},
      {"on the edge", {540, 310}, {740, 410}, 1},
  };
  for (const Case& c : cases) {
    probe().clicks = 0;
    touch(0, TouchPhase::Began, c.down);
    step();
    touch(0, TouchPhase::Moved, c.up);
    step();
    touch(0, TouchPhase::Ended, c.up);
    step(3);
    EXPECT_EQ(probe().clicks, c.clicks) << c.name;
  }
}

TEST_F(GuiTest, TheMouseClicksAsTouchZero) {
  makeButton(makeCanvas());
  // Injected mouse positions count y from the bottom of the 720 pixel high screen, kCentre from
  // the top. At the centre both happen to be 360.
  const Vec2 bottomLeft{kCentre.x, 720 - kCentre.y};
  input.injectMouseButton(0, true, bottomLeft);
  step();
  input.injectMouseButton(0, false, bottomLeft);
  step(2);
  EXPECT_EQ(probe().clicks, 1);
}

TEST_F(GuiTest, ButtonsThatCannotBePressedDoNothing) {
  GameObject& canvas = makeCanvas();
  Button& button = makeButton(canvas);

  // A tap and a direct press() are both refused. The count is not reset between the stages, so a
  // click let through here would also spoil the later checks.
  button.interactable = false;
  tap(kCentre);
  EXPECT_FALSE(button.press());
  EXPECT_EQ(probe().clicks, 0) << "not interactable";

  button.interactable = true;
  button.gameObject().setActive(false);
  tap(kCentre);
  EXPECT_FALSE(button.press());
  EXPECT_EQ(probe().clicks, 0) << "hidden";

  button.gameObject().setActive(true);
  canvas.setActive(false);
  tap(kCentre);
  EXPECT_EQ(probe().clicks, 0) << "canvas hidden";
  canvas.setActive(true);
  canvas.getComponent<Canvas>()->setEnabled(false);
  EXPECT_FALSE(button.press()) << "canvas disabled";

  canvas.getComponent<Canvas>()->setEnabled(true);
  EXPECT_TRUE(button.press());
  // Exactly one: the refused presses were dropped, not saved up until the button worked again.
  EXPECT_EQ(probe().clicks, 1);
}

TEST_F(GuiTest, ThePressOfTheScriptRunsEveryBindingWithItsArgument) {
  Button& button = makeButton(makeCanvas(), "Shop");
  // This adds to the binding makeButton already set up, so one press raises clicks by one and also
  // hands 7 to Value.
  button.onClick.push_back(OpBinding{&probeObject(), "GuiProbe", "Value", 7});
  int listened = 0;
  button.addListener([&] { ++listened; });
  EXPECT_TRUE(button.press());
  EXPECT_EQ(probe().clicks, 1);
  EXPECT_EQ(probe().values, std::vector<float>{7.0f});
  EXPECT_EQ(listened, 1);

  // The script finds the button through the Pressable interface of a component on the named object.
  Pressable* pressable = nullptr;
  for (const auto& c : world.find("Shop")->components()) {
    if (auto* p = dynamic_cast<Pressable*>(c.get())) pressable = p;
  }
  ASSERT_NE(pressable, nullptr);
  EXPECT_TRUE(pressable->press());
  EXPECT_EQ(probe().clicks, 2);

  // A binding whose target is gone is skipped; the others still run.
  GameObject& doomed = world.createObject("Doomed");
  doomed.addComponent<GuiProbe>();
  // The dead binding goes first, so stopping at it would leave clicks at 2. Reaching 3 shows that
  // the bindings behind it still run.
  button.onClick.insert(button.onClick.begin(), OpBinding{&doomed, "GuiProbe", "Clicked", {}});
  world.destroy(&doomed);
  step();
  EXPECT_TRUE(button.press());
  EXPECT_EQ(probe().clicks, 3);
}

TEST_F(GuiTest, TheTopmostWidgetTakesTheTouch) {
  GameObject& canvas = makeCanvas();
  Button& below = makeButton(canvas, "Below");
  Button& above = makeButton(canvas, "Above", {50, 0});  // later sibling: drawn over Below, 590..790
  // Above reports through values and Below through clicks, which tells who took the touch. An x of
  // 600 lies in both buttons, 560 only in Below.
  above.onClick = {OpBinding{&probeObject(), "GuiProbe", "Value", 2}};

  tap({600, 360});
  EXPECT_EQ(probe().clicks, 0);
  EXPECT_EQ(probe().values, std::vector<float>{2.0f});
  tap({560, 360});
  EXPECT_EQ(probe().clicks, 1) << "where only the lower one is";

  // A picture over the button blocks it, unless it lets touches through.
  GameObject& cover = makeWidget(canvas, "Cover", {0.5f, 0.5f}, {0, 0}, {1280, 720});
  Image& coverImage = cover.addComponent<Image>();
  tap({560, 360});
  EXPECT_EQ(probe().clicks, 1);
  coverImage.raycastTarget = false;
  tap({560, 360});
  EXPECT_EQ(probe().clicks, 2);

  // A canvas sorted above takes touches before one below, whatever the creation order.
  GameObject& front = makeCanvas("Front", 5);
  makeButton(front, "Front button").onClick = {OpBinding{&probeObject(), "GuiProbe", "Value", 9}};
  tap({560, 360});
  EXPECT_EQ(probe().values.back(), 9.0f);
  EXPECT_EQ(probe().clicks, 2);
  // Created last, the front canvas still loses the same tap once it is sorted at -5, so clicks
  // goes from 2 to 3.
  front.getComponent<Canvas>()->sortOrder = -5;
  tap({560, 360});
  EXPECT_EQ(probe().clicks, 3);
  (void)below;
}

TEST_F(GuiTest, ChildrenOfAButtonPressIt) {
  Button& button = makeButton(makeCanvas());
  GameObject& label = makeWidget(button.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {180, 80});
  label.addComponent<Text>().text = "PLAY";
  // The hit test finds the label, not the button, so the press has to pass from there up to the
  // parent.
  EXPECT_EQ(gui.widgetAt(kCentre), &label);
  tap(kCentre);
  EXPECT_EQ(probe().clicks, 1);
}

TEST_F(GuiTest, ButtonTintsItsImageWhileHeldAndWhenDisabled) {
  Button& button = makeButton(makeCanvas());
  Image& image = *button.getComponent<Image>();
  step();
  EXPECT_EQ(image.tint(), button.normalColor);
  touch(0, TouchPhase::Began, kCentre);
  step();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(image.tint(), button.pressedColor);
  touch(0, TouchPhase::Moved, kOutside);
  step();
  EXPECT_EQ(image.tint(), button.pressedColor) << "held, even off the button";
  touch(0, TouchPhase::Ended, kOutside);
  step();
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(image.tint(), button.normalColor);
  button.interactable = false;
  step();
  EXPECT_EQ(image.tint(), button.disabledColor);
  EXPECT_EQ(image.color, Color{}) << "the content colour stays";

  // The tint multiplies the colour in the drawn vertices.
  ASSERT_FALSE(gui.batch().vertices().empty());
  EXPECT_FLOAT_EQ(gui.batch().vertices()[0].colour.a, button.disabledColor.a);
}

TEST_F(GuiTest, TouchesOnWidgetsStillReachEveryone) {
  makeButton(makeCanvas());
  touch(0, TouchPhase::Began, kCentre);
  touch(1, TouchPhase::Began, kOutside);
  step();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  // A widget does not take a touch out of the input list. Code that wants to leave such touches
  // alone has to ask here.
  EXPECT_TRUE(gui.touchLandedOnWidget(0));
  EXPECT_FALSE(gui.touchLandedOnWidget(1));
}

TEST_F(GuiTest, DraggingAScrollViewLetsTheButtonUnderTheFingerGo) {
  GameObject& canvas = makeCanvas();
  GameObject& view = makeWidget(canvas, "View", {0.5f, 0.5f}, {0, 0}, {600, 300});
  GameObject& content = makeWidget(view, "Content", {0, 1}, {0, 0}, {1800, 300});
  ScrollRect& scroll = view.addComponent<ScrollRect>();
  scroll.content = content.getComponent<UiRect>();
  scroll.vertical = false;
  Button& button = makeButton(content, "Level 1");
  button.gameObject().getComponent<UiRect>()->anchorMin = {0, 1};
  button.gameObject().getComponent<UiRect>()->anchorMax = {0, 1};
  button.gameObject().getComponent<UiRect>()->pivot = {0, 1};  // 340..540 x 210..310
  const Vec2 onButton{440, 260};

  tap(onButton, {446, 262});  // a few pixels of wobble still click
  EXPECT_EQ(probe().clicks, 1);

  touch(0, TouchPhase::Began, onButton);
  step();
  EXPECT_TRUE(button.isPressed());
  // Moving 40 pixels starts a drag, where the 6 and 2 pixels of the tap above did not. The
  // button's press is dropped at that moment.
  touch(0, TouchPhase::Moved, {400, 260});
  step();
  EXPECT_TRUE(scroll.isDragging());
  EXPECT_FALSE(button.isPressed());
  // Coming back does not restore the press. Otherwise this touch, which begins and ends on the
  // button, would count as a click.
  touch(0, TouchPhase::Moved, onButton);
  step();
  touch(0, TouchPhase::Ended, onButton);
  step();
  EXPECT_EQ(probe().clicks, 1) << "a drag is not a click";
  EXPECT_FALSE(scroll.isDragging());
}

}  // namespace
}  // namespace sniper::test
