#include "game/ballistics/hit_head.hpp"

namespace sniper {

bool Hit_Head::civiliankillsound = false;

SNIPER_BIND(Hit_Head) {
  bindAbstract<Hit_Head>("Hit_Head")
      .staticField("civiliankillsound", &Hit_Head::civiliankillsound);
}

}  // namespace sniper
