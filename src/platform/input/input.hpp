// The input service: touches, the pointer, keys, and the named buttons and axes that game code reads every frame.
//
// Events come from the window's event pump (handleSdlEvent) or from a script or test (inject*). Either way they are
// queued and turned into this frame's state at beginFrame, in the order they arrived, so every component sees the
// same picture for the whole frame and a headless run behaves exactly like a window.
//
// Units and coordinates: positions are pixels with the origin at the bottom left, y up (like camera screen points;
// the GUI's y-down rectangles need screen height − y). Times are real seconds, so input keeps working while the
// game's time scale is 0 (the pause menu).
//
// Frame rules:
//   - A touch is Began in the frame it lands, Moved or Stationary in later frames as it moves or rests, Ended (or
//     Canceled) in the frame it lifts, and gone the frame after. Touches are listed in the order they landed.
//   - Down and up edges of keys and buttons hold for exactly the frame in which they happened.
//   - Nothing is lost when events come faster than frames: when an event would undo an edge already made in this
//     frame (a finger that lands and lifts, a key pressed and released, a finger that lands and moves, all before
//     one frame; or a finger that would press pointer button 0 in the frame it went up), that event and everything
//     queued after it wait for the next frame. A quick tap therefore reads Began in one frame and Ended in the
//     next; a quick key press reads down in one frame and up in the next.
//   - At most kMaxTouches fingers are down at once (more than any screen tracks): a further finger is ignored
//     until one lifts, so a flood of landings costs each frame no more than a few fingers do.
//   - On desktop the mouse stands in for a finger: while the left button is held it is a touch (id 0 unless a finger
//     already holds 0). The other way round, the first finger to land while no pointer button is held becomes the
//     primary pointer: it drives mousePosition() and button 0 until it lifts, so pointer code works on touch screens.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/input/input_event.hpp"
#include "platform/input/touch.hpp"
#include "platform/input/virtual_axes.hpp"

union SDL_Event;

namespace sniper {

class Input : public System {
 public:
  static constexpr int kMaxTouches = 32;

  Input();
  ~Input() override;

  // The input service of World::current(); null when there is no world or it has no Input.
  static Input* current();

  // Touches ------------------------------------------------------------------------------------------------------
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touch `index` (0 .. touchCount() - 1) in landing order; asserts on a bad index.
  const Touch& touch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // Every touch, withheld ones included: what the retained GUI's widgets see.
  const std::vector<Touch>& allTouches() const { return allTouches_; }

  // A layer that takes the screen for itself (a full-screen ad) withholds the touches from the game under it:
  // while it is on, every touch down and pointer button 0 are left out of touches() and the pointer button reads,
  // and each of them stays left out until it has lifted, after the layer is gone as well, so the touch that closes
  // the layer and its release never reach what lies under it. The layer's own widgets see them in allTouches().
  void withholdTouches(bool on) { withholding_ = on; }
  bool withholdingTouches() const { return withholding_; }

  // Pointer ------------------------------------------------------------------------------------------------------
  // Buttons: 0 left (or the primary finger), 1 right, 2 middle, 3..6 extra. Out-of-range buttons read false.
  Vec2 mousePosition() const { return pointer_; }  // pixels, bottom left origin
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;         // only in the frame it went down
  bool getMouseButtonUp(int button) const;           // only in the frame it went up
  Vec2 mouseScrollDelta() const { return scroll_; }  // wheel ticks this frame, y up (away from the player)

  // The mouse's own movement this frame in pixels, y up. Unlike the pointer's position it keeps coming while the
  // pointer is captured.
  Vec2 mouseMotion() const { return mouseMotion_; }
  // Pointer capture, for looking with the mouse: a component that wants it asks in every frame it does; the window
  // hides the pointer and keeps it in place while the latest frame asked, and frees it in the first frame nobody
  // does (a pause, a menu, a scene without the asker). While captured, the left button is a button only: it makes
  // no touch, so it does not press the on-screen pads and buttons.
  void requestPointerCapture() { captureAsked_ = true; }
  bool pointerCaptureRequested() const { return captureAsked_; }
  bool pointerCaptured() const { return captured_; }  // as asked in the previous frame, for this frame's events

