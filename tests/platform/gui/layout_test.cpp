// UiRect layout: anchors, stretching, pivots and offsets under canvas scaling, on two screens of the reference
// aspect and on screens of another aspect; local scale and rotation in drawing and hit tests.
#include <algorithm>
#include <cmath>

#include "gui_fixture.hpp"
#include "platform/gui/rect_mask.hpp"

namespace sniper::test {
namespace {

// Each edge is compared on its own with an absolute tolerance of a thousandth of a pixel, which
// leaves room for float rounding in the scaling. The checks don't abort the test, so one wrong
// rectangle shows all its bad edges under the same label.
void expectRect(const Rect& r, Rect want, const std::string& what) {
  EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

// Inputs are in canvas units with y pointing up, while the expected rectangle has its origin at
// the top left with y pointing down. For the moved centred row, the anchor is at (640, 360), the
// offset puts the pivot at (680, 330), and half the size back gives (630, 305).
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect at720;  // GUI pixels on 1280x720; on 1920x1080 everything is 1.5 times as large
};

// Size is the anchor span plus the size delta, so the stretched row is 1280 - 40 = 1240 wide. In
// the row with a distant pivot, (300, 200) from the bottom left is (300, 520) measured from the
// top. Pivot (1, 1) is the rectangle's top right corner, so it reaches left to 200 and down to
// 620.
const LayoutCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
    {"centred, moved up and right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 30}, {100, 50}, {630, 305, 100, 50}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 100}, {20, 20, 200, 100}},
    {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {1170, 610, 100, 100}},
    {"pivot away from the anchor", {0, 0}, {0, 0}, {1, 1}, {300, 200}, {100, 100}, {200, 520, 100, 100}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1240, 680}},
    {"bar across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 0, 1280, 60}},
    {"left half, pushed right", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {10, 0}, {0, 0}, {10, 0, 640, 720}},
};

TEST_F(GuiTest, AnchorsPivotsAndOffsetsScaleWithTheScreen) {
  GameObject& canvas = makeCanvas();
  for (const LayoutCase& c : kCases) {
    GameObject& o = world.createObject(c.name, &canvas);
    UiRect& r = o.addComponent<UiRect>();
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.position;
    r.sizeDelta = c.size;

    // No frame runs between setting the screen size and reading the rectangle, so the layout must
    // follow the current size at once. The same widget is then measured again on the larger
    // screen.
    world.setScreenSize(1280, 720);
    expectRect(r.screenRect(), c.at720, std::string(c.name) + " at 1280x720");
    world.setScreenSize(1920, 1080);
    const Rect big{c.at720.x * 1.5f, c.at720.y * 1.5f, c.at720.width * 1.5f, c.at720.height * 1.5f};
    expectRect(r.screenRect(), big, std::string(c.name) + " at 1920x1080");
  }
}

// The width ratio is 1 and the height ratio 1024/720 = 1.422. Halfway in log space is their
// geometric mean, about 1.193, where a plain average would give 1.211. The match values -3 and 7
// check clamping to 0 and 1.
TEST_F(GuiTest, MatchWidthOrHeightBlendsInLogSpace) {
  Canvas& canvas = *makeCanvas().getComponent<Canvas>();
  canvas.fitReference = false;
  world.setScreenSize(1280, 1024);  // as wide as the reference, taller
  const float tall = 1024.0f / 720.0f;
  const struct {
    float match, scale;
  } cases[] = {{0.0f, 1.0f}, {1.0f, tall}, {0.5f, std::sqrt(tall)}, {-3.0f, 1.0f}, {7.0f, tall}};
  for (const auto& c : cases) {
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scale(), c.scale, 1e-4f) << "match " << c.match;
    // Canvas height is screen height divided by scale: 1024 units at match 0 and 720 at match 1.
    EXPECT_NEAR(canvas.size().y, 1024.0f / c.scale, 1e-2f);
  }
  // A corner widget keeps its distance from its corner in canvas units.
  canvas.matchWidthOrHeight = 1.0f;
  // The widget's pivot sits on its anchor, so its right edge is 20 units in from the screen's
  // right edge and its left edge 120 units in, each multiplied by the scale.
  UiRect& corner = *makeWidget(canvas.gameObject(), "Corner", {1, 1}, {-20, -20}, {100, 40}).getComponent<UiRect>();
  expectRect(corner.screenRect(), {1280 - 120 * tall, 20 * tall, 100 * tall, 40 * tall}, "top-right corner");

