// A world with the input and GUI services on a 1280x720 screen, stepped at a fixed real frame time, with helpers
// that build canvases and widgets and touch the screen in GUI pixels (top-left origin).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/diag.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/op_binding.hpp"
#include "platform/gui/button.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/ui_rect.hpp"
#include "platform/input/input.hpp"

namespace sniper::test {

// The target of widget bindings: counts calls and keeps the arguments.
class GuiProbe : public Component {
 public:
  int clicks = 0;
  std::vector<float> values;
  void Clicked() { ++clicks; }
  void Value(float v) { values.push_back(v); }
};

class GuiTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;  // real seconds

  GuiTest() : input(world.addSystem(std::make_unique<Input>())), gui(GuiSystem::install(world)) {
    world.setScreenSize(1280, 720);
  }
  void TearDown() override { Registry::get().resetStatics(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  // Touches in GUI pixels; each call is applied at the next step.
  void touch(int finger, TouchPhase phase, Vec2 guiPoint) {
    input.injectTouch(finger, phase, {guiPoint.x, static_cast<float>(world.screenHeight()) - guiPoint.y});
  }
  void tap(Vec2 at, Vec2 liftAt) {
    touch(0, TouchPhase::Began, at);
    step();
    touch(0, TouchPhase::Ended, liftAt);
    step();
  }
  void tap(Vec2 at) { tap(at, at); }

  GameObject& makeCanvas(std::string name = "Canvas", int sortOrder = 0) {
    GameObject& o = world.createObject(std::move(name));
    o.addComponent<Canvas>().sortOrder = sortOrder;
    return o;
  }
  // A widget pinned by one anchor point with its pivot on the same point.
  GameObject& makeWidget(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = world.createObject(std::move(name), &parent);
    UiRect& r = o.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
  }
  // A button with an image, 200x100 centred on the screen unless placed elsewhere, calling GuiProbe.Clicked.
  Button& makeButton(GameObject& parent, std::string name = "Button", Vec2 position = {0, 0}) {
    GameObject& o = makeWidget(parent, std::move(name), {0.5f, 0.5f}, position, {200, 100});
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    b.onClick.push_back(OpBinding{&probeObject(), "GuiProbe", "Clicked", {}});
    return b;
  }
  GameObject& probeObject() {
    if (!probeObject_) {
      probeObject_ = &world.createObject("Probe");
      probe_ = &probeObject_->addComponent<GuiProbe>();
    }
    return *probeObject_;
  }
  GuiProbe& probe() {
    probeObject();
    return *probe_;
  }

  World world;
  Input& input;
  GuiSystem& gui;
  std::vector<std::string> diags;
  ScopedDiagSink sink{[this](std::string_view tag, std::string_view msg) {
    diags.push_back(std::string(tag) + ": " + std::string(msg));
  }};

 private:
  GameObject* probeObject_ = nullptr;
  GuiProbe* probe_ = nullptr;
};

}  // namespace sniper::test
