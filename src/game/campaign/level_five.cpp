/*
 * Finds the animators of three characters at the start and switches them to the run state after a
 * delay. The two civilians' path speed is set again every frame, while the boss gets his once,
 * together with the pose.
 */
#include "game/campaign/level_five.hpp"

#include "platform/core/setup_report.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

namespace {

constexpr float kRunAfter = 3;
constexpr float kRunState = 5.5f;  // the "Speed" code of the characters' run
constexpr float kRunSpeed = 3;     // metres per second on their routes

Animator* animatorOf(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->getComponentInChildren<Animator>() : nullptr;
}

// Looks on the object itself, unlike animatorOf, which searches its children too.
PathMover* moverOf(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->getComponent<PathMover>() : nullptr;
}

}  // namespace

void LevelFive::start() {
  // These lookups replace whatever the scene put in the animator fields, even with null when
  // nothing is found.
  boosAnim = animatorOf(bossGO);
  Civilian1 = animatorOf(C1);
  Civilian2 = animatorOf(C2);
  invoke("RunBoss", kRunAfter);
}

// Every frame, so that nothing else (the alarm among them) slows the civilians down.
void LevelFive::update() {
  // The mover is looked up anew each time, so an object without one is simply passed over.
  for (const Ref<GameObject>* c : {&C1, &C2}) {
    if (PathMover* mover = moverOf(*c)) mover->changeSpeed(kRunSpeed);
  }
}

void LevelFive::checkSetup(SetupReport& report) const {
  report.requireField(*this, bossGO.get() != nullptr, "bossGO");
  report.requireField(*this, C1.get() != nullptr, "C1");
  report.requireField(*this, C2.get() != nullptr, "C2");
}

void LevelFive::RunBoss() {
  for (Animator* anim : {boosAnim.get(), Civilian1.get(), Civilian2.get()}) {
    if (anim) anim->setFloat("Speed", kRunState);
  }
  // For the civilians this repeats what update() already sets; for the boss it is the one place
  // here that changes his speed.
  for (const Ref<GameObject>* o : {&bossGO, &C1, &C2}) {
    if (PathMover* mover = moverOf(*o)) mover->changeSpeed(kRunSpeed);
  }
}

SNIPER_BIND(LevelFive) {
  bind<LevelFive>("LevelFive")
      .field("boosAnim", &LevelFive::boosAnim)
      .field("Civilian1", &LevelFive::Civilian1)
      .field("Civilian2", &LevelFive::Civilian2)
      .field("bossGO", &LevelFive::bossGO)
      .field("C1", &LevelFive::C1)
      .field("C2", &LevelFive::C2)
      .op("RunBoss", &LevelFive::RunBoss);
}

}  // namespace sniper