  canvas.scaleWithScreenSize = false;
  canvas.scaleFactor = 2.0f;
  EXPECT_FLOAT_EQ(canvas.scale(), 2.0f);
  // A factor of 0 would collapse the canvas, so the scale falls back to 1 and leaves one
  // diagnostic.
  canvas.scaleFactor = 0.0f;
  EXPECT_FLOAT_EQ(canvas.scale(), 1.0f);
  EXPECT_EQ(diags.size(), 1u) << "a bad scale factor is reported once";
}

// By default the whole reference layout fits on any screen: a wide or a short window gets room at its sides, and
// widgets pinned to opposite edges never run into each other.
TEST_F(GuiTest, AFittedCanvasKeepsTheReferenceOnScreenAtEveryAspect) {
  // The scale is the smaller of the width and height ratios: 2560x1080 gives min(2, 1.5) = 1.5.
  // The two halves are each 360 units tall, together the full reference height, so they touch when
  // height decides. At 800x600 width decides, each half is 225 pixels tall, and a gap from 225 to
  // 375 remains.
  Canvas& canvas = *makeCanvas().getComponent<Canvas>();
  UiRect& top = *makeWidget(canvas.gameObject(), "Top", {0.5f, 1}, {0, 0}, {1280, 360}).getComponent<UiRect>();
  UiRect& bottom = *makeWidget(canvas.gameObject(), "Bottom", {0.5f, 0}, {0, 0}, {1280, 360}).getComponent<UiRect>();
  const struct {
    int w, h;
    float scale;
  } cases[] = {{1280, 720, 1}, {2560, 1080, 1.5f}, {1280, 240, 1 / 3.0f}, {800, 600, 0.625f}, {1024, 768, 0.8f}};
  for (const auto& c : cases) {
    world.setScreenSize(c.w, c.h);
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_NEAR(canvas.scale(), c.scale, 1e-4f) << size;
    const Rect t = top.screenRect(), b = bottom.screenRect();
    EXPECT_GE(t.x, -1e-3f) << size;
    EXPECT_LE(t.xMax(), c.w + 1e-3f) << size;
    EXPECT_LE(t.yMax(), b.y + 1e-3f) << size << ": the top and bottom halves meet at most";
    EXPECT_LE(b.yMax(), c.h + 1e-3f) << size;
  }
}

TEST_F(GuiTest, NestedRectsAndPlainObjectsFollowTheirParents) {
  GameObject& canvas = makeCanvas();
  // A 400x200 panel at the top-left corner, 10 in.
  GameObject& panel = makeWidget(canvas, "Panel", {0, 1}, {10, -10}, {400, 200});
  GameObject& group = world.createObject("Group", &panel);  // no UiRect: fills the panel
  GameObject& inset = world.createObject("Inset", &group);
  UiRect& r = inset.addComponent<UiRect>();
  // The anchors cover the lower half of the group, as y points up. At scale 2 that is 800x200
  // pixels starting at y 220. The size delta of -20 units removes 40 pixels per axis, 20 from each
  // side, which leaves 760x160 at (40, 240).
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0.5f};
  r.sizeDelta = {-20, -20};
  world.setScreenSize(2560, 1440);
  expectRect(panel.getComponent<UiRect>()->screenRect(), {20, 20, 800, 400}, "panel");
  expectRect(r.screenRect(), {40, 240, 760, 160}, "lower half of the panel, 10 in");
  ASSERT_TRUE(resolveUiNode(group));
  expectRect(resolveUiNode(group)->layoutRect(), {20, 20, 800, 400}, "plain object");

  // With no canvas above it, the anchors resolve against the whole screen.
  UiRect& loose = world.createObject("No canvas").addComponent<UiRect>();
  loose.anchorMin = {0, 0};
  loose.anchorMax = {1, 1};
  loose.sizeDelta = {0, 0};
  expectRect(loose.screenRect(), {0, 0, 2560, 1440}, "a rect with no canvas fills the screen");
}

