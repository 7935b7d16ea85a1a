// The key name table and the SDL key code mapping; see key_names.hpp.
#include "platform/input/key_names.hpp"

#include <SDL_keycode.h>

#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace sniper::input {

namespace {

// Holds one table of key names, built on first use, and converts between names, ids and device
// codes. An id is a name's position in the table, so the order in which the constructor adds names
// decides the ids. Mouse and gamepad buttons are found by offset from the start of their block,
// while SDL key codes are first turned into a name and then looked up by it. The table does not
// change after construction, so ids stay the same for the whole run.
struct KeyTable {
  std::vector<std::string> names;
  std::map<std::string, int, std::less<>> ids;  // looked up by a view, so asking costs no allocation
  int firstMouse = 0;
  int firstGamepad = 0;

  // The id is the list size before the push, so map and list agree as long as each name is added
  // once. For a repeated name emplace would keep the first id while the list still grew.
  void add(std::string name) {
    ids.emplace(name, static_cast<int>(names.size()));
    names.push_back(std::move(name));
  }

  // Letters take ids 0 to 25, digits 26 to 35 and the named keys 36 to 64. A name inserted in the
  // middle shifts the ids after it.
  KeyTable() {
    for (char c = 'a'; c <= 'z'; ++c) add(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) add(std::string(1, c));
    for (const char* n :
         {"space",       "return",      "escape",       "tab",      "backspace", "delete",   "insert",    "home",
          "end",         "page up",     "page down",    "up",       "down",      "left",     "right",     "left shift",
          "right shift", "left ctrl",   "right ctrl",   "left alt", "right alt", "left cmd", "right cmd", "caps lock",
          "numlock",     "scroll lock", "print screen", "pause",    "menu"}) {
      add(n);
    }
    for (int i = 1; i <= 15; ++i) add("f" + std::to_string(i));
    // The brackets keep the keypad apart from the top row: "7" and "[7]" are two keys with two
    // ids.
    for (char c = '0'; c <= '9'; ++c) add(std::string("[") + c + "]");
    for (const char* n : {"[.]", "[/]", "[*]", "[-]", "[+]", "enter", "equals"}) add(n);
    for (const char* n : {"-", "=", "[", "]", "\\", ";", "'", ",", ".", "/", "`"}) add(n);
    // 108 names come before this point (26 + 10 + 29 + 15 + 10 + 7 + 11), so "mouse 0" has id 108
    // and, after seven mouse buttons, "gamepad a" has 115. The buttons of each block must stay
    // together and in number order, as the lookups below only add an offset.
    firstMouse = static_cast<int>(names.size());
    for (int b = 0; b < kMouseButtonCount; ++b) add("mouse " + std::to_string(b));
    firstGamepad = static_cast<int>(names.size());
    // In the order of SDL's game-controller buttons, so a button's number is its offset here.
    for (const char* n :
         {"gamepad a", "gamepad b", "gamepad x", "gamepad y", "gamepad back", "gamepad guide", "gamepad start",
          "gamepad left stick", "gamepad right stick", "gamepad left shoulder", "gamepad right shoulder",
          "gamepad dpad up", "gamepad dpad down", "gamepad dpad left", "gamepad dpad right"}) {
      add(n);
    }
  }
};

// Built by the first caller; C++ makes that initialisation happen once even if several threads
// arrive together.
const KeyTable& table() {
  static const KeyTable t;
  return t;
}

int id(const char* name) { return keyFromName(name); }

}  // namespace

int keyCount() { return static_cast<int>(table().names.size()); }

int keyFromName(std::string_view name) {
  // Controls ask for their keys by name every frame: the lower-case copy lives on the stack. No key name comes near
  // its length.
  std::array<char, 32> lower;
  // This check must come before the copy, which would otherwise write past the end of the array.
  if (name.size() > lower.size()) return kNoKey;
  for (size_t i = 0; i < name.size(); ++i)
    lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  const auto& ids = table().ids;
  // The buffer has no terminator, so the view needs its explicit length. An empty name matches no
  // entry and gives kNoKey.
  auto it = ids.find(std::string_view(lower.data(), name.size()));
  return it == ids.end() ? kNoKey : it->second;
}

// The view points into the table's own string, so it stays valid after the call. An id outside the
// table gives an empty view.
std::string_view keyName(int key) {
  const auto& names = table().names;
  if (key < 0 || key >= static_cast<int>(names.size())) return {};
  return names[static_cast<size_t>(key)];
}

