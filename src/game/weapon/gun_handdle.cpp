#include "game/weapon/gun_handdle.hpp"

namespace sniper {

int GunHanddle::gunnumber = 0;
Ref<GunHanddle> GunHanddle::Insatnce = nullptr;

SNIPER_BIND(GunHanddle) {
  bindAbstract<GunHanddle>("GunHanddle")
      .staticField("gunnumber", &GunHanddle::gunnumber)
      .staticField("Insatnce", &GunHanddle::Insatnce);
}

}  // namespace sniper
