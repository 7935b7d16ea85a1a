// Turns SDL's device events into queued input events. Kept apart so the rest of the service never sees SDL, and
// so headless runs, which never call it, need nothing from SDL at all.
#include <SDL.h>

#include <algorithm>

#include "platform/input/input.hpp"
#include "platform/input/key_names.hpp"

namespace sniper {

namespace {

// SDL numbers mouse buttons 1 left, 2 middle, 3 right; the game's pointer buttons are 0 left, 1 right, 2 middle.
int pointerButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

}  // namespace

void Input::handleSdlEvent(const SDL_Event& event) {
  input::QueuedEvent e;
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse; the mouse is handled as itself
      e.kind = input::EventKind::Touch;
      e.space = input::Space::NormalizedTopLeft;
      e.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                             : TouchPhase::Moved;
      e.position = {f.x, f.y};
      e.fromDevice = true;
      e.deviceTouch = f.touchId;
      e.deviceFinger = f.fingerId;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID) return;  // made from a finger, which arrives as a touch already
      const int button = pointerButton(b.button);
      if (button < 0) return;
      e.kind = input::EventKind::MouseButton;
      e.space = input::Space::TopLeftPixels;
      e.code = button;
      e.down = event.type == SDL_MOUSEBUTTONDOWN;
      e.position = {static_cast<float>(b.x), static_cast<float>(b.y)};
      break;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return;
      input::QueuedEvent motion;
      motion.kind = input::EventKind::MouseMotion;
      motion.position = {static_cast<float>(m.xrel), static_cast<float>(-m.yrel)};
      queue(motion);
      e.kind = input::EventKind::MouseMove;
      e.space = input::Space::TopLeftPixels;
      e.position = {static_cast<float>(m.x), static_cast<float>(m.y)};
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const SDL_ControllerAxisEvent& a = event.caxis;
      if (a.axis >= static_cast<int>(input::GamepadAxis::Count)) return;
      float v = static_cast<float>(a.value) / 32767.0f;
      // SDL's sticks point y down; the game's point it away from the player.
      if (a.axis == SDL_CONTROLLER_AXIS_LEFTY || a.axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
      // -32768 reads a hair past -1; the game's axes end at -1 (and a recording holds what the game reads).
      v = std::clamp(v, input::gamepadAxisMinimum(static_cast<input::GamepadAxis>(a.axis)), 1.0f);
      e.kind = input::EventKind::GamepadAxis;
      e.code = a.axis;
      e.position = {v, 0};
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int key = input::gamepadButtonKey(event.cbutton.button);
      if (key == input::kNoKey) return;
      e.kind = input::EventKind::Key;
      e.code = key;
      e.down = event.type == SDL_CONTROLLERBUTTONDOWN;
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      e.kind = input::EventKind::GamepadDevice;
      e.down = event.type == SDL_CONTROLLERDEVICEADDED;
      break;
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) return;
      Vec2 ticks = (w.preciseX != 0 || w.preciseY != 0) ? Vec2(w.preciseX, w.preciseY)
                                                        : Vec2(static_cast<float>(w.x), static_cast<float>(w.y));
      if (w.direction == SDL_MOUSEWHEEL_FLIPPED) ticks = -ticks;
      e.kind = input::EventKind::Scroll;
      e.position = ticks;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return;  // held keys are held; auto-repeat is for text fields
      const int key = input::keyFromSdlKeycode(event.key.keysym.sym);
      if (key == input::kNoKey) return;
      e.kind = input::EventKind::Key;
      e.code = key;
      e.down = event.type == SDL_KEYDOWN;
      break;
    }
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has focus never reach us; let go of everything now.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      e.kind = input::EventKind::ReleaseAll;
      break;
    default: return;
  }
  queue(e);
}

}  // namespace sniper
