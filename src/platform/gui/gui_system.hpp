// The GUI service: the retained widgets on canvases and the immediate-mode drawing of Gui::..., both recorded into
// one GuiBatch per frame that the window hands to Renderer::drawGui.
//
// The frame calls every component's onGUI twice (world.guiPass() tells which):
//   - Layout pass: the GUI takes this frame's input. Before the components run, the widgets get their touches
//     (presses, drags, clicks: onClick handlers run here) and scroll views glide and spring back by the real frame
//     time. Gui::button reports its click in this pass. Immediate-mode drawing is accepted and ignored.
//   - Paint pass: a fresh batch is started and the canvases under the immediate-mode GUI are painted (by sortOrder,
//     each in hierarchy order); then the components' immediate-mode calls record over them; then the canvases marked
//     overImmediate are painted over everything. So pads, crosshair and scope drawn by game code sit over the HUD
//     canvases, and a panel that must cover them goes on an overImmediate canvas.
// The finished batch becomes batch() at the end of the paint pass and stays until the next frame's paint pass ends.
//
// The immediate-mode colour and matrix go back to white and identity at the start of each pass; within a pass they
// carry from one component to the next, so a component puts back what it changes (as the crosshair does with its
// tint).
//
// Touches are never consumed: the Input service lists every touch to everyone, whether or not it hit a widget.
//
// A gamepad's d-pad and A drive the buttons through the focus ring (ui_focus_ring.hpp), after the touches in the
// layout pass; the ring is painted over everything at the end of the paint pass.
//
// The program adds it once: GuiSystem::install(world) (after or before the Input service; either works).
#pragma once

#include <glm/mat3x3.hpp>
#include <unordered_map>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/gui/ui_focus_ring.hpp"
#include "platform/gui/ui_pointer_dispatcher.hpp"
#include "platform/gui/ui_tree.hpp"
#include "platform/render/gui_batch.hpp"

namespace sniper {

class Canvas;
class ScrollRect;

class GuiSystem : public System {
 public:
  // A touch as the immediate-mode buttons see it this frame, in GUI pixels (top-left origin).
  struct ImmediateTouch {
    int fingerId = 0;
    Vec2 start{0.0f};  // where it landed; valid when `landed`
    Vec2 position{0.0f};
    bool landed = false;  // it landed while the GUI was watching
    bool lifted = false;  // ended this frame (not cancelled)
    bool gone = false;    // ended or cancelled this frame
  };

  // The world's GUI service, added if it has none yet. Call it while setting up the world, not inside a frame.
  static GuiSystem& install(World& world);
  static GuiSystem* of(const World& world);
  // The service of World::current(); null without a world or service.
  static GuiSystem* current();

  // The batch of the last completed paint pass (empty before the first frame, and after a paint pass that did not
  // record one).
  const render::GuiBatch& batch() const { return completed_; }
  // Whether every paint pass records the batch (the default). A headless run, where nothing draws the batch, turns
  // it off; a paint pass that does not record still runs every onGUI and brings the widgets' looks up to date, so
  // the frame plays exactly as a recorded one, but draws nothing. keepNextBatch() has the next paint pass record
  // anyway, for a frame a screenshot will show; so does a frame in which the game asked to quit (it may be the
  // last).
  void setRecordsBatch(bool on) { recordsBatch_ = on; }
  bool recordsBatch() const { return recordsBatch_; }
  void keepNextBatch() { keepNext_ = true; }

  // Immediate-mode state (Gui:: reads and writes it) ------------------------------------------------------------
  // Inside a GUI pass of the frame.
  bool inPass() const { return inPass_; }
  // The batch being recorded, only during the paint pass; null otherwise.
  render::GuiBatch* paintBatch() {
    return inPass_ && pass_ == GuiPass::Repaint && recordingNow_ ? &recording_ : nullptr;
  }
  GuiPass pass() const { return pass_; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  const glm::mat3& matrix() const { return matrix_; }
  void setMatrix(const glm::mat3& m) { matrix_ = m; }
  const std::vector<ImmediateTouch>& immediateTouches() const { return touches_; }
  // On-screen controls that game code draws in the immediate-mode GUI (the touch pads) name their rectangles here
  // in the paint pass, so that what is laid over the screen (an ad) can keep clear of them; outside the paint pass
  // it does nothing. controls(): those of the last completed paint pass, GUI pixels.
  void markControl(Rect area) {
    if (inPass_ && pass_ == GuiPass::Repaint) recordingControls_.push_back(area);
  }
  const std::vector<Rect>& controls() const { return completedControls_; }
  // Logs, once per run, that something drew outside the GUI passes (where it is ignored).
  void reportDrawOutsidePass();

  // Widgets ----------------------------------------------------------------------------------------------------
  // The topmost widget object under a GUI pixel point that catches touches; null when none.
  GameObject* widgetAt(Vec2 guiPoint) const;
  // The finger's current touch landed on a widget (for game code that wants to leave such touches alone).
  bool touchLandedOnWidget(int fingerId) const { return dispatcher_.landedOnWidget(fingerId); }
  // The gamepad's focus ring over the buttons on top.
  UiFocusRing& focusRing() { return focusRing_; }

  void guiBegin(World& world, GuiPass pass) override;
  void guiEnd(World& world, GuiPass pass) override;
  void sceneWillUnload(World& world) override;

 private:
  void takeInput(World& world);
  void trackTouches(World& world, const std::vector<Touch>& touches);
  void paintCanvas(const Canvas& canvas, Vec2 screen);

  World* world_ = nullptr;
  bool inPass_ = false;
  GuiPass pass_ = GuiPass::Layout;
  Color color_;
  glm::mat3 matrix_{1.0f};
  render::GuiBatch recording_;
  render::GuiBatch completed_;
  static constexpr std::size_t kControlsHeld = 16;
  std::vector<Rect> recordingControls_;
  std::vector<Rect> completedControls_;
  UiPointerDispatcher dispatcher_;
  UiFocusRing focusRing_;
  std::vector<ImmediateTouch> touches_;
  std::unordered_map<int, Vec2> landedAt_;
  bool reportedOutside_ = false;
  bool recordsBatch_ = true;
  bool keepNext_ = false;
  bool recordingNow_ = true;  // this frame's paint pass records
  // Kept from frame to frame for their memory.
  UiTree::DrawOrder drawOrder_;
  std::vector<ScrollRect*> scrollRects_;
};

}  // namespace sniper
