// A character's own small differences from the others of its kind: the crowd of a scene is built from a few
// prefabs, so each body picks, on waking, a skin tone, a hair colour, one of the hair styles its prefab carries and a
// build a little broader or slighter. The choice is drawn from the object's name and where it wakes, never from the
// game's random generator, so a scene looks the same on every run and the shots of a replay are not disturbed. Only
// meshes change: colliders, tags and the rig are left as they are.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class LookVariety : public Component {
 public:
  std::vector<std::string> skin;    // parts drawn in the skin's colour (paths below this object)
  std::vector<Color> skinTones;     // one is given to every skin part; empty: the prefab's own
  std::vector<std::string> hair;    // parts drawn in the hair's colour, brows and every style's meshes
  std::vector<Color> hairColours;   // one is given to every hair part; empty: the prefab's own
  std::vector<std::string> styles;  // hair styles: one is switched on, the others off; empty: as the prefab has it
  std::vector<std::string> build;   // parts made broader or slighter together, across (x) and in depth (z)
  float buildRange = 0.06f;         // the most they change, as a share of their size
  int seed = 0;                     // mixed into the draw, for two bodies a scene puts at the same place

  void awake() override;
  void checkSetup(SetupReport& report) const override;
};

}  // namespace sniper