  // Gamepads (SDL game controllers) --------------------------------------------------------------------------------
  // Buttons are keys ("gamepad a", "gamepad start", ... in key_names.hpp). Every connected pad feeds the same
  // buttons and axes; they all go to rest when the last pad is unplugged or the window loses focus.
  float gamepadAxis(input::GamepadAxis axis) const;
  int gamepadCount() const { return gamepads_; }
  bool gamepadUnplugged() const { return gamepadUnplugged_; }  // a pad was unplugged this frame
  // The window lost the keyboard focus this frame (everything held was let go).
  bool focusLost() const { return focusLost_; }

  // Keys (names in key_names.hpp: "escape", "space", "a", "left shift", "mouse 0", ...) -------------------------
  // An unknown name reads false and logs one "INPUT" line the first time it is asked for.
  bool getKey(std::string_view name) const;
  bool getKeyDown(std::string_view name) const;
  bool getKeyUp(std::string_view name) const;
  // The device back key went down this frame (Escape on desktop; Android's back key maps to it; a gamepad's B and
  // Back buttons).
  bool backPressed() const;
  // Claims this frame's back key press: for the rest of the frame it reads as not pressed (a modal screen that
  // closes on the back key keeps the screen under it from acting on the same press).
  void takeBackPress();

  // Named buttons and axes (table in virtual_axes.hpp) -----------------------------------------------------------
  // An unknown name reads false / 0 and logs one "INPUT" line the first time it is asked for.
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;
  // Keyboard axes glide towards their target (−1, 0, 1) at their sensitivity per real second, and back to 0 at
  // their gravity; "Mouse X" / "Mouse Y" are the pointer's movement this frame in pixels × 0.1 (y up).
  float getAxis(std::string_view name) const;
  // Keyboard axes without the glide: −1, 0 or 1. Pointer axes as getAxis.
  float getAxisRaw(std::string_view name) const;

  // Injected events (scripts, tests), applied at the next beginFrame like device events -------------------------
  // A touch by finger id. Moved or Stationary for a finger that is not down lands it; Ended or Canceled for a
  // finger that is not down is ignored; Began for a finger already down moves it.
  void injectTouch(int fingerId, TouchPhase phase, Vec2 positionBottomLeft);
  // False (nothing queued) for an unknown key name.
  bool injectKey(std::string_view name, bool down);
  // Button 0 also presses and lifts the mouse's touch, as a real mouse does. False for a button out of range.
  bool injectMouseButton(int button, bool down, Vec2 positionBottomLeft);
  void injectMouseMove(Vec2 positionBottomLeft);
  void injectScroll(Vec2 ticks);
  // The mouse's own movement in pixels, y up (what a captured mouse reports).
  void injectMouseMotion(Vec2 pixels);
  // Gamepad buttons go through injectKey ("gamepad a"). Axis values are clamped to their range.
  void injectGamepadAxis(input::GamepadAxis axis, float value);
  void injectGamepadDevice(bool pluggedIn);
  void injectFocusLost();

  // Device events ------------------------------------------------------------------------------------------------
  // The program's event pump calls this for every SDL event (it keeps quit and resize for itself). Reads finger,
  // mouse, wheel, key and focus events; ignores SDL's mouse events made from touches and touches made from the
  // mouse. Reads game-controller buttons, axes and hot-plugging too (opening the controllers is the window's job).
  // Needs no SDL initialisation.
  void handleSdlEvent(const SDL_Event& event);

  // Events waiting for a later frame.
  size_t pendingEvents() const { return queue_.size(); }

