// The script of the scene "Level14": two serial killers close in on a guest of the hotel. The first of them to die
// starts a 10 s limit for the second (the level fails the fast way when it runs out); killing the first killer
// first also sends the second one in, killing the second first only starts the limit. With both dead the game runs
// at half speed while the win plays out.
//
// The slow motion is held at the end of every frame, after the action camera has pulled the time scale towards its
// own target, so it stays at 0.5 whichever runs first. It stands aside while the scripted bullet camera rides (that
// ride sets its own time) and while paused, and it ends for good, back at time scale 1, once the level's result
// panel is up: a won level does not stay in slow motion on its complete panel and after it.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class PathMover;

class Level14Script : public Component {
 public:
  Ref<Animator> Enemy1;    // the killer who walks in first
  Ref<Animator> enemy2;    // the killer who waits, and comes in once the first one is down
  bool chk = false;        // the 10 s limit has started
  Ref<PathMover> enemyy2;  // the second killer's path mover, disabled until the first killer is down

  void update() override;
  void lateUpdate() override;
  void checkSetup(SetupReport& report) const override;

  // The limit after the first kill has run out.
  void LevelFail();

  // Both killers are down and the win is playing out at half speed.
  bool slowMotionHeld() const { return holding_; }

 private:
  bool bothDead() const;

  bool holding_ = false;
  bool released_ = false;  // the result panel came up: time is back at 1 for good
};

}  // namespace sniper
