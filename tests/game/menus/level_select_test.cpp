// The level select's pages: snap points, stepping and wrapping at the ends, snapping after a drag, item scaling,
// opening on the newest level's page; and the newest-level marker.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/menus/newest_level_page.hpp"
#include "game/menus/scroll_rect_snap.hpp"
#include "game/menus/unlocking.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/gui/scroll_rect.hpp"
#include "platform/gui/ui_rect.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

constexpr float kFrame = 1.0f / 60;

// A 1000x400 viewport over content as wide as `pages` viewports, scrolling sideways, with a snapper that starts
// in the first frame.
class PagesTest : public ::testing::Test {
 protected:
  void build(int pages, bool scaling = false, int items = 0) {
    world = std::make_unique<World>();
    world->addSystem(std::make_unique<Input>());
    GuiSystem::install(*world);
    GameObject& canvas = world->createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& view = widget(canvas, "View", {0, 0}, {1000, 400});
    content =
        widget(view, "Content", {0, 0}, {1000.0f * static_cast<float>(std::max(pages, 1)), 400}).getComponent<UiRect>();
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    scroll = &view.addComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    snap = &view.addComponent<ScrollRectSnap>();
    snap->screens = pages;
    snap->snapInV = false;
    snap->enableScaling = scaling;
    for (int i = 0; i < items; ++i) {
      snap->items.emplace_back(
          widget(content->gameObject(), "Item" + std::to_string(i), {0, 0}, {100, 100}).getComponent<UiRect>());
    }
    step();
  }
  GameObject& widget(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& o = world->createObject(name, &parent);
    auto& r = o.addComponent<UiRect>();
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->step(kFrame);
  }
  // Frames until the glide stops (at most 300).
  int glide() {
    int frames = 0;
    while (snap->movingH() && frames < 300) {
      step();
      ++frames;
    }
    return frames;
  }
  float x() const { return scroll->horizontalNormalizedPosition(); }

  std::unique_ptr<World> world;
  UiRect* content = nullptr;
  ScrollRect* scroll = nullptr;
  ScrollRectSnap* snap = nullptr;
};

TEST_F(PagesTest, SnapPointsSpreadOverThePagesWithAtLeastTwo) {
  struct Case {
    int screens;
    std::vector<float> points;
  } cases[] = {{0, {0, 1}}, {1, {0, 1}}, {2, {0, 1}}, {3, {0, 0.5f, 1}}, {4, {0, 1.0f / 3, 2.0f / 3, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screens);
    build(c.screens);
    ASSERT_EQ(snap->snapPoints().size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) EXPECT_NEAR(snap->snapPoints()[i], c.points[i], 1e-6f);
    EXPECT_FALSE(scroll->inertia);
    EXPECT_FALSE(snap->movingH());  // without scaling nothing moves at start
    EXPECT_FLOAT_EQ(x(), 0.0f);
  }
}

TEST_F(PagesTest, NextAndPreviousStepAPageAndWrapFasterAtTheEnds) {
  build(3);
  snap->NextItem();
  const int stepFrames = glide();
  EXPECT_FLOAT_EQ(x(), 0.5f);
  snap->NextItem();
  glide();
  EXPECT_FLOAT_EQ(x(), 1.0f);
  snap->NextItem();  // past the last page: back to the first
  EXPECT_FLOAT_EQ(snap->horizontalTarget(), 0.0f);
  const int wrapFrames = glide();
  EXPECT_FLOAT_EQ(x(), 0.0f);
  EXPECT_LT(wrapFrames, stepFrames);  // twice the distance, five times the speed
  snap->PreviousItem();               // before the first: to the last
  EXPECT_FLOAT_EQ(snap->horizontalTarget(), 1.0f);
  glide();
  EXPECT_FLOAT_EQ(x(), 1.0f);
  snap->PreviousItem();
  glide();
  EXPECT_FLOAT_EQ(x(), 0.5f);
  EXPECT_GT(stepFrames, 5);  // a glide, not a jump
  EXPECT_LT(stepFrames, 120);
}

TEST_F(PagesTest, ADragStopsTheGlideAndLettingGoSnapsToTheNearestPage) {
  build(3);
  snap->NextItem();
  step(3);
  snap->OnDrag();
  const float held = x();
  step(10);
  EXPECT_FLOAT_EQ(x(), held);
  struct Case {
    float at, snapsTo;
  } cases[] = {{0.2f, 0}, {0.3f, 0.5f}, {0.25f, 0}, {0.8f, 1}, {0.7f, 0.5f}};  // a tie goes to the first page
  for (const Case& c : cases) {
    scroll->setHorizontalNormalizedPosition(c.at);
    snap->DragEnd();
    glide();
    EXPECT_NEAR(x(), c.snapsTo, 1e-5f) << c.at;
  }
}

TEST_F(PagesTest, ScalingStartsOnTheLastPageAndGrowsTheChosenItem) {
  build(2, true, 3);
  EXPECT_FLOAT_EQ(snap->horizontalTarget(), 1.0f);  // the start steps back from the first page, wrapping
  glide();
  EXPECT_FLOAT_EQ(x(), 1.0f);
  step(30);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(snap->items[static_cast<size_t>(i)]->transform().localScale().x, i == 1 ? 1.2f : 0.5f, 1e-3f) << i;
  }
}

TEST_F(PagesTest, TheLevelSelectOpensOnTheNewestLevelsPage) {
  struct Case {
    int redCircle;
    float position;
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 1}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redCircle);
    build(2);
    world->prefs().setInt(saved::kRedCircle, c.redCircle);
    GameObject& panel = world->createObject("Level Selection");
    panel.setActive(false);
    panel.addComponent<NewestLevelPage>().scroller = snap;
    panel.setActive(true);
    EXPECT_FLOAT_EQ(x(), c.position);
    EXPECT_FALSE(snap->movingH());
    snap->PreviousItem();  // paging goes on from there
    EXPECT_FLOAT_EQ(snap->horizontalTarget(), c.position == 0 ? 1.0f : 0.0f);
  }
}

TEST(UnlockingTest, TheMarkerSitsOnTheNewestLevelAndIsGoneWhenAllAreDone) {
  for (int redCircle : {0, 1, 19, 20}) {
    SCOPED_TRACE(redCircle);
    World world;
    world.prefs().setInt(saved::kRedCircle, redCircle);
    GameObject& panel = world.createObject("Level Selection");
    panel.setActive(false);
    auto& marker = panel.addComponent<unlocking>();
    for (int i = 0; i < 20; ++i) marker.RedBox.emplace_back(&world.createObject("Red " + std::to_string(i), &panel));
    panel.setActive(true);  // showing the panel sets the marker
    for (int i = 0; i < 20; ++i) EXPECT_EQ(marker.RedBox[static_cast<size_t>(i)]->activeSelf(), i == redCircle) << i;
  }
}

}  // namespace
}  // namespace sniper