  // Replays ------------------------------------------------------------------------------------------------------
  // Sees every event as it is queued, whatever its source (a recording); empty to stop.
  void setEventTap(std::function<void(const input::QueuedEvent&)> tap) { tap_ = std::move(tap); }
  // Queues an event exactly as a recording saw it queued.
  void queueRecorded(const input::QueuedEvent& e) { queue(e); }

  void beginFrame(World& world) override;

 private:
  enum class TouchSource { Script, Device, Mouse };
  struct TouchRecord {
    Touch touch;
    TouchSource source = TouchSource::Script;
    std::int64_t deviceTouch = 0, deviceFinger = 0;
    bool edge = false;       // began or ended in this frame
    bool isPointer = false;  // the primary finger driving mouse button 0
    Vec2 frameStart{};       // position at the start of this frame
    double lastChange = 0;   // real time of the latest frame in which it landed or moved
    bool withheld = false;   // kept from the game until it lifts
  };
  // A key or pointer button; held while any source holds it (button 0: the mouse or the primary finger).
  struct KeyState {
    std::uint8_t sources = 0;
    bool edge = false;
    bool down = false;
    bool up = false;
    bool withheld = false;  // a pointer button kept from the game until it is released
    bool held() const { return sources != 0; }
  };
  static constexpr std::uint8_t kFromDevice = 1;
  static constexpr std::uint8_t kFromFinger = 2;

  void startFrame();
  bool apply(const input::QueuedEvent& e, const World& world);
  bool applyTouch(TouchRecord* rec, TouchPhase phase, Vec2 pos, TouchSource source, const input::QueuedEvent& e);
  bool applyMouseButton(int button, bool down, Vec2 pos);
  bool applyMouseMove(Vec2 pos);
  bool applyReleaseAll();
  void applyGamepadDevice(bool pluggedIn);
  void restGamepads();
  void finishFrame();

  TouchRecord* findTouch(int fingerId);
  TouchRecord* findDeviceTouch(std::int64_t deviceTouch, std::int64_t deviceFinger);
  TouchRecord* findMouseTouch();
  TouchRecord& landTouch(int fingerId, Vec2 pos, TouchSource source);
  int freeFingerId() const;
  void movePointer(Vec2 pos) {
    pointerDelta_ += pos - pointer_;
    pointer_ = pos;
  }

  bool keyCanChange(int key, std::uint8_t source, bool on) const;
  void setKey(int key, std::uint8_t source, bool on);

  const KeyState* keyNamed(std::string_view name) const;
  const input::AxisDefinition* axisNamed(std::string_view name) const;
  float axisTarget(const input::AxisDefinition& a) const;
  float axisGlided(const input::AxisDefinition& a, int index) const;
  void queue(input::QueuedEvent e) {
    if (tap_) tap_(e);
    queue_.push_back(e);
  }

  std::deque<input::QueuedEvent> queue_;  // taken from the front as frames apply it
  std::vector<TouchRecord> records_;
  std::vector<Touch> touches_;     // records_ as game code sees them, rebuilt each frame
  std::vector<Touch> allTouches_;  // the same with the withheld ones
  bool withholding_ = false;
  std::vector<KeyState> keys_;
  input::VirtualAxes axes_;
  std::vector<float> axisValues_;  // glided values as of the end of the previous frame

  Vec2 pointer_{};
  Vec2 pointerDelta_{};
  Vec2 scroll_{};
  Vec2 mouseMotion_{};
  bool captureAsked_ = false;
  bool captured_ = false;
  float gamepadAxes_[static_cast<int>(input::GamepadAxis::Count)] = {};
  int gamepads_ = 0;
  bool gamepadUnplugged_ = false;
  bool focusLost_ = false;
  double frameTime_ = 0;  // real time at the start of this frame

  // The latest completed tap, for counting quick repeated taps.
  double lastTapTime_ = -1e9;
  Vec2 lastTapPosition_{};
  int lastTapCount_ = 0;

  const World* world_ = nullptr;
  mutable std::unordered_set<std::string> reportedNames_;
  std::function<void(const input::QueuedEvent&)> tap_;
};

}  // namespace sniper
