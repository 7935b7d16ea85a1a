// SDL device events, built by hand as the window's event pump would pass them on: the mouse as touch 0, fingers
// from normalized coordinates to bottom-left pixels, keys, the wheel, focus loss, game controllers and the captured
// mouse. SDL is never initialised.
#include <SDL.h>

#include "input_fixture.hpp"

namespace sniper::test {
namespace {

// The helpers hand events straight to the input service, but their effects show only after a step,
// which applies what is queued. Tests therefore send first, step, then read. Screen size is
// 800x600 from the base fixture unless a test changes it.
class InputSdl : public InputTest {
 protected:
  void mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    input.handleSdlEvent(e);
  }
  // Only the absolute position is filled in, not the relative motion. The capture test builds its
  // own event because it needs both.
  void mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    input.handleSdlEvent(e);
  }
  // Coordinates are fractions of the window with y down. The default device only has to differ
  // from SDL_MOUSE_TOUCHID, which marks touches made from mouse events.
  void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    input.handleSdlEvent(e);
  }
  // Only the keycode is set, so key lookup has to go by symbol and not by scancode.
  void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    input.handleSdlEvent(e);
  }
};

TEST_F(InputSdl, LeftMouseButtonIsTouchZero) {
  mouseMotion(100, 100);  // hovering: the pointer moves, no touch
  step();
  // The window's y is flipped against the screen height: 600 - 100 = 500.
  EXPECT_EQ(input.mousePosition(), Vec2(100, 500));
  EXPECT_EQ(input.touchCount(), 0);

  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).fingerId, 0);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.touch(0).position, Vec2(100, 500));
  EXPECT_TRUE(input.getMouseButtonDown(0));

  mouseMotion(130, 90);  // dragging: y down in the window is y up for the game
  step();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
  // The position goes from (100, 500) to (130, 510). The mouse axes read a tenth of the pixels
  // moved, hence 3 and 1 below.
  EXPECT_EQ(input.touch(0).deltaPosition, Vec2(30, 10));
  EXPECT_NEAR(input.getAxis("Mouse X"), 3, 1e-5);
  EXPECT_NEAR(input.getAxis("Mouse Y"), 1, 1e-5);

  step();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);

  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 90);
  step();
  // An ended touch stays listed for the one frame that reports its end and is gone in the next.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.getMouseButtonUp(0));
  step();
  EXPECT_EQ(input.touchCount(), 0);
}

// Both events arrive before the first step, yet the release is held back one frame. Applied
// together, the press would never be seen by code that polls once per frame.
TEST_F(InputSdl, QuickClickShowsBeganThenEnded) {
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
  step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.getMouseButtonDown(0));
  step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.getMouseButtonUp(0));
}

TEST_F(InputSdl, RightButtonIsNoTouch) {
  // SDL numbers the middle button 2 and the right one 3, while the game reads right as 1 and
  // middle as 2, so the mapping is more than a shift by one.
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10);
  step();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_TRUE(input.getMouseButton(1));
  EXPECT_TRUE(input.getMouseButton(2));
  EXPECT_FALSE(input.getMouseButton(0));
}

// SDL can mirror touches as mouse events and mouse events as touches, marking the copies with
// these special ids. Taking them in would count one contact twice. The pointer also has to stay at
// its starting position.
TEST_F(InputSdl, SyntheticEventsAreIgnored) {
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
  mouseMotion(20, 20, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  step();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.getMouseButton(0));
  EXPECT_EQ(input.mousePosition(), Vec2(0, 0));
}

