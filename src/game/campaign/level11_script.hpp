// The script of the scene "Level11": a kill there sets its civilian off. The hit receivers find the script of the
// loaded scene through `instance` and call ChanAnim on every head or body kill in that scene only.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class PathMover;

class LEVEL11SCRIPT : public Component {
 public:
  static Ref<LEVEL11SCRIPT> instance;  // the script of the loaded scene "Level11"

  Ref<Animator> Civiliananim;  // the civilian's animator
  Ref<PathMover> sp;           // the civilian's path mover, idle until a kill

  void start() override;

  // A shot has killed someone: the civilian breaks into a run along his path.
  void ChanAnim();
};

}  // namespace sniper
