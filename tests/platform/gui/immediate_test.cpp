// The immediate-mode pass: drawing records once per frame, tint and matrix (rotation about a pivot), labels and
// buttons, the order against canvases, and which batch the window gets.
#include <algorithm>
#include <functional>

#include "gui_fixture.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/screen.hpp"
#include "platform/gui/text.hpp"
#include "platform/render/procedural_textures.hpp"

namespace sniper::test {
namespace {

// Runs a function in every onGUI call (both passes) and, when given, in update.
class Drawer : public Component {
 public:
  // The tests' lambdas capture local variables by reference, so the world must not step after
  // those are gone.
  std::function<void()> gui;
  // This runs outside the GUI passes, which lets a test try to draw where drawing is not allowed.
  std::function<void()> everyFrame;
  void update() override {
    if (everyFrame) everyFrame();
  }
  void onGUI() override {
    if (gui) gui();
  }
};

// Asking again with the same name has to give an equal reference, since the draw order test
// compares textures that way.
TextureRef crosshair() { return render::proceduralTexture("crosshair"); }

class ImmediateTest : public GuiTest {
 protected:
  // The world owns the component. The object's fixed name lets a test find and destroy it before
  // adding another drawer.
  Drawer& drawer(std::function<void()> fn) {
    Drawer& d = world.createObject("Drawer").addComponent<Drawer>();
    d.gui = std::move(fn);
    return d;
  }
  // The positions come in draw order, six for each quad, from the last completed batch.
  std::vector<Vec2> positions() const {
    std::vector<Vec2> out;
    for (const auto& v : gui.batch().vertices()) out.push_back(v.position);
    return out;
  }
};

TEST_F(ImmediateTest, DrawingRecordsOnceAFrameInThePaintPass) {
  int calls = 0;
  drawer([&] {
    ++calls;
    Gui::drawTexture({10, 10, 64, 64}, crosshair());
  });
  step();
  EXPECT_EQ(calls, 2) << "onGUI runs in both passes";
  // A quad is two triangles, so it takes six vertices.
  EXPECT_EQ(gui.batch().vertices().size(), 6u) << "one quad, not two";
  step(3);
  EXPECT_EQ(gui.batch().vertices().size(), 6u) << "a fresh batch every frame";

  // What the layout pass draws is dropped.
  Drawer& layoutOnly = drawer([&] {
    if (world.guiPass() == GuiPass::Layout) Gui::drawTexture({100, 100, 64, 64}, crosshair());
  });
  step();
  // These six belong to the first drawer, which still paints its one quad.
  EXPECT_EQ(gui.batch().vertices().size(), 6u);
  layoutOnly.setEnabled(false);

  // Outside onGUI nothing is drawn, and that is said once.
  Drawer& stray = world.createObject("Stray").addComponent<Drawer>();
  // update runs before any GUI pass has begun, so this draw has nowhere to go.
  stray.everyFrame = [] { Gui::drawTexture({0, 0, 8, 8}, crosshair()); };
  step(3);
  EXPECT_EQ(gui.batch().vertices().size(), 6u);
  // Three frames made three stray draws but only one message. The fixture's sink puts the tag in
  // front, hence the prefix.
  EXPECT_EQ(std::count_if(diags.begin(), diags.end(), [](const std::string& d) { return d.starts_with("GUI:"); }), 1);
}

TEST_F(ImmediateTest, RotationAboutAPivotTurnsTheQuadsCornersClockwise) {
  drawer([] {
    // With y pointing down, a clockwise quarter turn takes an offset (x, y) to (-y, x). The far
    // corner (150, 120) is (50, 20) from the pivot, becomes (-20, 50) and lands on (80, 150).
    Gui::rotateAroundPivot(90.0f, {100, 100});
    Gui::drawTexture({100, 100, 50, 20}, crosshair());
    Gui::resetMatrix();
    Gui::drawTexture({300, 300, 10, 10}, crosshair());
  });
  step();
  const std::vector<Vec2> got = positions();
  ASSERT_EQ(got.size(), 12u);
  const Vec2 turned[] = {{100, 100}, {100, 150}, {80, 150}, {80, 100}};  // x runs down the screen, y to the left
  // The six vertices share four corners, so the check goes both ways: here each vertex must be one
  // of the corners, and below each corner must be used. One way alone would accept a quad folded
  // onto fewer corners.
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(
        std::any_of(std::begin(turned), std::end(turned), [&](Vec2 c) { return glm::length(c - got[i]) < 1e-3f; }))
        << got[i].x << ", " << got[i].y;
  }
  for (const Vec2& c : turned) {
    EXPECT_TRUE(std::any_of(got.begin(), got.begin() + 6, [&](Vec2 p) { return glm::length(c - p) < 1e-3f; }));
  }
  for (size_t i = 6; i < 12; ++i) {
    EXPECT_TRUE(got[i].x >= 300 && got[i].x <= 310 && got[i].y >= 300 && got[i].y <= 310) << "after the reset";
  }

