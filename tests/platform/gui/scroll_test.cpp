// Scroll views: normalized position, dragging, rubber band and spring-back, inertia and clamping, all running on
// real time while the game's time scale is 0.
#include <cmath>

#include "gui_fixture.hpp"
#include "platform/gui/scroll_rect.hpp"

namespace sniper::test {
namespace {

class ScrollTest : public GuiTest {
 protected:
  // A 400x300 viewport centred on the screen (440..840 x 210..510) over content 1200 wide, scrolling sideways.
  ScrollTest() {
    GameObject& view = makeWidget(makeCanvas(), "View", {0.5f, 0.5f}, {0, 0}, {400, 300});
    content = makeWidget(view, "Content", {0, 1}, {0, 0}, {1200, 300}).getComponent<UiRect>();
    scroll = &view.addComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    world.setTimeScale(0.0f);
  }
  float x() const { return content->anchoredPosition.x; }
  // Lands a finger, moves it past the drag threshold, then by `dx` more over `frames` frames (GUI pixels).
  void dragBy(float dx, int frames, bool lift = true) {
    Vec2 at{world.screenWidth() * 0.5f, world.screenHeight() * 0.5f};  // the viewport's centre
    touch(0, TouchPhase::Began, at);
    step();
    at.x += dx > 0 ? 20.0f : -20.0f;
    touch(0, TouchPhase::Moved, at);
    step();
    for (int i = 0; i < frames; ++i) {
      at.x += dx / static_cast<float>(frames);
      touch(0, TouchPhase::Moved, at);
      step();
    }
    if (lift) {
      touch(0, TouchPhase::Ended, at);
      step();
    }
  }

  UiRect* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionMovesTheContentAcrossTheViewport) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.0f);
  scroll->setHorizontalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(x(), -800.0f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f);
  scroll->setNormalizedPosition({0.25f, 0.0f});
  EXPECT_FLOAT_EQ(x(), -200.0f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
  // Content no taller than the viewport reads 0 on that axis.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

  // The canvas scale does not change the normalized position.
  world.setScreenSize(1920, 1080);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollTest, DraggingMovesTheContentWithTheFingerWhilePaused) {
  scroll->inertia = false;
  dragBy(-300.0f, 10);
  EXPECT_NEAR(x(), -300.0f, 1e-3f) << "canvas units equal pixels at 1280x720";
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 800.0f, 1e-4f);
  step(30);
  EXPECT_NEAR(x(), -300.0f, 1e-3f) << "without inertia it stays where it was let go";

  world.setScreenSize(2560, 1440);  // twice the pixels per canvas unit
  dragBy(-200.0f, 4);
  EXPECT_NEAR(x(), -400.0f, 1e-3f);
}

TEST_F(ScrollTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
  dragBy(200.0f, 5, false);  // pulling the content right, past its left edge
  const float pulled = x();
  EXPECT_GT(pulled, 0.0f);
  EXPECT_LT(pulled, 200.0f) << "the rubber band gives less than the finger moved";
  touch(0, TouchPhase::Ended, {860, 360});
  step(6);
  EXPECT_GT(x(), 0.0f);
  EXPECT_LT(x(), pulled);
  step(60);  // one real second; game time stands still
  EXPECT_NEAR(x(), 0.0f, 0.5f);
  EXPECT_EQ(world.time().time, 0.0);
}

TEST_F(ScrollTest, InertiaCarriesTheContentOnAndSlowsDown) {
  dragBy(-200.0f, 4);  // a quick flick left
  const float released = x();
  const float speed = std::abs(scroll->velocity().x);
  EXPECT_GT(speed, 100.0f);
  step(10);
  const float later = x();
  EXPECT_LT(later, released) << "it glides on";
  EXPECT_LT(std::abs(scroll->velocity().x), speed) << "and slows down";
  step(600);
  EXPECT_EQ(scroll->velocity(), Vec2(0.0f)) << "until it stops";
  EXPECT_GE(x(), -800.0f - 0.5f) << "inside the edges";

  // A finger landing on a gliding view stops it.
  scroll->setNormalizedPosition({0.5f, 0});
  scroll->setVelocity({-500, 0});
  touch(0, TouchPhase::Began, {640, 360});
  step();
  EXPECT_EQ(scroll->velocity(), Vec2(0.0f));
}

TEST_F(ScrollTest, ClampedContentStopsAtTheEdges) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  dragBy(200.0f, 5);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  dragBy(-2000.0f, 5);
  step(60);
  EXPECT_NEAR(x(), -800.0f, 1e-3f);

  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  dragBy(-100.0f, 2);
  EXPECT_NEAR(x(), -900.0f, 1e-3f);
}

TEST_F(ScrollTest, DragEventsCallTheirBindings) {
  scroll->onBeginDrag.push_back(OpBinding{&probeObject(), "GuiProbe", "Value", 1});
  scroll->onEndDrag.push_back(OpBinding{&probeObject(), "GuiProbe", "Value", 3});
  scroll->onDrag.push_back(OpBinding{&probeObject(), "GuiProbe", "Clicked", {}});
  dragBy(-100.0f, 4);
  ASSERT_EQ(probe().values.size(), 2u);
  EXPECT_EQ(probe().values.front(), 1.0f);
  EXPECT_EQ(probe().values.back(), 3.0f);
  EXPECT_EQ(probe().clicks, 5) << "one per move of a dragging finger";
}

}  // namespace
}  // namespace sniper::test
