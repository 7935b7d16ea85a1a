// The script of the scene "Level18": the two mafia leaders are not there when the level opens; the first comes out
// of the players' tunnel 15 s in and the second 2 s after him, in game time, so the slowed briefing stretches the
// wait.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/core/sequence.hpp"

namespace sniper {

class Level18script : public Component {
 public:
  Ref<GameObject> EnemyOne;  // inactive at start
  Ref<GameObject> EnemyTwo;  // inactive at start

  void start() override;
  void checkSetup(SetupReport& report) const override;

 private:
  Sequence appear();
};

}  // namespace sniper
