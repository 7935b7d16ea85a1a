// One input event waiting for the next frame, from a device (SDL) or injected by a script or a test. Events keep
// the coordinates they came in; the Input service converts them with the screen size of the frame that applies them.
#pragma once

#include <cstdint>

#include "platform/core/math.hpp"
#include "platform/input/touch.hpp"

namespace sniper::input {

enum class EventKind : std::uint8_t {
  Touch,        // a finger (code: finger id of a script, or the device finger below)
  Key,          // code: key id
  MouseButton,  // code: 0 left, 1 right, 2 middle, 3..6 extra
  MouseMove,
  Scroll,         // position holds the wheel movement in ticks, y up
  ReleaseAll,     // the window lost focus: every key and button goes up, every touch is cancelled
  MouseMotion,    // position holds the mouse's own movement in pixels, y up (also while the pointer is captured)
  GamepadAxis,    // code: the axis (GamepadAxis); position.x its value
  GamepadDevice,  // down: a gamepad was plugged in, else one was unplugged
};
inline constexpr EventKind kLastEventKind = EventKind::GamepadDevice;

// A gamepad's analogue inputs: sticks −1..1 with y up (pushed away from the player), triggers 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
// The lowest value of an axis (its highest is 1).
constexpr float gamepadAxisMinimum(GamepadAxis axis) { return axis >= GamepadAxis::LeftTrigger ? 0.0f : -1.0f; }

enum class Space : std::uint8_t {
  BottomLeftPixels,   // pixels, origin bottom left, y up (scripts, tests)
  TopLeftPixels,      // window pixels, origin top left, y down (SDL mouse)
  NormalizedTopLeft,  // 0..1 of the screen, origin top left (SDL fingers)
};

struct QueuedEvent {
  EventKind kind = EventKind::Touch;
  Space space = Space::BottomLeftPixels;
  TouchPhase phase = TouchPhase::Began;
  bool down = false;
  int code = 0;
  Vec2 position{};
  bool atPointer = false;  // a mouse button named as a key: pressed wherever the pointer is by then
  // SDL fingers are told apart by their device and finger numbers; they get a small finger id when they land.
  bool fromDevice = false;
  std::int64_t deviceTouch = 0;
  std::int64_t deviceFinger = 0;
};

}  // namespace sniper::input