int mouseButtonKey(int button) {
  if (button < 0 || button >= kMouseButtonCount) return kNoKey;
  return table().firstMouse + button;
}

int gamepadButtonKey(int button) {
  if (button < 0 || button >= kGamepadButtonCount) return kNoKey;
  return table().firstGamepad + button;
}

// With the present table this holds for ids 115 to 129.
bool isGamepadKey(int key) { return key >= table().firstGamepad && key < table().firstGamepad + kGamepadButtonCount; }

int keyFromSdlKeycode(std::int32_t k) {
  // Printable keys have their character as key code; letters arrive lower case whatever the shift state.
  if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return keyFromName(std::string(1, static_cast<char>(k)));
  // SDL's codes for F1 to F12 are consecutive, but F13 starts a separate run, hence the two
  // ranges. SDLK_F1 + 4 gives "f5", and SDLK_F13 + 1 gives "f14".
  if (k >= SDLK_F1 && k <= SDLK_F12) return keyFromName("f" + std::to_string(k - SDLK_F1 + 1));
  if (k >= SDLK_F13 && k <= SDLK_F15) return keyFromName("f" + std::to_string(k - SDLK_F13 + 13));
  // SDL places keypad 0 after keypad 9, so it cannot share this arithmetic and has its own case
  // below. SDLK_KP_7 is 6 past SDLK_KP_1, which gives '7' and the name "[7]".
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) {
    return keyFromName(std::string("[") + static_cast<char>('1' + k - SDLK_KP_1) + "]");
  }
  // The strings must match the table's spelling exactly apart from case; a mistyped one still
  // compiles and makes its key give kNoKey.
  switch (k) {
    case SDLK_SPACE: return id("space");
    case SDLK_RETURN: return id("return");
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return id("escape");
    case SDLK_TAB: return id("tab");
    case SDLK_BACKSPACE: return id("backspace");
    case SDLK_DELETE: return id("delete");
    case SDLK_INSERT: return id("insert");
    case SDLK_HOME: return id("home");
    case SDLK_END: return id("end");
    case SDLK_PAGEUP: return id("page up");
    case SDLK_PAGEDOWN: return id("page down");
    case SDLK_UP: return id("up");
    case SDLK_DOWN: return id("down");
    case SDLK_LEFT: return id("left");
    case SDLK_RIGHT: return id("right");
    case SDLK_LSHIFT: return id("left shift");
    case SDLK_RSHIFT: return id("right shift");
    case SDLK_LCTRL: return id("left ctrl");
    case SDLK_RCTRL: return id("right ctrl");
    case SDLK_LALT: return id("left alt");
    case SDLK_RALT: return id("right alt");
    case SDLK_LGUI: return id("left cmd");
    case SDLK_RGUI: return id("right cmd");
    case SDLK_CAPSLOCK: return id("caps lock");
    case SDLK_NUMLOCKCLEAR: return id("numlock");
    case SDLK_SCROLLLOCK: return id("scroll lock");
    case SDLK_PRINTSCREEN: return id("print screen");
    case SDLK_PAUSE: return id("pause");
    case SDLK_MENU:
    case SDLK_APPLICATION: return id("menu");
    case SDLK_KP_0: return id("[0]");
    case SDLK_KP_PERIOD: return id("[.]");
    case SDLK_KP_DIVIDE: return id("[/]");
    case SDLK_KP_MULTIPLY: return id("[*]");
    case SDLK_KP_MINUS: return id("[-]");
    case SDLK_KP_PLUS: return id("[+]");
    case SDLK_KP_ENTER: return id("enter");
    case SDLK_KP_EQUALS: return id("equals");
    case SDLK_MINUS: return id("-");
    case SDLK_EQUALS: return id("=");
    case SDLK_LEFTBRACKET: return id("[");
    case SDLK_RIGHTBRACKET: return id("]");
    case SDLK_BACKSLASH: return id("\\");
    case SDLK_SEMICOLON: return id(";");
    case SDLK_QUOTE: return id("'");
    case SDLK_COMMA: return id(",");
    case SDLK_PERIOD: return id(".");
    case SDLK_SLASH: return id("/");
    case SDLK_BACKQUOTE: return id("`");
    default: return kNoKey;
  }
}

}  // namespace sniper::input
