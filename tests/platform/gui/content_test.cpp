// The widgets as content writes them: type and field names, enum values by name, references and bindings.
#include "gui_fixture.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/rect_mask.hpp"
#include "platform/gui/scroll_rect.hpp"
#include "platform/gui/slider.hpp"
#include "platform/gui/text.hpp"

namespace sniper::test {
namespace {

// The scene that the first test loads. A "ref" is a path of object names from a root object, such
// as "UI/Zoom/Fill", and may point at an object declared further down. The slider's binding gives
// no "arg" while the button's gives 4, which decides what the probe hears. "fillAmount": 2 and
// "value": 9 lie outside their ranges, so the reads below have to come back clamped.
constexpr const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"type": "GuiProbe"}]},
  {"name": "UI", "components": [{"type": "Canvas", "sortOrder": 2, "referenceResolution": [1280, 720],
                                 "matchWidthOrHeight": 1, "overImmediate": true}],
   "children": [
     {"name": "Pause", "components": [
        {"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -10],
         "sizeDelta": [80, 80]},
        {"type": "Image", "texture": "icon_pause", "color": [1, 1, 1, 0.9], "fillMethod": "Radial360",
         "fillOrigin": "Top", "fillAmount": 2, "fillClockwise": false, "preserveAspect": true},
        {"type": "Button", "pressedColor": "#808080",
         "onClick": [{"target": {"ref": "Probe"}, "component": "GuiProbe", "op": "Value", "arg": 4}]}],
      "children": [{"name": "Label", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "II", "fontSize": 30, "bold": true, "alignment": "MiddleCenter", "wrap": false,
         "raycastTarget": false}]}]},
     {"name": "Zoom", "components": [
        {"type": "UiRect", "sizeDelta": [300, 30]},
        {"type": "Slider", "maxValue": 4, "wholeNumbers": true, "value": 9, "direction": "BottomToTop",
         "fillRect": {"ref": "UI/Zoom/Fill"},
         "onValueChanged": [{"target": {"ref": "Probe"}, "component": "GuiProbe", "op": "Value"}]}],
      "children": [{"name": "Fill", "components": [{"type": "UiRect"}, {"type": "Image"}]}]},
     {"name": "Levels", "components": [
        {"type": "UiRect"}, {"type": "RectMask"},
        {"type": "ScrollRect", "content": {"ref": "UI/Levels/Content"}, "vertical": false, "movementType": "Clamped",
         "elasticity": 0.2, "inertia": false, "decelerationRate": 0.5}],
      "children": [{"name": "Content", "components": [{"type": "UiRect"}]}]}
   ]}
]})";

