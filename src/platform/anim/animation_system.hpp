// The engine service that runs animation: in the frame's animation step (after every update, the delayed calls and
// the sequences) it evaluates each Animator and Animation on an active object whose component is enabled, in game
// time. A disabled animator or clip player is simply skipped, so its parts hold their pose.
//
// The program adds it once: AnimationSystem::install(world).
#pragma once

#include <functional>
#include <vector>

#include "platform/core/world.hpp"

namespace sniper {

class Animator;
class Animation;

class AnimationSystem : public System {
 public:
  // Whether an object is on screen, for the Animation culling type BasedOnRenderers. Without a test (the default,
  // and in headless runs) everything counts as visible.
  using VisibilityTest = std::function<bool(const GameObject&)>;

  // The world's animation service, added if it has none yet. Call it while setting up the world, not from inside a
  // frame.
  static AnimationSystem& install(World& world);

  void setVisibilityTest(VisibilityTest test) { visible_ = std::move(test); }

  void animationStep(World& world, float dt) override;

 private:
  VisibilityTest visible_;
  // Kept from frame to frame for their memory.
  std::vector<Animator*> animators_;
  std::vector<Animation*> clips_;
};

}  // namespace sniper