// Large SDL ids become the lowest free small ones in order of arrival. The first finger lands at
// (0.25 * 800, 0.75 * 600) = (200, 450), and the second, at the bottom edge, gets y 0.
TEST_F(InputSdl, FingersMapToBottomLeftPixelsAndSmallIds) {
  finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
  finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
  step();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).fingerId, 0);
  EXPECT_EQ(input.touch(0).position, Vec2(200, 450));
  EXPECT_EQ(input.touch(1).fingerId, 1);
  EXPECT_EQ(input.touch(1).position, Vec2(400, 0));
  EXPECT_EQ(input.mousePosition(), Vec2(200, 450));  // the first finger is the pointer

  finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
  finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f);
  step();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Moved);
  // The second finger rose from y 0 to y 300 while the first one lifted in the same frame, and the
  // two don't disturb each other.
  EXPECT_EQ(input.touch(1).deltaPosition, Vec2(0, 300));

  // The screen size of the frame that applies the event is the one used.
  world.setScreenSize(1000, 500);
  finger(SDL_FINGERDOWN, 5, 0.1f, 0.2f);
  step();
  ASSERT_EQ(input.touchCount(), 2);
  // Index and finger id are different things: the finger still down keeps id 1 but now comes first
  // in the list, and the newcomer takes the freed id 0 at index 1. Its position uses the new size:
  // 0.1 * 1000 and 0.8 * 500.
  EXPECT_EQ(input.touch(1).fingerId, 0);  // the lowest id free again
  EXPECT_EQ(input.touch(1).position, Vec2(100, 400));
}

TEST_F(InputSdl, KeysIncludingTheDeviceBackKey) {
  // The device's back key is stored as escape, which is why its release is read under that name
  // below.
  key(SDL_KEYDOWN, SDLK_AC_BACK);
  key(SDL_KEYDOWN, SDLK_a);
  key(SDL_KEYDOWN, SDLK_LSHIFT);
  step();
  EXPECT_TRUE(input.backPressed());
  EXPECT_TRUE(input.getKey("a"));
  EXPECT_TRUE(input.getKey("left shift"));

  key(SDL_KEYDOWN, SDLK_a, 1);  // auto-repeat is no new press
  step();
  EXPECT_FALSE(input.getKeyDown("a"));
  key(SDL_KEYUP, SDLK_a);
  key(SDL_KEYUP, SDLK_AC_BACK);
  step();
  EXPECT_TRUE(input.getKeyUp("a"));
  EXPECT_TRUE(input.getKeyUp("escape"));
}

TEST_F(InputSdl, WheelTicksAreUpPositiveEvenWhenFlipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 1;
  // A flipped direction means SDL's sign is reversed, so a y of 1 counts as one tick down.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  input.handleSdlEvent(e);
  step();
  EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, -1));
}

// No key-up, button-up or finger-up event follows the focus loss, so the input service has to make
// the releases itself. Otherwise w would go on driving the vertical axis.
TEST_F(InputSdl, LosingFocusLetsGoOfEverything) {
  key(SDL_KEYDOWN, SDLK_w);
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  step();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.handleSdlEvent(e);
  step();
  EXPECT_TRUE(input.focusLost());
  EXPECT_TRUE(input.getKeyUp("w"));
  EXPECT_TRUE(input.getMouseButtonUp(0));
  ASSERT_EQ(input.touchCount(), 2);
  // The touches end as canceled, not ended, so that game code can tell an interruption from a
  // finger lifted on purpose.
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Canceled);
  step();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FLOAT_EQ(input.getAxisRaw("Vertical"), 0);
  EXPECT_FALSE(input.focusLost());  // for one frame only
}

