#include "game/ballistics/hit_body.hpp"

namespace sniper {

bool Hit_Body::civiliankillsound = false;

SNIPER_BIND(Hit_Body) {
  bindAbstract<Hit_Body>("Hit_Body")
      .staticField("civiliankillsound", &Hit_Body::civiliankillsound);
}

}  // namespace sniper
