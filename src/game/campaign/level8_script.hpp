// The script of the scene "Level8": the four runners for the train. A tenth of a second in it poses all four
// running; the first runner whose root is a boss to reach the marker on its object (the train's open door, once per
// level for every marker of this class) has made it, and the level fails at once three seconds later.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class level8script : public Component {
 public:
  // Scene values: each runner's animator, looked up again at start on the runner it names.
  Ref<Animator> boosAnim1, boosAnim2, boosAnim3, boosAnim4;
  static bool touchbody;  // a boss has reached the marker in this level

  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

  void RunBoss();
  void levelfailcall();

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
