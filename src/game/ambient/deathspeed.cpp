/*
 * Finds the clip's animation state at start, sets it up, then starts the clip.
 */
#include "game/ambient/deathspeed.hpp"

#include "platform/anim/animation.hpp"

namespace sniper {
namespace {

constexpr float kPlaybackRate = 0.5f;

}  // namespace

void deathspeed::start() {
  auto* animation = getComponent<Animation>();
  if (!animation) return;
  AnimationState* state = animation->state(death);
  if (!state) return;
  // Both settings go on this clip's state before it plays; at rate 0.5 a 2 s clip lasts 4 s.
  state->setWrapMode(WrapMode::Once);
  state->speed = kPlaybackRate;
  animation->play(death);
}

SNIPER_BIND(deathspeed) { bind<deathspeed>("deathspeed").field("death", &deathspeed::death); }

}  // namespace sniper
