#include "game/ambient/disable_blood.hpp"

namespace sniper {

bool DisableBlood::blood = false;
bool DisableBlood::blood2 = true;

SNIPER_BIND(DisableBlood) {
  bindAbstract<DisableBlood>("DisableBlood")
      .staticField("blood", &DisableBlood::blood)
      .staticField("blood2", &DisableBlood::blood2);
}

}  // namespace sniper
