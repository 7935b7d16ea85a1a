// The animation step: animators first, then clip players.
#include "platform/anim/animation_system.hpp"

#include "platform/anim/animation.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {

AnimationSystem& AnimationSystem::install(World& world) {
  // A repeated install returns the service already there, which keeps its visibility test and
  // avoids a second animation step per frame.
  if (AnimationSystem* existing = world.system<AnimationSystem>()) return *existing;
  return world.addSystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::animationStep(World& world, float dt) {
  for (Animator* a : world.findObjectsOfType<Animator>()) {
    if (a->alive() && a->isActiveAndEnabled()) a->evaluate(dt);
  }
  for (Animation* a : world.findObjectsOfType<Animation>()) {
    if (!a->alive() || !a->isActiveAndEnabled()) continue;
    // A culled clip player is not evaluated at all and gets no `dt` for this frame. Animators
    // above are not subject to this test.
    if (a->cullingType == AnimationCulling::BasedOnRenderers && visible_ && !visible_(a->gameObject())) continue;
    a->evaluate(dt);
  }
}

}  // namespace sniper
