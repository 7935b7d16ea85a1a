// What the components of a scene say about their own set-up before the scene plays: an object the game looks up by
// name that is not there, a reference a component cannot do without left empty, controls that cannot share a
// scene. `sniper check-content` builds each scene without bringing it to life and asks every component through
// Component::checkSetup; a component notes each problem here, located at its object:
//   [Level1.json] 'Escape Point': EndPoint: the escape target 'Soldier' is not in the scene
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"

namespace sniper {

class Component;

class SetupReport {
 public:
  SetupReport(std::string fileLabel, std::string sceneName, std::vector<GameObject*> roots);

  // The scene's name, as the game's scene rules know it ("Level1").
  const std::string& scene() const { return scene_; }

  // An object of the scene by name, or by path from a root ("A/B/C"), active or not: the game may turn it on
  // before it looks. Null if none.
  GameObject* find(std::string_view nameOrPath) const;
  // Every component that is a T in the scene, active or not, in object order.
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> out;
    for (GameObject* r : roots_) {
      for (T* t : r->getComponentsInChildren<T>(true)) out.push_back(t);
    }
    return out;
  }

  // Notes a problem of `c`'s set-up: "[<file>] '<object path>': <Type>: <what>".
  void problem(const Component& c, std::string_view what);
  // The object `name` that `c` looks up by name when the scene plays; when the scene has none, notes it.
  GameObject* requireObject(const Component& c, std::string_view name);
  // Notes a reference field `field` of `c` that the scene leaves empty.
  void requireField(const Component& c, bool set, std::string_view field);

  // Asks every component of the scene, in object order.
  void checkEveryComponent();

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::string label_;
  std::string scene_;
  std::vector<GameObject*> roots_;
  std::vector<std::string> problems_;
};

}  // namespace sniper
