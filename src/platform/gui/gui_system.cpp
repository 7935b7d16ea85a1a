// The GUI frame: input in the layout pass, canvases and immediate-mode drawing in the paint pass.
#include "platform/gui/gui_system.hpp"

#include <utility>

#include "platform/core/diag.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/scroll_rect.hpp"
#include "platform/gui/ui_tree.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

Vec2 screenOf(const World& w) { return {static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())}; }

}  // namespace

GuiSystem& GuiSystem::install(World& world) {
  // A repeated call hands back the service already in the world, so its tracked touches and
  // finished batch survive.
  if (GuiSystem* existing = world.system<GuiSystem>()) return *existing;
  GuiSystem& gui = world.addSystem(std::make_unique<GuiSystem>());
  // Set here as well as in guiBegin, so that widgetAt can raycast before the first frame has run.
  gui.world_ = &world;
  return gui;
}

GuiSystem* GuiSystem::of(const World& world) { return world.system<GuiSystem>(); }

GuiSystem* GuiSystem::current() {
  World* w = World::current();
  return w ? w->system<GuiSystem>() : nullptr;
}

void GuiSystem::reportDrawOutsidePass() {
  if (reportedOutside_) return;
  reportedOutside_ = true;
  diag("GUI", "immediate-mode drawing outside onGUI is ignored");
}

GameObject* GuiSystem::widgetAt(Vec2 guiPoint) const { return world_ ? UiTree::raycast(*world_, guiPoint) : nullptr; }

void GuiSystem::guiBegin(World& world, GuiPass pass) {
  world_ = &world;
  inPass_ = true;
  pass_ = pass;
  color_ = Color{};
  matrix_ = glm::mat3(1.0f);
  if (pass == GuiPass::Layout) {
    takeInput(world);
    return;
  }
  recordingNow_ = recordsBatch_ || keepNext_ || world.quitRequested();
  keepNext_ = false;
  recording_.begin(screenOf(world));
  recordingControls_.clear();
  // Room for every pad a screen shows, taken in the first pass, so that a pad coming on later takes no memory.
  recordingControls_.reserve(kControlsHeld);
  UiTree::canvases(world, drawOrder_);
  for (const Canvas* c : drawOrder_.underImmediate) paintCanvas(*c, screenOf(world));
}

void GuiSystem::paintCanvas(const Canvas& canvas, Vec2 screen) {
  if (recordingNow_)
    UiTree::paint(canvas, screen, recording_);
  else
    UiTree::syncVisuals(canvas, screen);
}

void GuiSystem::guiEnd(World& world, GuiPass pass) {
  if (pass == GuiPass::Repaint) {
    recording_.setTransform(glm::mat3(1.0f));
    UiTree::canvases(world, drawOrder_);
    for (const Canvas* c : drawOrder_.overImmediate) paintCanvas(*c, screenOf(world));
    // The controls are kept whether or not the batch is: what keeps clear of them plays the same headless.
    std::swap(recordingControls_, completedControls_);
    if (recordingNow_) {
      focusRing_.paint(recording_);
      std::swap(recording_, completed_);
    } else {
      completed_.begin(screenOf(world));
    }
  }
  inPass_ = false;
  color_ = Color{};
  matrix_ = glm::mat3(1.0f);
}

void GuiSystem::sceneWillUnload(World&) {
  dispatcher_.clear();
  focusRing_.clear();
  landedAt_.clear();
  touches_.clear();
}

void GuiSystem::takeInput(World& world) {
  static const std::vector<Touch> kNoTouches;
  const Input* input = world.system<Input>();
  // The widgets see every touch (a full-screen ad's own buttons among them); the immediate-mode GUI is game code
  // and sees only what the game may.
  trackTouches(world, input ? input->touches() : kNoTouches);
  dispatcher_.process(world, input ? input->allTouches() : kNoTouches);
  focusRing_.takeInput(world, input);
  const float dt = world.time().unscaledDeltaTime;
  world.findObjectsOfType(scrollRects_);
  for (ScrollRect* s : scrollRects_) {
    if (s->alive() && s->isActiveAndEnabled()) s->tick(dt);
  }
}

void GuiSystem::trackTouches(World& world, const std::vector<Touch>& touches) {
  const float height = static_cast<float>(world.screenHeight());
  touches_.clear();
  std::unordered_map<int, Vec2> still;
  for (const Touch& t : touches) {
    ImmediateTouch it;
    it.fingerId = t.fingerId;
    // Touches come with y up and the GUI has y down: on a screen 720 high, a touch at y 700
    // becomes 20.
    it.position = {t.position.x, height - t.position.y};
    if (t.phase == TouchPhase::Began) landedAt_[t.fingerId] = it.position;
    if (auto found = landedAt_.find(t.fingerId); found != landedAt_.end()) {
      it.landed = true;
      it.start = found->second;
    }
    it.lifted = t.phase == TouchPhase::Ended;
    it.gone = it.lifted || t.phase == TouchPhase::Canceled;
    // Only fingers still down are carried to the next frame. Replacing the whole map also forgets
    // fingers that vanished from the list without an Ended or Canceled.
    if (!it.gone && it.landed) still[t.fingerId] = it.start;
    touches_.push_back(it);
  }
  landedAt_ = std::move(still);
}

}  // namespace sniper
