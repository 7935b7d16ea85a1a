// Slider values (clamping, whole numbers, notifications, parts, dragging) and image fill amounts.
#include <cmath>
#include <limits>

#include "gui_fixture.hpp"
#include "platform/gui/slider.hpp"

namespace sniper::test {
namespace {

class SliderTest : public GuiTest {
 protected:
  SliderTest() {
    // A self-drawn slider 400x40 centred on the screen: 440..840 x 340..380.
    slider = &makeWidget(makeCanvas(), "Slider", {0.5f, 0.5f}, {0, 0}, {400, 40}).addComponent<Slider>();
  }
  Slider* slider = nullptr;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedOnEverySet) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    bool whole;
    float set, want;
  } cases[] = {
      {false, -5.0f, 0.0f}, {false, 15.0f, 10.0f}, {false, 3.3f, 3.3f},  {false, nan, 0.0f},
      {true, 3.4f, 3.0f},   {true, 3.6f, 4.0f},    {true, 12.0f, 10.0f}, {true, -0.4f, 0.0f},
  };
  slider->maxValue = 10.0f;
  for (const auto& c : cases) {
    slider->wholeNumbers = c.whole;
    slider->setValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.want) << "set " << c.set << (c.whole ? " (whole numbers)" : "");
  }
  // A range changed later applies to the value read, and so does a value content set outside it.
  slider->wholeNumbers = false;
  slider->setValue(8.0f);
  slider->maxValue = 5.0f;
  EXPECT_FLOAT_EQ(slider->value(), 5.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
  slider->minValue = slider->maxValue = 2.0f;
  EXPECT_FLOAT_EQ(slider->value(), 2.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f) << "an empty range";
}

TEST_F(SliderTest, ChangesCallTheBindingsWithTheValue) {
  slider->maxValue = 4.0f;
  slider->onValueChanged.push_back(OpBinding{&probeObject(), "GuiProbe", "Value", {}});
  slider->onValueChanged.push_back(OpBinding{&probeObject(), "GuiProbe", "Value", -1.0f});  // keeps its own
  std::vector<float> heard;
  slider->addListener([&](float v) { heard.push_back(v); });
  slider->setValue(2.5f);
  slider->setValue(2.5f);   // no change
  slider->setValue(9.0f);   // clamped to 4
  slider->setValue(12.0f);  // still 4: no change
  slider->setValueWithoutNotify(1.0f);
  EXPECT_EQ(probe().values, (std::vector<float>{2.5f, -1.0f, 4.0f, -1.0f}));
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 4.0f}));
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderTest, AFingerSetsTheValueAlongTheSlider) {
  slider->maxValue = 4.0f;
  touch(0, TouchPhase::Began, {540, 360});  // a quarter along
  step();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  touch(0, TouchPhase::Moved, {743, 390});  // dragging works off the slider too; at once, without a threshold
  step();
  EXPECT_NEAR(slider->value(), 3.03f, 1e-3f);
  touch(0, TouchPhase::Moved, {1000, 360});
  step();
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  touch(0, TouchPhase::Ended, {1000, 360});
  step();

  slider->direction = Slider::Direction::RightToLeft;
  tap({540, 360});
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);

  slider->interactable = false;
  tap({840, 360});
  EXPECT_FLOAT_EQ(slider->value(), 3.0f) << "not interactable";
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  GameObject& area = world.createObject("Fill Area", &slider->gameObject());
  UiRect& fill = world.createObject("Fill", &area).addComponent<UiRect>();
  UiRect& handle = world.createObject("Handle", &area).addComponent<UiRect>();
  fill.sizeDelta = handle.sizeDelta = {0, 0};
  handle.sizeDelta = {20, 0};
  slider->fillRect = &fill;
  slider->handleRect = &handle;
  slider->setValue(0.25f);
  EXPECT_EQ(fill.anchorMin, Vec2(0, 0));
  EXPECT_EQ(fill.anchorMax, Vec2(0.25f, 1));
  EXPECT_EQ(handle.anchorMin, Vec2(0.25f, 0));
  EXPECT_EQ(handle.anchorMax, Vec2(0.25f, 1));
  EXPECT_FLOAT_EQ(fill.screenRect().width, 100.0f);
  EXPECT_FLOAT_EQ(handle.screenRect().x + 10.0f, 540.0f);

  slider->direction = Slider::Direction::BottomToTop;
  slider->setValue(1.0f);
  EXPECT_EQ(fill.anchorMax, Vec2(1, 1));
  EXPECT_EQ(handle.anchorMin, Vec2(0, 1));

  // With parts, touches land on the parts' pictures, not on the slider itself.
  EXPECT_EQ(gui.widgetAt({640, 360}), nullptr);
  fill.gameObject().addComponent<Image>();
  slider->direction = Slider::Direction::LeftToRight;
  slider->setValue(1.0f);
  tap({640, 360});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(GuiTest, FillAmountStaysWithinZeroAndOne) {
  Image& image = makeWidget(makeCanvas(), "Bar", {0, 1}, {0, 0}, {200, 20}).addComponent<Image>();
  const struct {
    float set, want;
  } cases[] = {{-0.5f, 0.0f}, {1.5f, 1.0f}, {0.3f, 0.3f}, {std::numeric_limits<float>::infinity(), 0.0f}};
  for (const auto& c : cases) {
    image.setFillAmount(c.set);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.want) << c.set;
  }
  // A timer circle drained by steps ends empty and stays empty.
  image.setFillAmount(1.0f);
  for (int i = 0; i < 20; ++i) image.setFillAmount(image.fillAmount() - 0.06f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
  image.setFillAmount(image.fillAmount() + 0.06f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.06f);

  // A half-filled horizontal bar draws half its width from the left.
  image.fillMethod = Image::FillMethod::Horizontal;
  image.setFillAmount(0.5f);
  step();
  float right = 0;
  for (const auto& v : gui.batch().vertices()) right = std::max(right, v.position.x);
  EXPECT_FLOAT_EQ(right, 100.0f);
  image.setFillAmount(0.0f);
  step();
  EXPECT_TRUE(gui.batch().empty()) << "an empty fill draws nothing";
}

}  // namespace
}  // namespace sniper::test
