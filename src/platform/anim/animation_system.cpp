// The animation step: animators first, then clip players.
#include "platform/anim/animation_system.hpp"

#include "platform/anim/animation.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {

AnimationSystem& AnimationSystem::install(World& world) {
  // A repeated call returns the service already there, so a visibility test set on it is kept.
  if (AnimationSystem* existing = world.system<AnimationSystem>()) return *existing;
  return world.addSystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::animationStep(World& world, float dt) {
  world.findObjectsOfType(animators_);
  for (Animator* a : animators_) {
    // Tested at each animator's turn, not when the list is gathered, so one destroyed in between
    // is skipped.
    if (a->alive() && a->isActiveAndEnabled()) a->evaluate(dt);
  }
  world.findObjectsOfType(clips_);
  for (Animation* a : clips_) {
    if (!a->alive() || !a->isActiveAndEnabled()) continue;
    // A culled clip gets no `dt` for this frame.
    if (a->cullingType == AnimationCulling::BasedOnRenderers && visible_ && !visible_(a->gameObject())) continue;
    a->evaluate(dt);
  }
}

}  // namespace sniper
