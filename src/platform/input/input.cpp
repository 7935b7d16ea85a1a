// The input service's frame: queued events become touches, key edges and pointer state; see input.hpp for the rules.
#include "platform/input/input.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/assert.hpp"
#include "platform/core/diag.hpp"
#include "platform/input/key_names.hpp"

namespace sniper {

using input::EventKind;
using input::QueuedEvent;

namespace {

// A second tap counts as a repeat of the first when it lands this soon after the first lifted, this close to it.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 40;

bool lifts(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

// Key ids and axis indices are used directly as subscripts, so both vectors get their full size
// here. The size of axisValues_ is read from axes_, which therefore has to be declared before it
// in the class.
Input::Input() : keys_(static_cast<size_t>(input::keyCount())), axisValues_(static_cast<size_t>(axes_.size()), 0.0f) {}

Input::~Input() = default;

Input* Input::current() {
  World* w = World::current();
  return w ? w->system<Input>() : nullptr;
}

// The frame ---------------------------------------------------------------------------------------------------------

void Input::beginFrame(World& world) {
  // Kept for getAxis(), which needs this frame's time step.
  world_ = &world;
  // Finish the glide of the frame that just ended, with the keys it saw: the World has not advanced its clock yet,
  // so its frame time is still that frame's.
  const float dt = world.time().unscaledDeltaTime;
  // Only key axes carry a value from one frame to the next; pointer and wheel axes are read
  // straight from the frame's movement. This has to run before startFrame() and apply() change the
  // keys.
  for (int i = 0; i < axes_.size(); ++i) {
    const auto& a = axes_.at(i);
    if (a.source == input::AxisSource::Keys) {
      axisValues_[static_cast<size_t>(i)] =
          input::VirtualAxes::glide(a, axisValues_[static_cast<size_t>(i)], axisTarget(a), dt);
    }
  }
  // One time stamp for the whole frame: landings, lifts and tap intervals are all measured with
  // it, however many events are applied.
  frameTime_ = world.time().realtimeSinceStartup;
  // A capture lasts one frame: it has to be asked for again during each frame to hold in the next.
  captured_ = captureAsked_;
  captureAsked_ = false;

  // Events are applied in order up to the first that clashes with an edge of this frame; that one
  // and all behind it wait. A key's down, up, down queued together therefore takes three frames,
  // and no press is lost.
  startFrame();
  // The first event can never conflict with this frame's edges, so every frame makes progress.
  size_t applied = 0;
  while (applied < queue_.size() && apply(queue_[applied], world)) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  finishFrame();
}

void Input::startFrame() {
  // A lifted touch stays in the records through the frame that reports its Ended or Canceled
  // phase, and goes here at the start of the next.
  std::erase_if(records_, [](const TouchRecord& r) { return lifts(r.touch.phase); });
  for (TouchRecord& r : records_) {
    r.edge = false;
    // The base for this frame's deltaPosition, which finishFrame() works out once all events are
    // in.
    r.frameStart = r.touch.position;
    r.touch.phase = TouchPhase::Stationary;  // Moved once finishFrame sees it moved
  }
  for (KeyState& k : keys_) {
    k.edge = k.down = k.up = false;
    // Cleared only when the key was already up as the frame began. A withheld press thus stays
    // hidden through the frame of its release, and nobody sees an up without a down.
    if (!k.held()) k.withheld = false;
  }
  // Movement and scrolling are sums over one frame and start at zero. The gamepad axes are not
  // reset, since they keep their last value until another event changes it.
  pointerDelta_ = {};
  scroll_ = {};
  mouseMotion_ = {};
  gamepadUnplugged_ = false;
  focusLost_ = false;
}

// Turns the records into the lists the game reads. It runs after the last applied event, so that
// several moves of one finger come out as a single touch with their total delta.
void Input::finishFrame() {
  touches_.clear();
  allTouches_.clear();
  for (TouchRecord& r : records_) {
    Touch& t = r.touch;
    if (t.phase == TouchPhase::Began) {
      t.deltaPosition = {};
      t.deltaTime = 0;
    } else {
      t.deltaPosition = t.position - r.frameStart;
      // Time since the finger last moved or landed, not the frame time: landing at 1.00 s, resting
      // at 1.02 and moving at 1.04 gives 0.04 in the last frame.
      t.deltaTime = static_cast<float>(frameTime_ - r.lastChange);
      const bool moved = t.deltaPosition != Vec2(0);
      // Only a resting touch becomes Moved; one that lifted at a new place keeps its Ended or
      // Canceled phase.
      if (t.phase == TouchPhase::Stationary && moved) t.phase = TouchPhase::Moved;
      if (moved) r.lastChange = frameTime_;
    }
    // The mark stays on the record until the finger is gone, so ending the withholding does not
    // make a touch appear halfway through. allTouches_ lists it regardless.
    if (withholding_) r.withheld = true;
    allTouches_.push_back(t);
    if (!r.withheld) touches_.push_back(t);
  }
  if (withholding_) {
    // Button ids are tried upwards until one has no key, so this needs no count of the buttons.
    for (int button = 0;; ++button) {
      const int key = input::mouseButtonKey(button);
      if (key == input::kNoKey) break;
      KeyState& k = keys_[static_cast<size_t>(key)];
      // An up in this frame counts too, otherwise the release alone would still be reported.
      if (k.held() || k.down || k.up) k.withheld = true;
    }
  }
}

// Applying events ---------------------------------------------------------------------------------------------------

bool Input::apply(const QueuedEvent& e, const World& world) {
  const auto w = static_cast<float>(world.screenWidth());
  const auto h = static_cast<float>(world.screenHeight());
  Vec2 pos = e.position;
  switch (e.space) {
    case input::Space::BottomLeftPixels: break;
    case input::Space::TopLeftPixels: pos = {e.position.x, h - e.position.y}; break;
    // Everything past this switch works in pixels from the bottom left. On a 1920 by 1080 screen,
    // the normalized point (0.25, 0.1) becomes (480, 972).
    case input::Space::NormalizedTopLeft: pos = {e.position.x * w, (1.0f - e.position.y) * h}; break;
  }
  // Looked up now rather than when the event was queued, because events ahead of it in the queue
  // may have moved the pointer.
  if (e.atPointer) pos = pointer_;

  switch (e.kind) {
    case EventKind::Touch: {
      const TouchSource source = e.fromDevice ? TouchSource::Device : TouchSource::Script;
      // Device touches are known by their pair of device ids and get a finger id of ours on
      // landing; script touches bring their finger id in the event's code.
      TouchRecord* rec = e.fromDevice ? findDeviceTouch(e.deviceTouch, e.deviceFinger) : findTouch(e.code);
      return applyTouch(rec, e.phase, pos, source, e);
    }
    case EventKind::Key:
      if (e.code < 0 || e.code >= input::keyCount()) return true;  // no such key
      if (!keyCanChange(e.code, kFromDevice, e.down)) return false;
      setKey(e.code, kFromDevice, e.down);
      return true;
    case EventKind::MouseButton: return applyMouseButton(e.code, e.down, pos);
    case EventKind::MouseMove: return applyMouseMove(pos);
    case EventKind::Scroll: scroll_ += e.position; return true;
    case EventKind::ReleaseAll: return applyReleaseAll();
    case EventKind::MouseMotion: mouseMotion_ += e.position; return true;
    case EventKind::GamepadAxis: {
      if (e.code < 0 || e.code >= static_cast<int>(input::GamepadAxis::Count)) return true;  // no such axis
      gamepadAxes_[e.code] =
          std::clamp(e.position.x, input::gamepadAxisMinimum(static_cast<input::GamepadAxis>(e.code)), 1.0f);
      return true;
    }
    case EventKind::GamepadDevice: applyGamepadDevice(e.down); return true;
  }
  return true;
}

// Lands, moves or lifts one finger; a null `rec` means it is not down yet. One finger at a time
// also plays mouse button 0 and carries the pointer, a role it can take only on landing, so a
// second finger does not inherit it when the first lifts.
bool Input::applyTouch(TouchRecord* rec, TouchPhase phase, Vec2 pos, TouchSource source, const QueuedEvent& e) {
  const int button0 = input::mouseButtonKey(0);
  if (!rec) {
    // Handled before anything is created, so a late or repeated lift leaves no trace.
    if (lifts(phase)) return true;                                         // nothing down to lift
    if (records_.size() >= static_cast<size_t>(kMaxTouches)) return true;  // no room for another finger
    const bool pointerTaken =
        std::any_of(records_.begin(), records_.end(), [](const TouchRecord& r) { return r.isPointer; });
    const bool becomesPointer = !pointerTaken && !keys_[static_cast<size_t>(button0)].held();
    // Asked before the record is made, so that a refusal leaves nothing behind. If the pointer
    // finger lifts and another lands in the same frame, button 0 already has its up edge; the
    // landing waits a frame and then becomes the pointer.
    if (becomesPointer && !keyCanChange(button0, kFromFinger, true)) return false;
    TouchRecord& r = landTouch(source == TouchSource::Script ? e.code : freeFingerId(), pos, source);
    r.deviceTouch = e.deviceTouch;
    r.deviceFinger = e.deviceFinger;
    if (becomesPointer) {
      r.isPointer = true;
      pointer_ = pos;  // a jump, not a movement: "Mouse X/Y" do not see it
      setKey(button0, kFromFinger, true);
    }
    return true;
  }

  // A tap whose Began and Ended are queued together is spread over two frames, so code that looks
  // once a frame sees both phases.
  if (rec->edge) return false;  // it landed or lifted this frame already
  if (lifts(phase)) {
    if (rec->isPointer && !keyCanChange(button0, kFromFinger, false)) return false;
    rec->touch.position = pos;
    rec->touch.phase = phase;
    rec->edge = true;
    if (rec->isPointer) {
      movePointer(pos);
      setKey(button0, kFromFinger, false);
      // The record lives on until the next startFrame(), so the role is given up here; otherwise a
      // finger landing in this frame would find the pointer taken and stay a plain touch.
      rec->isPointer = false;
    }
    // A canceled touch is not a tap, so it does not count towards a double tap.
    if (phase == TouchPhase::Ended) {
      lastTapTime_ = frameTime_;
      lastTapPosition_ = pos;
      lastTapCount_ = rec->touch.tapCount;
    }
    return true;
  }
  if (phase == TouchPhase::Stationary) return true;
  rec->touch.position = pos;  // Moved, or Began for a finger already down
  if (rec->isPointer) movePointer(pos);
  return true;
}

// Button 0 is a key and a touch at once, so code that reads touches also works with a mouse; the
// other buttons are keys only.
bool Input::applyMouseButton(int button, bool down, Vec2 pos) {
  const int key = input::mouseButtonKey(button);
  if (key == input::kNoKey) return true;
  TouchRecord* mouseTouch = button == 0 ? findMouseTouch() : nullptr;
  // A captured mouse only clicks; a touch it holds from before the capture lifts with the button as usual.
  if (captured_ && button == 0 && down && !mouseTouch) {
    if (!keyCanChange(key, kFromDevice, down)) return false;
    setKey(key, kFromDevice, down);
    return true;
  }
  // The touch is checked besides the key because they can differ: while a finger holds button 0, a
  // mouse press lands a touch without a key edge. A mouse release in the same frame would pass the
  // key check, yet has to wait for the touch.
  if (!keyCanChange(key, kFromDevice, down) || (mouseTouch && mouseTouch->edge)) return false;

  movePointer(pos);
  setKey(key, kFromDevice, down);
  if (button != 0) return true;
  if (down && !mouseTouch) {
    // The limit kMaxTouches is applied to fingers only, so the mouse gets its touch even when all
    // finger places are in use.
    landTouch(freeFingerId(), pos, TouchSource::Mouse);
  } else if (!down && mouseTouch) {
    mouseTouch->touch.position = pos;
    mouseTouch->touch.phase = TouchPhase::Ended;
    mouseTouch->edge = true;
    lastTapTime_ = frameTime_;
    lastTapPosition_ = pos;
    lastTapCount_ = mouseTouch->touch.tapCount;
  } else if (mouseTouch) {
    // A second down without an up between keeps the touch that is there and only moves it.
    mouseTouch->touch.position = pos;
  }
  return true;
}

bool Input::applyMouseMove(Vec2 pos) {
  if (captured_) return true;  // the pointer stays where it was captured; mouseMotion() carries the movement
  TouchRecord* mouseTouch = findMouseTouch();
  // The move waits a frame, so a press is reported where the button went down and a release where
  // it came up.
  if (mouseTouch && mouseTouch->edge) return false;
  movePointer(pos);
  if (mouseTouch) mouseTouch->touch.position = pos;
  return true;
}

// Checks everything first and changes things only afterwards, so the release happens as a whole or
// not at all in this frame.
bool Input::applyReleaseAll() {
  for (const KeyState& k : keys_) {
    // A key that went down in this frame has to be seen held before it can be released; one that
    // already came up is no obstacle.
    if (k.held() && k.edge) return false;
  }
  for (const TouchRecord& r : records_) {
    if (r.edge) return false;
  }
  for (KeyState& k : keys_) {
    if (!k.held()) continue;
    // Drops every source at once, whether finger or device. A release that arrives later for the
    // same key finds it up and makes no second edge.
    k.sources = 0;
    k.edge = k.up = true;
  }
  for (TouchRecord& r : records_) {
    // Canceled rather than Ended, so that losing the focus neither clicks a widget nor counts as a
    // tap.
    r.touch.phase = TouchPhase::Canceled;
    r.edge = true;
    r.isPointer = false;
  }
  restGamepads();
  focusLost_ = true;
  return true;
}

void Input::applyGamepadDevice(bool pluggedIn) {
  if (pluggedIn) {
    ++gamepads_;
    return;
  }
  // An unplug without a matching plug is ignored, which keeps the count from going below zero.
  if (gamepads_ == 0) return;
  gamepadUnplugged_ = true;
  // Buttons and axes are shared by all pads, so they are put to rest only when the last one goes;
  // with two plugged in, pulling one leaves them as they are.
  if (--gamepads_ == 0) {
    // A pad pulled out with a button held never sends its release.
    for (int b = 0; b < input::kGamepadButtonCount; ++b) {
      KeyState& k = keys_[static_cast<size_t>(input::gamepadButtonKey(b))];
      if (!k.held()) continue;
      k.sources = 0;
      k.edge = k.up = true;
    }
    restGamepads();
  }
}

// An axis keeps its last value until the next event, so without this a stick tilted at the moment
// of focus loss or unplugging would go on reading as tilted.
void Input::restGamepads() {
  for (float& a : gamepadAxes_) a = 0;
}

// Touch records -----------------------------------------------------------------------------------------------------

Input::TouchRecord* Input::findTouch(int fingerId) {
  for (TouchRecord& r : records_) {
    if (r.touch.fingerId == fingerId) return &r;
  }
  return nullptr;
}

Input::TouchRecord* Input::findDeviceTouch(std::int64_t deviceTouch, std::int64_t deviceFinger) {
  for (TouchRecord& r : records_) {
    // The source is compared as well, because script touches have these two fields filled from
    // their events too.
    if (r.source == TouchSource::Device && r.deviceTouch == deviceTouch && r.deviceFinger == deviceFinger) return &r;
  }
  return nullptr;
}

// There is at most one, since a press lands a mouse touch only when none is found. One that lifted
// in this frame is still found, with its edge set, which makes a new press wait.
Input::TouchRecord* Input::findMouseTouch() {
  for (TouchRecord& r : records_) {
    if (r.source == TouchSource::Mouse) return &r;
  }
  return nullptr;
}

Input::TouchRecord& Input::landTouch(int fingerId, Vec2 pos, TouchSource source) {
  TouchRecord r;
  r.source = source;
  r.edge = true;
  r.frameStart = pos;
  r.lastChange = frameTime_;
  r.touch.fingerId = fingerId;
  r.touch.position = pos;
  r.touch.phase = TouchPhase::Began;
  // Measured from the last lift to this landing. After a tap lifted at 2.0 s at (300, 300),
  // landing at 2.3 s at (320, 310) is about 22 pixels away and counts 2; landing there at 2.6 s
  // starts again at 1.
  const bool repeat =
      frameTime_ - lastTapTime_ <= kMultiTapSeconds && glm::length(pos - lastTapPosition_) <= kMultiTapPixels;
  r.touch.tapCount = repeat ? lastTapCount_ + 1 : 1;
  records_.push_back(r);
  // The reference holds only until records_ changes again, so callers finish with it before
  // landing another touch.
  return records_.back();
}

int Input::freeFingerId() const {
  // n records leave at least one of the ids 0..n free.
  std::vector<bool> used(records_.size() + 1, false);
  // Ids beyond the table cannot be the answer and are skipped: with 0, 1 and 7 in use the table
  // covers 0 to 3 and the result is 2. Touches lifted in this frame still hold their id.
  for (const TouchRecord& r : records_) {
    if (r.touch.fingerId >= 0 && r.touch.fingerId < static_cast<int>(used.size())) used[r.touch.fingerId] = true;
  }
  return static_cast<int>(std::find(used.begin(), used.end(), false) - used.begin());
}

// Keys --------------------------------------------------------------------------------------------------------------

bool Input::keyCanChange(int key, std::uint8_t source, bool on) const {
  SNIPER_ASSERT(key >= 0 && key < static_cast<int>(keys_.size()), "key id out of range");
  const KeyState& k = keys_[static_cast<size_t>(key)];
  const std::uint8_t next = on ? (k.sources | source) : (k.sources & ~source);
  return !(k.edge && (next != 0) != k.held());
}

// Edges follow the held state, not the single source: when finger and mouse both hold button 0,
// only the last to let go makes the up. Callers ask keyCanChange() first, or one frame could show
// both edges.
void Input::setKey(int key, std::uint8_t source, bool on) {
  SNIPER_ASSERT(key >= 0 && key < static_cast<int>(keys_.size()), "key id out of range");
  KeyState& k = keys_[static_cast<size_t>(key)];
  const bool was = k.held();
  k.sources = on ? (k.sources | source) : (k.sources & ~source);
  if (k.held() == was) return;
  k.edge = true;
  (k.held() ? k.down : k.up) = true;
}

const Input::KeyState* Input::keyNamed(std::string_view name) const {
  const int key = input::keyFromName(name);
  if (key != input::kNoKey) return &keys_[static_cast<size_t>(key)];
  // insert() succeeds only the first time, so a wrong name asked for in every frame is logged
  // once. The prefix keeps key names and axis names apart in the one set.
  if (reportedNames_.insert("key:" + std::string(name)).second) {
    diag("INPUT", "unknown key name '" + std::string(name) + "', it reads as not pressed");
  }
  return nullptr;
}

// Queries -----------------------------------------------------------------------------------------------------------

const Touch& Input::touch(int index) const {
  SNIPER_ASSERT(index >= 0 && index < touchCount(), "touch index out of range");
  // The list is rebuilt each frame without the withheld touches, so a finger's index may shift;
  // follow a finger by its fingerId.
  return touches_[static_cast<size_t>(index)];
}

bool Input::getMouseButton(int button) const {
  const int key = input::mouseButtonKey(button);
  if (key == input::kNoKey) return false;
  const KeyState& k = keys_[static_cast<size_t>(key)];
  // A withheld button reads as untouched here and in the two methods below, although its key state
  // goes on underneath.
  return !k.withheld && k.held();
}

bool Input::getMouseButtonDown(int button) const {
  const int key = input::mouseButtonKey(button);
  if (key == input::kNoKey) return false;
  const KeyState& k = keys_[static_cast<size_t>(key)];
  return !k.withheld && k.down;
}

bool Input::getMouseButtonUp(int button) const {
  const int key = input::mouseButtonKey(button);
  if (key == input::kNoKey) return false;
  const KeyState& k = keys_[static_cast<size_t>(key)];
  return !k.withheld && k.up;
}

// Lookups by name do not consider withholding, so a mouse button asked for by its key name still
// shows its real state.
bool Input::getKey(std::string_view name) const {
  const KeyState* k = keyNamed(name);
  return k && k->held();
}

bool Input::getKeyDown(std::string_view name) const {
  const KeyState* k = keyNamed(name);
  return k && k->down;
}

bool Input::getKeyUp(std::string_view name) const {
  const KeyState* k = keyNamed(name);
  return k && k->up;
}

namespace {
const int* backKeys() {
  // Looked up once, on first use. kNoKey ends the list, so a name the key table did not know would
  // cut it short and hide the keys after it.
  static const int keys[] = {input::keyFromName("escape"), input::keyFromName("gamepad b"),
                             input::keyFromName("gamepad back"), input::kNoKey};
  return keys;
}
}  // namespace

bool Input::backPressed() const {
  for (const int* k = backKeys(); *k != input::kNoKey; ++k) {
    if (keys_[static_cast<size_t>(*k)].down) return true;
  }
  return false;
}

void Input::takeBackPress() {
  // Only the down edge is taken away, so later readers in this frame see no press, by key name
  // either. The key still counts as held and goes down again only after a release.
  for (const int* k = backKeys(); *k != input::kNoKey; ++k) keys_[static_cast<size_t>(*k)].down = false;
}

float Input::gamepadAxis(input::GamepadAxis axis) const {
  const int i = static_cast<int>(axis);
  return i >= 0 && i < static_cast<int>(input::GamepadAxis::Count) ? gamepadAxes_[i] : 0.0f;
}

const input::AxisDefinition* Input::axisNamed(std::string_view name) const {
  const int index = axes_.find(name);
  if (index >= 0) return &axes_.at(index);
  if (reportedNames_.insert("axis:" + std::string(name)).second) {
    diag("INPUT", "unknown button or axis '" + std::string(name) + "', it reads as 0");
  }
  return nullptr;
}

// A button is held while either of its keys is; it goes down when the first one does and up when the last one does.
bool Input::getButton(std::string_view name) const {
  const auto* a = axisNamed(name);
  if (!a) return false;
  auto held = [this](int k) { return k != input::kNoKey && keys_[static_cast<size_t>(k)].held(); };
  return held(a->positive) || held(a->altPositive);
}

bool Input::getButtonDown(std::string_view name) const {
  const auto* a = axisNamed(name);
  if (!a || !getButton(name)) return false;
  auto down = [this](int k) { return k != input::kNoKey && keys_[static_cast<size_t>(k)].down; };
  return down(a->positive) || down(a->altPositive);
}

bool Input::getButtonUp(std::string_view name) const {
  const auto* a = axisNamed(name);
  if (!a || getButton(name)) return false;
  auto up = [this](int k) { return k != input::kNoKey && keys_[static_cast<size_t>(k)].up; };
  return up(a->positive) || up(a->altPositive);
}

// For keys this is the value the axis glides towards; for pointer and wheel it is the finished
// value, this frame's movement times the sensitivity, so 12 pixels at 0.1 give 1.2 with no upper
// limit.
float Input::axisTarget(const input::AxisDefinition& a) const {
  switch (a.source) {
    case input::AxisSource::Keys:
      return input::VirtualAxes::keysTarget(
          a, [this](int k) { return k != input::kNoKey && keys_[static_cast<size_t>(k)].held(); });
    case input::AxisSource::PointerX: return pointerDelta_.x * a.sensitivity;
    case input::AxisSource::PointerY: return pointerDelta_.y * a.sensitivity;
    case input::AxisSource::ScrollWheel: return scroll_.y * a.sensitivity;
  }
  return 0;
}

float Input::getAxis(std::string_view name) const {
  const auto* a = axisNamed(name);
  if (!a) return 0;
  if (a->source != input::AxisSource::Keys) return axisTarget(*a);
  // The value at the end of this frame: the stored value of the previous frame glided over this frame's time.
  const float dt = world_ ? world_->time().unscaledDeltaTime : 0.0f;
  // Works because axisNamed() returns a pointer to the definition inside axes_, not to a copy, and
  // the definitions lie next to each other in memory.
  const auto index = static_cast<size_t>(a - &axes_.at(0));
  // The result is not stored, so asking twice in a frame gives the same value; beginFrame() takes
  // the same step for good when the frame is over.
  const float v = input::VirtualAxes::glide(*a, axisValues_[index], axisTarget(*a), dt);
  // The dead zone applies to the answer only, while the stored value glides on through it: with a
  // dead zone of 0.2, a glide at 0.1 reads 0 and at 0.3 reads 0.3.
  return std::abs(v) < a->dead ? 0.0f : v;
}

// Skips both the glide and the dead zone, so a key axis jumps to its target in the frame the key
// changes.
float Input::getAxisRaw(std::string_view name) const {
  const auto* a = axisNamed(name);
  return a ? axisTarget(*a) : 0.0f;
}

// Injection ---------------------------------------------------------------------------------------------------------

void Input::injectTouch(int fingerId, TouchPhase phase, Vec2 positionBottomLeft) {
  QueuedEvent e;
  e.kind = EventKind::Touch;
  e.code = fingerId;
  e.phase = phase;
  e.position = positionBottomLeft;
  queue(e);
}

bool Input::injectKey(std::string_view name, bool down) {
  const int key = input::keyFromName(name);
  if (key == input::kNoKey) return false;
  // Mouse buttons go in as button events rather than key events, so that button 0 lands its touch
  // as well, at the place of the pointer.
  if (input::keyName(key).starts_with("mouse ")) {
    QueuedEvent e;
    e.kind = EventKind::MouseButton;
    // Relies on the mouse button ids following one another: the distance from button 0's id is the
    // button number.
    e.code = key - input::mouseButtonKey(0);
    e.down = down;
    e.atPointer = true;
    queue(e);
    return true;
  }
  QueuedEvent e;
  e.kind = EventKind::Key;
  e.code = key;
  e.down = down;
  queue(e);
  return true;
}

bool Input::injectMouseButton(int button, bool down, Vec2 positionBottomLeft) {
  if (input::mouseButtonKey(button) == input::kNoKey) return false;
  QueuedEvent e;
  e.kind = EventKind::MouseButton;
  e.code = button;
  e.down = down;
  e.position = positionBottomLeft;
  queue(e);
  return true;
}

void Input::injectMouseMove(Vec2 positionBottomLeft) {
  QueuedEvent e;
  e.kind = EventKind::MouseMove;
  e.position = positionBottomLeft;
  queue(e);
}

void Input::injectScroll(Vec2 ticks) {
  QueuedEvent e;
  e.kind = EventKind::Scroll;
  // The position field carries an amount here, which apply() adds up as it stands, without
  // converting it from one coordinate space to another.
  e.position = ticks;
  queue(e);
}

void Input::injectMouseMotion(Vec2 pixels) {
  QueuedEvent e;
  e.kind = EventKind::MouseMotion;
  e.position = pixels;
  queue(e);
}

void Input::injectGamepadAxis(input::GamepadAxis axis, float value) {
  // Count is the number of axes and not an axis, so it is turned away before a minimum is looked
  // up for it.
  if (axis >= input::GamepadAxis::Count) return;
  QueuedEvent e;
  e.kind = EventKind::GamepadAxis;
  e.code = static_cast<int>(axis);
  // Queued as the game reads it, so a recording holds values in range.
  e.position = {std::clamp(value, input::gamepadAxisMinimum(axis), 1.0f), 0};
  queue(e);
}

void Input::injectGamepadDevice(bool pluggedIn) {
  QueuedEvent e;
  e.kind = EventKind::GamepadDevice;
  e.down = pluggedIn;
  queue(e);
}

// The release takes its turn in the queue: input queued earlier is applied first, and if that
// pressed a key or landed a touch, the release follows a frame later.
void Input::injectFocusLost() {
  QueuedEvent e;
  e.kind = EventKind::ReleaseAll;
  queue(e);
}

}  // namespace sniper
