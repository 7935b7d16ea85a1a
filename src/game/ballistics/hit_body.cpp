#include "game/ballistics/hit_body.hpp"

namespace sniper {

bool Hit_Body::civiliankillsound = false;

SNIPER_BIND(Hit_Body) {
  bind<Hit_Body>("Hit_Body")
      .field("totalHit", &Hit_Body::totalHit)
      .staticField("civiliankillsound", &Hit_Body::civiliankillsound);
}

}  // namespace sniper
