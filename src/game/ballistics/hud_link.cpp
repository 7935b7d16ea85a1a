/*
 * Delivers a named operation to the HUD, preferring the caller's reference over a scene search.
 */
#include "game/ballistics/hud_link.hpp"

namespace sniper {

bool callHud(World& world, Component* hud, std::string_view operation, const OpArg& arg) {
  if (hud && hud->alive()) return Registry::get().call(*hud, operation, arg);
  GameObject* ui = world.find(kUserInterfaceObject);
  if (!ui) return false;
  for (const auto& c : ui->components()) {
    // Components lacking the operation are passed over; the first match alone decides the result.
    if (!c->alive() || !c->typeInfo() || !c->typeInfo()->findOp(operation)) continue;
    return Registry::get().call(*c, operation, arg);
  }
  return false;
}

}  // namespace sniper
