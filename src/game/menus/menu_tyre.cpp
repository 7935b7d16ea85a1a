/*
 * Gathers the tagged wheels once at start, replacing any list bound in the scene, then turns those
 * that still exist; an object tagged later is not picked up.
 */
#include "game/menus/menu_tyre.hpp"

#include "game/state/tags.hpp"

namespace sniper {
namespace {

constexpr float kDegreesPerStep = -4;

}  // namespace

void MenuTyre::start() {
  const std::vector<GameObject*> found = world().findAllWithTag(tags::kTyre);
  tyregm.assign(found.begin(), found.end());
}

void MenuTyre::fixedUpdate() {
  for (const Ref<GameObject>& tyre : tyregm) {
    if (GameObject* o = tyre.get()) o->transform().rotate(Vec3(1, 0, 0), kDegreesPerStep, Space::Self);
  }
}

SNIPER_BIND(MenuTyre) { bind<MenuTyre>("MenuTyre").field("tyregm", &MenuTyre::tyregm); }

}  // namespace sniper
