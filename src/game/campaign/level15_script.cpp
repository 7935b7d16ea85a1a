/*
 * Polls the leader's animator each frame and, while it shows the death pose, stops both guards'
 * path movers. Nothing is remembered between frames.
 */
#include "game/campaign/level15_script.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

namespace {

constexpr float kDead = 3.1f;  // the "Speed" the hit receivers give a character shot dead

}  // namespace

void Level15Script::update() {
  const Animator* boss = Boos.get();
  // The comparison is exact, so a speed of 3.0 or 3.2 does not count as dead. A missing leader
  // also leaves the guards walking.
  if (!boss || boss->getFloat("Speed") != kDead) return;
  for (PathMover* guard : {enemy1.get(), enemy2.get()}) {
    if (guard) guard->stop();
  }
}

void Level15Script::checkSetup(SetupReport& report) const {
  report.requireField(*this, enemy1.get() != nullptr, "enemy1");
  report.requireField(*this, enemy2.get() != nullptr, "enemy2");
  report.requireField(*this, Boos.get() != nullptr, "Boos");
}

SNIPER_BIND(Level15Script) {
  bind<Level15Script>("Level15Script")
      .field("enemy1", &Level15Script::enemy1)
      .field("enemy2", &Level15Script::enemy2)
      .field("Boos", &Level15Script::Boos);
}

}  // namespace sniper
