// The script of the scene "Level9": two policemen pinned down by the gunmen. 8 s in the first one breaks cover and
// is shot down 2 s later; 13 s in the second one does, and 15 s in he is shot down too and the level is lost the
// fast way. A policeman is not shot down once the level is decided; the second one's failure request is made
// whatever happened, and the level controller ignores it behind a decided level or a decisive shot in flight.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Animator;

class Level9Manager : public Component {
 public:
  Ref<Animator> police1;           // resolved at start from its object
  Ref<Animator> police2;           // resolved at start from its object
  static bool policeDeath;         // the second policeman is down; the gunmen hold their fire
  ClipRef deathSound;              // a policeman's cry as he falls
  Ref<AudioSource> audioSourceGo;  // own, resolved at start

  void start() override;

  void Fire();
  void Fire2();
  void Death();
  void Death2();
};

}  // namespace sniper
