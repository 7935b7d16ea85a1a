#include "game/ballistics/hit_normal.hpp"

namespace sniper {

bool Hit_Normal::attackoncar = false;

SNIPER_BIND(Hit_Normal) {
  bindAbstract<Hit_Normal>("Hit_Normal")
      .staticField("attackoncar", &Hit_Normal::attackoncar);
}

}  // namespace sniper
