// The script of the scene "Level5": the agent in black glasses and the two civilians near him break into a run 3 s
// after the start, and the civilians are held at that pace for the rest of the level, alarm or not.
#pragma once

#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class LevelFive : public Component {
 public:
  Ref<Animator> boosAnim;   // resolved at start from bossGO
  Ref<Animator> Civilian1;  // from C1
  Ref<Animator> Civilian2;  // from C2
  Ref<GameObject> bossGO;
  Ref<GameObject> C1;
  Ref<GameObject> C2;

  void start() override;
  void update() override;
  void checkSetup(SetupReport& report) const override;

  void RunBoss();
};

}  // namespace sniper