  // Rotations stack on the matrix; two quarter turns make a half turn.
  world.destroy(world.find("Drawer"));
  drawer([] {
    Gui::rotateAroundPivot(45.0f, {0, 0});
    Gui::rotateAroundPivot(135.0f, {0, 0});
    Gui::drawTexture({10, 10, 10, 10}, crosshair());
  });
  step(2);
  // The half turn about the origin takes the square from 10 to 20 on both axes to -20 to -10.
  for (const Vec2& p : positions()) EXPECT_TRUE(p.x <= -10 + 1e-3f && p.y <= -10 + 1e-3f) << p.x << ", " << p.y;
}

TEST_F(ImmediateTest, TintAndMatrixStartEveryPassClean) {
  std::vector<Color> tintSeen;
  drawer([&] {
    // Two passes in each of two frames give four samples. All must be the default colour, although
    // each call before the last one left a red tint behind.
    tintSeen.push_back(Gui::color());
    Gui::drawTexture({0, 0, 16, 16}, crosshair());  // drawn first, before this component turns and tints
    Gui::setColor({1, 0, 0, 0.5f});
    Gui::rotateAroundPivot(30.0f, {8, 8});
    Gui::drawTexture({0, 0, 16, 16}, crosshair());
  });
  step(2);
  for (const Color& c : tintSeen) EXPECT_EQ(c, Color{});
  const auto& v = gui.batch().vertices();
  ASSERT_EQ(v.size(), 12u);
  // The first quad was drawn before the tint was set, and a later change must not reach back to
  // it.
  EXPECT_EQ(v[0].colour, glm::vec4(1.0f));
  EXPECT_EQ(v[0].position, glm::vec2(0, 0));
  // Index 6 is where the second quad begins, at the same corner as index 0.
  EXPECT_EQ(v[6].colour, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_NE(v[6].position, glm::vec2(0, 0)) << "turned";
}

TEST(FitAspectTest, TheLargestRectangleOfThatShapeCentredInTheArea) {
  struct Case {
    Rect area;
    // Width over height. A shape of 2 in the unit square gets the full width and half the height,
    // and the spare half is split above and below, so y is 0.25.
    float aspect;
    Rect fitted;
  } cases[] = {
      {{0, 0, 200, 100}, 1, {50, 0, 100, 100}},       // wide area: full height, centred across
      {{10, 20, 100, 200}, 1, {10, 70, 100, 100}},    // tall area: full width, centred down
      {{0, 0, 160, 90}, 16.0f / 9, {0, 0, 160, 90}},  // the same shape fills it
      {{0, 0, 1, 1}, 2, {0, 0.25f, 1, 0.5f}},         // the crop of a 2:1 rectangle, in texture coordinates
      {{5, 5, 100, 0}, 1, {5, 5, 100, 0}},            // no size: unchanged
      {{0, 0, 100, 50}, 0, {0, 0, 100, 50}},          // no shape: unchanged
  };
  for (const auto& c : cases) {
    const Rect r = fitAspect(c.area, c.aspect);
    EXPECT_FLOAT_EQ(r.x, c.fitted.x);
    EXPECT_FLOAT_EQ(r.y, c.fitted.y);
    EXPECT_FLOAT_EQ(r.width, c.fitted.width);
    EXPECT_FLOAT_EQ(r.height, c.fitted.height);
  }
}

TEST_F(ImmediateTest, ScaleModesFitOrCropTheTextureAboutTheCentre) {
  // The drawer captures this by reference, so setting it between steps changes how the same drawer
  // draws.
  ScaleMode mode = ScaleMode::StretchToFill;
  drawer([&] { Gui::drawTexture({100, 100, 200, 100}, crosshair(), mode); });  // a square texture, a 2:1 place
  struct Bounds {
    // The limits start inside out so that the first vertex replaces both. With an empty batch they
    // stay that way and the checks fail.
    Vec2 lo{1e9f}, hi{-1e9f};
  };
  const auto bounds = [&](bool uv) {
    Bounds b;
    for (const auto& v : gui.batch().vertices()) {
      b.lo = glm::min(b.lo, uv ? v.uv : v.position);
      b.hi = glm::max(b.hi, uv ? v.uv : v.position);
    }
    return b;
  };
  mode = ScaleMode::ScaleToFit;
  world.step(1.0f / 60);
  // The square can be at most 100 high, so it is 100 wide in a place of 200, with 50 left free on
  // each side: x runs from 150 to 250.
  EXPECT_EQ(bounds(false).lo, Vec2(150, 100));
  EXPECT_EQ(bounds(false).hi, Vec2(250, 200));
  mode = ScaleMode::ScaleAndCrop;
  world.step(1.0f / 60);
  // Cropping fills the whole place, and the texture coordinates below show what was cut off.
  EXPECT_EQ(bounds(false).lo, Vec2(100, 100));
  EXPECT_EQ(bounds(false).hi, Vec2(300, 200));
  // A 2:1 piece of a square texture is its full width by half its height, taken from the middle:
  // 0.25 to 0.75.
  EXPECT_NEAR(bounds(true).lo.y, 0.25f, 1e-6f);
  EXPECT_NEAR(bounds(true).hi.y, 0.75f, 1e-6f);
  EXPECT_NEAR(bounds(true).hi.x - bounds(true).lo.x, 1.0f, 1e-6f);
}

TEST_F(ImmediateTest, LabelsAndBoxesPutTheirTextInTheBatch) {
  // Glyphs need a font from the machine, so without one the test is skipped instead of failing.
  if (!render::Font::defaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
  drawer([] { Gui::label({10, 10, 300, 40}, "Swipe Left"); });
  step();
  ASSERT_GT(gui.batch().vertices().size(), 0u);
  // Text is built from quads as well, so the vertex count must divide by six.
  EXPECT_EQ(gui.batch().vertices().size() % 6, 0u);
  EXPECT_NE(gui.batch().commands().front().texture, nullptr) << "glyphs come from a font page";

  world.destroy(world.find("Drawer"));
  drawer([] { Gui::box({20, 20, 300, 170}, "Preset 2"); });
  step(2);
  const auto& cmds = gui.batch().commands();
  ASSERT_GE(cmds.size(), 2u);
  EXPECT_EQ(cmds.front().texture, nullptr) << "the box's panel is a plain fill under the text";

  // Text can be measured outside onGUI, with no pass running.
  EXPECT_GT(Gui::textSize("Swipe Left").x, 0.0f);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
}

TEST_F(ImmediateTest, ButtonReportsAClickOnceInTheLayoutPass) {
  int clicks = 0;
  std::vector<GuiPass> passes;
  drawer([&] {
    // The call runs in both passes, but a click may be reported in one of them only, or each press
    // would act twice. The pass is noted to show which one it was.
    if (Gui::button({100, 100, 200, 80}, "FIRE")) {
      ++clicks;
      passes.push_back(world.guiPass());
    }
  });
  // A tap is two steps, one for the touch and one for the lift.
  tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(passes, std::vector<GuiPass>{GuiPass::Layout});
  EXPECT_FALSE(gui.batch().empty()) << "and it is drawn";

  // The first of these begins on the button and lifts off it, the second the other way round.
  tap({150, 150}, {600, 600});
  tap({600, 600}, {150, 150});
  EXPECT_EQ(clicks, 1) << "a touch must begin and end on it";
}

TEST_F(ImmediateTest, CanvasesDrawUnderTheImmediatePassUnlessMarkedOver) {
  GameObject& hud = makeCanvas("HUD", 10);
  GameObject& panel = makeWidget(hud, "Panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
  panel.addComponent<Image>().texture = render::proceduralTexture("panel");
  makeWidget(panel, "Coin", {0.5f, 0.5f}, {0, 0}, {20, 20}).addComponent<Image>().texture =
      render::proceduralTexture("icon_coin");
  GameObject& hidden = makeWidget(hud, "Hidden", {0.5f, 0.5f}, {0, 0}, {20, 20});
  hidden.addComponent<Image>();
  hidden.setActive(false);
  // By its sort order of -10 this canvas would come first of all, so its place at the end can only
  // come from the flag set below.
  GameObject& pause = makeCanvas("Pause", -10);
  pause.getComponent<Canvas>()->overImmediate = true;
  makeWidget(pause, "Blood", {0.5f, 0.5f}, {0, 0}, {100, 100}).addComponent<Image>().texture =
      render::proceduralTexture("blood_overlay");
  GameObject& back = makeCanvas("Back", 0);  // sorted under the HUD
  makeWidget(back, "Lock", {0.5f, 0.5f}, {0, 0}, {100, 100}).addComponent<Image>().texture =
      render::proceduralTexture("lock_ring");
  drawer([] { Gui::drawTexture({0, 0, 32, 32}, crosshair()); });
  step();
  std::vector<TextureRef> order;
  // Each visible widget has a texture of its own, so the list of textures tells which was drawn
  // when.
  for (const auto& c : gui.batch().commands()) order.push_back(c.texture);
  // Across canvases by sort order, inside one in hierarchy order with children over their parent; hidden objects
  // draw nothing.
  EXPECT_EQ(order, (std::vector<TextureRef>{render::proceduralTexture("lock_ring"), render::proceduralTexture("panel"),
                                            render::proceduralTexture("icon_coin"), crosshair(),
                                            render::proceduralTexture("blood_overlay")}));
}

TEST_F(ImmediateTest, TheWindowGetsTheLastCompletedBatch) {
  // No batch here can have 99 vertices, so the value also shows whether the callback ran.
  size_t seenMidFrame = 99;
  int frame = 0;
  drawer([&] {
    if (world.guiPass() != GuiPass::Repaint) return;
    seenMidFrame = gui.batch().vertices().size();
    // The first frame draws one quad and the second two, so the old batch with 6 vertices and the
    // new one with 12 cannot be mistaken for each other.
    for (int i = 0; i <= frame; ++i) Gui::drawTexture({0, 0, 8, 8}, crosshair());
    ++frame;
  });
  EXPECT_TRUE(gui.batch().empty()) << "before the first frame";
  step();
  EXPECT_EQ(gui.batch().vertices().size(), 6u);
  step();
  EXPECT_EQ(seenMidFrame, 6u) << "while a frame paints, the previous frame's batch stays whole";
  EXPECT_EQ(gui.batch().vertices().size(), 12u);
  EXPECT_EQ(gui.batch().screenSize(), glm::vec2(1280, 720));
}

// A headless run records no batch, except for a frame a screenshot may show; the frame plays the same either way.
TEST_F(ImmediateTest, AnUnrecordedPaintPassDrawsNothingButPlaysTheSame) {
  int paints = 0;
  drawer([&] {
    if (world.guiPass() == GuiPass::Repaint) ++paints;
    Gui::drawTexture({0, 0, 8, 8}, crosshair());
    // This runs in both passes, yet the list checked below must hold the control once.
    gui.markControl({0, 0, 8, 8});
  });
  Button& button = makeButton(makeCanvas());
  gui.setRecordsBatch(false);
  step();
  EXPECT_TRUE(gui.batch().empty());
  EXPECT_EQ(paints, 1) << "the components still have their paint pass";
  EXPECT_EQ(gui.controls().size(), 1u) << "and what keeps clear of the controls still knows them";
  // The button's look is worked out during the paint pass, so skipping that pass whenever nothing
  // is recorded would leave the old tint on the image.
  button.interactable = false;
  step();
  EXPECT_EQ(button.gameObject().getComponent<Image>()->tint(), button.disabledColor)
      << "widgets still bring their looks up to date";
  // The request has to come before the step it is meant for, and it is used up by that one frame.
  gui.keepNextBatch();
  step();
  EXPECT_EQ(gui.batch().vertices().size(), 12u) << "the button's image and the immediate quad";
  step();
  EXPECT_TRUE(gui.batch().empty()) << "for that one frame";
  // Recording is still off here, so it is the quit request alone that makes the next frame record.
  world.requestQuit();
  step();
  EXPECT_FALSE(gui.batch().empty()) << "a frame that asks to quit may be the last one shown";
}

TEST_F(ImmediateTest, TextWidgetsScaleTheirFontWithTheCanvas) {
  if (!render::Font::defaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Text& text = makeWidget(makeCanvas(), "Score", {0.5f, 0.5f}, {0, 0}, {400, 100}).addComponent<Text>();
  text.text = "MISSION FAILED";
  text.fontSize = 20;
  text.alignment = TextAnchor::MiddleCenter;
  step();
  ASSERT_FALSE(gui.batch().empty());
  // This measures all vertices in the batch from top to bottom, which works because the text is
  // the only thing drawn.
  auto height = [&] {
    float top = 1e9f, bottom = -1e9f;
    for (const auto& v : gui.batch().vertices()) {
      top = std::min(top, v.position.y);
      bottom = std::max(bottom, v.position.y);
    }
    return bottom - top;
  };
  // The height has to be taken before the resize, since the function reads whichever batch is
  // current.
  const float small = height();
  EXPECT_EQ(text.pixelSizeFor(1.0f), 20);
  world.setScreenSize(2560, 1440);
  step();
  // Doubling both sides of the screen doubles the canvas scale, and the text with it. The
  // tolerance allows for glyphs that do not grow by exactly the same factor.
  EXPECT_NEAR(height() / small, 2.0f, 0.15f);
}

}  // namespace
}  // namespace sniper::test
