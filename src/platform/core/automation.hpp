// Hooks through which the automation script and the --autoplay flag reach game systems that are built later (the
// aim rig, the autoplay bot, pictures). A game component registers a hook when it starts; the script finds no hook
// and reports it when that part of the game is absent from the scene.
#pragma once

#include <functional>
#include <string>

namespace sniper {

class GameObject;
class World;

struct Automation {
  // Turns the player's aim rig to look at the centre of `target`; false when there is no rig.
  std::function<bool(World&, GameObject& target)> aim;
  // Switches the autoplay bot on or off; false when there is no rig to play with.
  std::function<bool(World&, bool on)> autoplay;
  // Writes a picture of the current frame, GUI included; false when there is no renderer.
  std::function<bool(World&, const std::string& pngPath)> screenshot;

  static Automation& get();
};

// A widget the script can tap ("press <object>"): runs its bound handlers if it is interactable.
class Pressable {
 public:
  virtual ~Pressable() = default;
  // True when the press was taken (the widget is active and interactable).
  virtual bool press() = 0;
};

}  // namespace sniper
