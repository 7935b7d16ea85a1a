/*
 * Publishes the started script through a static reference, so that a kill elsewhere can switch the
 * civilian's pose and set his path mover going.
 */
#include "game/campaign/level11_script.hpp"

#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

namespace {

constexpr float kCivilianRuns = 2.2f;

}  // namespace

Ref<LEVEL11SCRIPT> LEVEL11SCRIPT::instance = nullptr;

void LEVEL11SCRIPT::start() { instance = this; }

// Pose and movement are guarded separately, so a missing animator does not keep the mover from
// starting.
void LEVEL11SCRIPT::ChanAnim() {
  if (Animator* anim = Civiliananim.get()) anim->setFloat("Speed", kCivilianRuns);
  if (PathMover* mover = sp.get()) mover->startMoving();
}

SNIPER_BIND(LEVEL11SCRIPT) {
  bind<LEVEL11SCRIPT>("LEVEL11SCRIPT")
      .field("Civiliananim", &LEVEL11SCRIPT::Civiliananim)
      .field("sp", &LEVEL11SCRIPT::sp)
      .staticField("instance", &LEVEL11SCRIPT::instance)
      .op("ChanAnim", &LEVEL11SCRIPT::ChanAnim);
}

}  // namespace sniper
