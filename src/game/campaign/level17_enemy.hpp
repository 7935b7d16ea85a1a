// The script of the scene "Level17": two terrorists in a gunfight with the police in front of the bank. 13 s in
// they shoot down the policeman at the front of the fight (his "Speed" set to the death code, 3.1), and 3 s later
// the level is lost the fast way. Once both terrorists are down, or the decisive round is on its way to the last of
// them, the policeman stays on his feet; the failure request is made whatever happened, and the level controller
// ignores it behind a won level or a decisive round in flight.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class Level17enemy : public Component {
 public:
  Ref<Animator> enemy1;  // the policeman who is shot down

  void start() override;
  void checkSetup(SetupReport& report) const override;

 private:
  Sequence timeline();
};

}  // namespace sniper
