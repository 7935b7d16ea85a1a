/*
 * Checks the scope on each GUI pass, hides the active targets while it is up and restores exactly
 * those, kept in hidden_, when it drops.
 */
#include "game/hud/hide_while_scoped.hpp"

#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"

namespace sniper {

namespace {

bool scopeUp() {
  GunHanddle* rig = GunHanddle::Insatnce.get();
  Gun* live = rig ? rig->CurrentGun.get() : nullptr;
  return live && live->showsScope();
}

}  // namespace

void HideWhileScoped::onGUI() {
  if (scopeUp()) {
    for (const Ref<GameObject>& t : targets) {
      GameObject* o = t.get();
      // The same test keeps later passes from listing a target twice, since it is inactive by
      // then.
      if (!o || !o->activeSelf()) continue;  // a part hidden by someone else stays theirs to show
      o->setActive(false);
      hidden_.push_back(t);
    }
  } else {
    for (const Ref<GameObject>& t : hidden_) {
      if (GameObject* o = t.get()) o->setActive(true);
    }
    hidden_.clear();
  }
}

SNIPER_BIND(HideWhileScoped) { bind<HideWhileScoped>("HideWhileScoped").field("targets", &HideWhileScoped::targets); }

}  // namespace sniper