TEST_F(GuiTest, LocalScaleAndRotationTurnAboutThePivotInDrawingAndHitTests) {
  GameObject& canvas = makeCanvas();
  GameObject& bar = makeWidget(canvas, "Bar", {0.5f, 0.5f}, {0, 0}, {200, 40});  // 540..740 x 340..380
  UiRect& rect = *bar.getComponent<UiRect>();
  // These two points trade places after the quarter turn: the first lies near the right end of the
  // flat bar, the second above it.
  EXPECT_TRUE(rect.containsScreenPoint({700, 360}));
  EXPECT_FALSE(rect.containsScreenPoint({640, 300}));

  // Anchored by its own right edge, this widget covers 720..740 x 350..370 before the turn. The
  // turn carries the bar's right end from (740, 360) to (640, 260).
  GameObject& rightEnd = makeWidget(bar, "Right end", {1, 0.5f}, {0, 0}, {20, 20});
  bar.transform().setLocalEulerAngles({0, 0, 90});  // a quarter turn: 40 wide, 200 tall about the centre
  auto node = rect.node();
  ASSERT_TRUE(node);
  expectRect(node->screenBounds(), {620, 260, 40, 200}, "turned bounds");
  expectRect(rect.screenRect(), {540, 340, 200, 40}, "the layout rectangle does not turn");
  EXPECT_TRUE(rect.containsScreenPoint({640, 300}));
  EXPECT_FALSE(rect.containsScreenPoint({700, 360}));
  // Positive z turns counter-clockwise on screen: the right end goes to the top.
  expectRect(resolveUiNode(rightEnd)->screenBounds(), {630, 260, 20, 20}, "right end after the turn");

  rightEnd.addComponent<Image>();
  step();
  // The start value lies far below any screen edge, so an empty batch fails the check. Without the
  // turn the topmost vertex would be at 350.
  float top = 1e9f;
  for (const auto& v : gui.batch().vertices()) top = std::min(top, v.position.y);
  EXPECT_NEAR(top, 260.0f, 1e-3f) << "the drawn quad turns too";

  bar.transform().setLocalEulerAngles({0, 0, 0});
  bar.transform().setLocalScale({2, 2, 1});
  // The node is resolved again because the earlier one was taken while the bar was turned.
  node = rect.node();
  expectRect(node->screenBounds(), {440, 320, 400, 80}, "doubled about the centre");
  // x 820 lies past the unscaled right edge at 740 and inside the doubled one at 840.
  EXPECT_TRUE(rect.containsScreenPoint({820, 360}));

  // Children scale with their parent.
  GameObject& child = makeWidget(bar, "Child", {0, 0.5f}, {0, 0}, {20, 20});  // at the bar's left end
  expectRect(resolveUiNode(child)->screenBounds(), {440, 340, 40, 40}, "child of a doubled parent");
}

TEST_F(GuiTest, RectMaskClipsDrawingAndTouches) {
  GameObject& canvas = makeCanvas();
  GameObject& view = makeWidget(canvas, "View", {0.5f, 0.5f}, {0, 0}, {200, 200});  // 540..740 x 260..460
  view.addComponent<RectMask>();
  // The picture spans 340..940, well past the view on both sides. The point at x 400 is therefore
  // on the picture, and only the mask can reject it.
  GameObject& wide = makeWidget(view, "Wide", {0.5f, 0.5f}, {0, 0}, {600, 50});
  wide.addComponent<Image>();
  EXPECT_EQ(gui.widgetAt({560, 360}), &wide);
  EXPECT_EQ(gui.widgetAt({400, 360}), nullptr) << "outside the mask";
  step();
  // A fatal check, since taking the last command of an empty list would be undefined.
  ASSERT_FALSE(gui.batch().commands().empty());
  const auto& clip = gui.batch().commands().back().clip;
  EXPECT_FLOAT_EQ(clip.x, 540);
  EXPECT_FLOAT_EQ(clip.width, 200);
}

}  // namespace
}  // namespace sniper::test
