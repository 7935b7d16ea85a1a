#include "game/campaign/level11_script.hpp"

namespace sniper {

Ref<LEVEL11SCRIPT> LEVEL11SCRIPT::instance = nullptr;

SNIPER_BIND(LEVEL11SCRIPT) {
  bindAbstract<LEVEL11SCRIPT>("LEVEL11SCRIPT").staticField("instance", &LEVEL11SCRIPT::instance);
}

}  // namespace sniper
