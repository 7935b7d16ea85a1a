/*
 * Poses the runners shortly after the start, then waits for a collision or a trigger contact. Both
 * kinds of contact go through one check, and the first boss accepted there sets a shared flag and
 * queues the level's failure.
 */
#include "game/campaign/level8_script.hpp"

#include <string>

#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {
namespace {

constexpr float kRunDelay = 0.1f;
constexpr float kRunPose = 2.9f;
constexpr float kFailDelay = 3;  // the doors close behind him

// Goes from the assigned animator to its object and searches from there, so the result may be a
// different animator. An empty reference stays empty.
Animator* animatorOf(const Ref<Animator>& given) {
  Animator* of = given.get();
  return of ? of->gameObject().getComponentInChildren<Animator>() : nullptr;
}

}  // namespace

bool level8script::touchbody = false;

void level8script::start() {
  // The flag is static and outlives the component; left true from an earlier run, it would make
  // touched() ignore every runner.
  touchbody = false;
  boosAnim1 = animatorOf(boosAnim1);
  boosAnim2 = animatorOf(boosAnim2);
  boosAnim3 = animatorOf(boosAnim3);
  boosAnim4 = animatorOf(boosAnim4);
  invoke("RunBoss", kRunDelay);
}

void level8script::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void level8script::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void level8script::touched(GameObject& other) {
  // Later contacts end here, so a second boss arriving within the 3 s neither queues another
  // failure nor postpones the first.
  if (touchbody) return;
  const std::string& tag = rootTag(other);
  if (tag != tags::kBoss) return;
  touchbody = true;
  invoke("levelfailcall", kFailDelay);
  world().log("Here Enter : " + tag);
}

void level8script::RunBoss() {
  for (Ref<Animator>* anim : {&boosAnim1, &boosAnim2, &boosAnim3, &boosAnim4}) {
    if (Animator* a = anim->get()) a->setFloat("Speed", kRunPose);
  }
}

void level8script::levelfailcall() {
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailfun(FailCause::TargetEscaped);
}

SNIPER_BIND(level8script) {
  bind<level8script>("level8script")
      .field("boosAnim1", &level8script::boosAnim1)
      .field("boosAnim2", &level8script::boosAnim2)
      .field("boosAnim3", &level8script::boosAnim3)
      .field("boosAnim4", &level8script::boosAnim4)
      .staticField("touchbody", &level8script::touchbody)
      .op("RunBoss", &level8script::RunBoss)
      .op("levelfailcall", &level8script::levelfailcall);
}

}  // namespace sniper
