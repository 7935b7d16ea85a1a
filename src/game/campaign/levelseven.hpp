// The script of the scene "Level7": the street killer and his victim. 3 s in the killer breaks into a run towards
// the marker that carries this script; when his body touches it he stops there, and half a second later, if he is
// still alive, he turns on the civilian and shoots, which kills the civilian and fails the level the slow way.
#pragma once

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class Hit_Body;
class PathMover;

class levelseven : public Component {
 public:
  Ref<Animator> boosAnim;         // the killer's animator, resolved at start
  Ref<Animator> CivilianAnim;     // the civilian's animator, resolved at start
  Ref<GameObject> bossGO;         // the killer (root tagged "Boss")
  Ref<Hit_Body> bosshitbody;      // resolved at start
  Ref<Hit_Body> civilianhitbody;  // resolved at start
  static bool touchbody;          // the killer has reached the marker
  Ref<PathMover> bossSpline;      // resolved at start from bossGO
  Ref<PathMover> civilianSpline;  // the civilian's path mover; its object is the civilian
  Ref<AudioSource> audiosource;   // own, resolved at start
  ClipRef fireSound;              // the killer's shot

  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

  // The killer breaks into a run (and the civilian strolls on), unless he is already dead.
  void RunBoss();
  // The killer shoots the civilian, unless he is already dead.
  void Attack();

 private:
  void touched(GameObject& other);
};

}  // namespace sniper