TEST_F(InputSdl, GameControllerButtonsAxesAndHotPlugging) {
  // Takes a callable that fills in the union member belonging to the event type, so each call sets
  // only the fields it needs.
  auto send = [this](Uint32 type, auto fill) {
    SDL_Event e{};
    e.type = type;
    fill(e);
    input.handleSdlEvent(e);
  };
  send(SDL_CONTROLLERDEVICEADDED, [](SDL_Event& e) { e.cdevice.which = 0; });
  send(SDL_CONTROLLERBUTTONDOWN, [](SDL_Event& e) { e.cbutton.button = SDL_CONTROLLER_BUTTON_B; });
  send(SDL_CONTROLLERBUTTONDOWN, [](SDL_Event& e) { e.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER; });
  send(SDL_CONTROLLERAXISMOTION, [](SDL_Event& e) {
    e.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTY;
    e.caxis.value = -32768;  // pushed away from the player: SDL's y points down
  });
  send(SDL_CONTROLLERAXISMOTION, [](SDL_Event& e) {
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // About half of the 32767 maximum, so the trigger reads 0.5 within the tolerance.
    e.caxis.value = 16384;
  });
  std::vector<float> queued;  // what a recording of the run holds
  // The tap is set around this one event and read before any step, which shows that clamping
  // happens when the event is queued. -32768 / 32767 is slightly below -1, and a recording would
  // otherwise hold a value the game never reads.
  input.setEventTap([&](const input::QueuedEvent& e) { queued.push_back(e.position.x); });
  send(SDL_CONTROLLERAXISMOTION, [](SDL_Event& e) {
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = -32768;  // a hair past -1 as SDL scales it
  });
  input.setEventTap({});
  EXPECT_EQ(queued, (std::vector<float>{-1.0f})) << "queued as the game reads it";
  step();
  EXPECT_EQ(input.gamepadCount(), 1);
  EXPECT_FLOAT_EQ(input.gamepadAxis(input::GamepadAxis::LeftX), -1);
  EXPECT_TRUE(input.backPressed());  // B is a back key
  EXPECT_TRUE(input.getKeyDown("gamepad right shoulder"));
  EXPECT_FLOAT_EQ(input.gamepadAxis(input::GamepadAxis::RightY), 1);
  EXPECT_NEAR(input.gamepadAxis(input::GamepadAxis::LeftTrigger), 0.5f, 1e-3f);

  // Pulled out with buttons held and the stick pushed: everything comes to rest, and the frame says so.
  send(SDL_CONTROLLERDEVICEREMOVED, [](SDL_Event& e) { e.cdevice.which = 0; });
  // No button-up or axis event was sent. Removing the pad alone has to release both buttons and
  // centre the stick.
  step();
  EXPECT_EQ(input.gamepadCount(), 0);
  EXPECT_TRUE(input.gamepadUnplugged());
  EXPECT_TRUE(input.getKeyUp("gamepad b"));
  EXPECT_FALSE(input.getKey("gamepad right shoulder"));
  EXPECT_FLOAT_EQ(input.gamepadAxis(input::GamepadAxis::RightY), 0);
  step();
  EXPECT_FALSE(input.gamepadUnplugged());
}

// Capture is a request renewed for each frame: a step turns a pending request into capture and
// clears it, and a step without one frees the pointer.
TEST_F(InputSdl, ACapturedMouseLooksAndClicksButMakesNoTouch) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 400;
  e.motion.y = 300;
  e.motion.xrel = 12;
  e.motion.yrel = 5;
  input.handleSdlEvent(e);
  step();
  EXPECT_EQ(input.mouseMotion(), Vec2(12, -5));  // y up
  EXPECT_EQ(input.mousePosition(), Vec2(400, 300));

  input.requestPointerCapture();
  EXPECT_TRUE(input.pointerCaptureRequested());
  step();  // the frame after the request sees the capture
  EXPECT_TRUE(input.pointerCaptured());
  EXPECT_FALSE(input.pointerCaptureRequested());  // each frame asks again
  e.motion.x = 10;                                // a captured pointer's position means nothing
  e.motion.y = 10;
  // The event still carries the relative motion 12, 5 from above, so looking goes on while the
  // position stays at (400, 300). Uncaptured, it would jump to (10, 590).
  input.handleSdlEvent(e);
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
  // Renews the capture for the coming step, so the click queued just before it counts as a button
  // press but starts no touch.
  input.requestPointerCapture();
  step();
  EXPECT_EQ(input.mouseMotion(), Vec2(12, -5));
  EXPECT_EQ(input.mousePosition(), Vec2(400, 300));
  EXPECT_TRUE(input.getMouseButtonDown(0));
  EXPECT_EQ(input.touchCount(), 0);
  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
  step();  // nobody asked: free again
  EXPECT_FALSE(input.pointerCaptured());
  // The release gets through even though capture ends in the same step, so the button can't stay
  // stuck down.
  EXPECT_TRUE(input.getMouseButtonUp(0));
  // Motion belongs to a single frame and reads zero when no motion event came in.
  EXPECT_EQ(input.mouseMotion(), Vec2(0));
}

}  // namespace
}  // namespace sniper::test
