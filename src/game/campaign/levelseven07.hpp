// The time limit of the scene "Level7": 15 s in, the killer raises his gun, the civilian falls, and the level fails
// the slow way (the failed panel about 1.5 s later) unless the decisive shot has been fired.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class levelseven07 : public Component {
 public:
  Ref<Animator> EnemuAnim;
  Ref<Animator> CilivianAnim;

  void start() override;

 private:
  Sequence timeline();
};

}  // namespace sniper
