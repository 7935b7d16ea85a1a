// The names by which game code, content and scripts refer to keys: "a".."z", "0".."9", "space", "escape",
// "return", "tab", "backspace", "up", "down", "left", "right", "left shift", "right ctrl", "f1".."f15", keypad keys
// "[0]".."[9]", "[+]", "enter" (keypad enter), punctuation by its character ("-", "=", "[", "/", ...), and the
// pointer's buttons "mouse 0" (left) .. "mouse 6", and a gamepad's buttons "gamepad a", "gamepad b", "gamepad x",
// "gamepad y", "gamepad back", "gamepad guide", "gamepad start", "gamepad left stick", "gamepad right stick",
// "gamepad left shoulder", "gamepad right shoulder", "gamepad dpad up" / "down" / "left" / "right" (the positions of
// an Xbox-style pad; every connected pad presses the same keys). Each name has a small id used to index key state.
#pragma once

#include <cstdint>
#include <string_view>

namespace sniper::input {

inline constexpr int kNoKey = -1;
inline constexpr int kMouseButtonCount = 7;
inline constexpr int kGamepadButtonCount = 15;

// Number of named keys; ids run from 0 to keyCount() - 1.
int keyCount();
// The id of a key name, compared without regard to case; kNoKey for a name the engine does not know.
int keyFromName(std::string_view name);
std::string_view keyName(int key);
// The id of "mouse <button>" (0 left, 1 right, 2 middle, 3..6 extra buttons); kNoKey when out of range.
int mouseButtonKey(int button);
// The id of gamepad button `button`, numbered as SDL_GameControllerButton (0 A .. 14 d-pad right); kNoKey when out
// of range.
int gamepadButtonKey(int button);
bool isGamepadKey(int key);
// The id of the key an SDL key code (SDL_Keycode) stands for; kNoKey for keys the game has no name for. The
// device back key (SDLK_AC_BACK) is "escape", as the game treats Escape as the back key.
int keyFromSdlKeycode(std::int32_t sdlKeycode);

}  // namespace sniper::input