TEST_F(GuiTest, ContentSpellsWidgetsAndTheirEnumsByName) {
  ContentLibrary library(SNIPER_CONTENT_DIR);
  library.loadSceneText(world, "gui_widgets", kScene);

  // The scene was loaded straight into the fixture's world, so its objects are found by the same
  // paths the references use.
  const Canvas& canvas = *world.find("UI")->getComponent<Canvas>();
  EXPECT_EQ(canvas.sortOrder, 2);
  EXPECT_TRUE(canvas.overImmediate);

  GameObject& pause = *world.find("UI/Pause");
  const Image& icon = *pause.getComponent<Image>();
  EXPECT_EQ(icon.fillMethod, Image::FillMethod::Radial360);
  EXPECT_EQ(icon.fillOrigin, Image::FillOrigin::Top);
  EXPECT_FLOAT_EQ(icon.fillAmount(), 1.0f) << "content beyond the range reads clamped";
  EXPECT_FALSE(icon.fillClockwise);
  EXPECT_EQ(textureName(icon.texture), "icon_pause");
  EXPECT_FLOAT_EQ(icon.color.a, 0.9f);
  // "#808080" is read as hexadecimal channels over 255: 0x80 is 128, so red becomes 128 / 255,
  // about 0.502.
  EXPECT_NEAR(pause.getComponent<Button>()->pressedColor.r, 128.0f / 255.0f, 1e-4f);

  const Text& label = *world.find("UI/Pause/Label")->getComponent<Text>();
  EXPECT_EQ(label.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label.text, "II");
  EXPECT_TRUE(label.bold);
  EXPECT_FALSE(label.raycastTarget);

  Slider& zoom = *world.find("UI/Zoom")->getComponent<Slider>();
  EXPECT_EQ(zoom.direction, Slider::Direction::BottomToTop);
  // Content asked for 9 with a maxValue of 4.
  EXPECT_FLOAT_EQ(zoom.value(), 4.0f);
  // The reference names an object, but the field holds a component: the loader picks the UiRect on
  // Fill, which also carries an Image.
  EXPECT_EQ(zoom.fillRect.get(), world.find("UI/Zoom/Fill")->getComponent<UiRect>());
  // Whole numbers round 2.2 to 2. This is a change from 4, so it also runs onValueChanged and
  // gives the probe its first value.
  zoom.setValue(2.2f);
  EXPECT_FLOAT_EQ(zoom.value(), 2.0f);

  const ScrollRect& levels = *world.find("UI/Levels")->getComponent<ScrollRect>();
  EXPECT_EQ(levels.movementType, ScrollRect::MovementType::Clamped);
  EXPECT_FALSE(levels.inertia);
  EXPECT_EQ(levels.content.get(), world.find("UI/Levels/Content")->getComponent<UiRect>());
  EXPECT_NE(world.find("UI/Levels")->getComponent<RectMask>(), nullptr);

  // The pause button sits in the top-right corner and its binding carries its argument.
  const Rect r = pause.getComponent<UiRect>()->screenRect();
  // The screen equals the reference resolution, so the scale is 1. The right edge is 1280 - 10 =
  // 1270 and the width 80, giving x = 1190. The offset of -10 in y points down from the top edge,
  // giving y = 10.
  EXPECT_FLOAT_EQ(r.x, 1190.0f);
  EXPECT_FLOAT_EQ(r.y, 10.0f);
  // The middle of the button, which spans 1190..1270 by 10..90. The label stretches over all of
  // it, but with raycastTarget off it does not take the touch from the button.
  tap({1230, 50});
  auto* probe = world.find("Probe")->getComponent<GuiProbe>();
  // The slider's binding has no argument and passes the new value, 2; the button's passes its own
  // 4. Comparing the whole list also shows that loading the value 9 notified nobody. The check has
  // to stay ahead of the setValue call below, which changes the slider again.
  EXPECT_EQ(probe->values, (std::vector<float>{2.0f, 4.0f})) << "the slider's change, then the click";

  // Operations content and scripts call by name.
  EXPECT_TRUE(Registry::get().call(zoom, "setValue", 3.0f));
  EXPECT_FLOAT_EQ(zoom.value(), 3.0f);
  // The setter clamps as the loader's value was clamped, here at the other end: -1 becomes 0.
  EXPECT_TRUE(Registry::get().call(*pause.getComponent<Image>(), "setFillAmount", -1.0f));
  EXPECT_FLOAT_EQ(pause.getComponent<Image>()->fillAmount(), 0.0f);
}

// The scene is well formed except for "MiddleCentre", where the enum's name is "MiddleCenter". A
// near miss has to stop the load instead of falling back to a default alignment.
TEST_F(GuiTest, AnUnknownEnumNameIsALoadError) {
  ContentLibrary library(SNIPER_CONTENT_DIR);
  const char* bad = R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "T", "components": [{"type": "Text", "alignment": "MiddleCentre"}]}]}]})";
  try {
    library.loadSceneText(world, "bad_gui", bad);
    // Reached only when the load did not throw; FAIL ends the test here.
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    // The message has to quote the bad name, so that whoever wrote the content can search for it.
    EXPECT_NE(std::string(e.what()).find("MiddleCentre"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sniper::test
