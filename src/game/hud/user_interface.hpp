// The level controller, one per level scene on the object "User Interface": it holds the level in a slowed briefing
// until the objective panel goes (and stopped while a full-screen ad still covers the screen as the level begins, so
// that the briefing is there to read once the ad is closed), counts the score, raises the alarm that sends civilians
// and the main target running, decides completion and failure (each excludes the other), shows the result panels, pays
// the reward into the saved balances, and handles pause, restart and the way back to the menu.
//
// Hit receivers call scorefun; mission scripts call LevelFailDelayFun (fast), LevelFailDelayFuntwo (slow) or
// LevelFailfun (at once), each handing in why the level is lost; the failed panel shows the notice of the first
// cause handed in. Every delay here is a delayed call in game time, so it stretches during the 0.22 briefing
// and waits while paused; a delayed LevelFailfun or LevelComFun checks the flags again when it comes due.
//
// A completion is saved whole: from the kill that reaches the target until the reward is paid (or the level ends),
// the saved settings are held in one batch, so the mission lock written at the kill, the campaign step the complete
// panel takes and the reward reach the disk in one commit, and a game killed in between keeps none of them.
#pragma once

#include <optional>
#include <vector>

#include "game/state/fail_cause.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Animator;
class Hit_Body;
class PathMover;

class UserInterface : public Component {
 public:
  // Scene references.
  Ref<GameObject> ObjPnl;    // objective panel shown at level start
  Ref<GameObject> Gameplay;  // the in-play HUD, hidden while the objective panel is up
  Ref<GameObject> pausebtn;
  Ref<GameObject> pauseGM;          // pause panel
  Ref<GameObject> LevelCompleteGM;  // level-complete panel; its Levelcomplete advances the campaign
  Ref<GameObject> LevelFailGM;      // level-failed panel
  Ref<GameObject> GunViewCamera;    // the rifle view, hidden while paused
  Ref<GameObject> aditionalCamera;  // optional further camera, hidden while paused and on failure
  Ref<GameObject> helisoundGO;      // optional helicopter sound, silenced while paused
  Ref<GameObject> blood;            // blood overlay, shown on failure once the player's health is spent
  // The failed panel's notices, one for each cause; the panel shows the one of its cause and hides the others.
  Ref<GameObject> civiliankilled;  // a civilian was killed
  Ref<GameObject> targetEscaped;   // the target got away
  Ref<GameObject> hostageKilled;   // the target shot his hostage
  Ref<GameObject> healthEmpty;     // hostile fire took the player's health
  Ref<GameObject> attackoncarGO;   // the protected car was hit
  Ref<GameObject> outOfTime;       // the level's time ran out
  Ref<GameObject> bombWentOff;     // the target set off his bomb
  Ref<GameObject> carDestroyed;    // the protected car was ambushed
  Ref<GameObject> policeKilled;    // the gunmen shot the policemen
  Ref<GameObject> victimKilled;    // the killers reached their victim
  Ref<GameObject> boosGO;          // the main target: path mover, animator and Hit_Body
  Ref<AudioSource> bgmusicCity;    // city ambience, resumed on unpause
  Ref<AudioSource> sound;          // plays every interface one-shot
  ClipRef clickSound;
  ClipRef errorsound;
  ClipRef missionfailsound;
  ClipRef missioncompsound;
  ClipRef enemyescapesound;

  // Run-time state.
  Ref<AudioSource> bgmusic;                      // the audio source of the scene object "BG", if any
  std::vector<Ref<GameObject>> CivilianGO;       // every object tagged "Civilian", collected by GetCivilian
  std::vector<Ref<PathMover>> CivilianSplineGo;  // parallel to CivilianGO; null without a mover
  std::vector<Ref<Animator>> CivilianAnimatorGo;
  std::vector<Ref<Hit_Body>> civilianHitBodyGo;  // null without a Hit_Body
  Ref<PathMover> bossSpline;
  Ref<Animator> bossAnimGO;
  Ref<Hit_Body> boss_HitBody;

  static Ref<UserInterface> instance;  // the controller of the loaded level
  static int score;                    // +1000 per scored kill; 0 at level start
  static int totalscore;      // cash balance in memory: "totalcash" at level start, plus the score at completion
  static int healthOfPlayer;  // the player's health; drone bullets take from it
  static bool pauseBool;      // the level is paused
  static bool levelFailBool;  // the level has failed
  static bool levelCompBool;  // the level has completed
  static bool CautionBool;    // the alarm is up: civilians and the target run
  static bool check;          // the result panel's next button asks the menu to open the level select
  // The level was started from the mission menu: it plays as the campaign level of its scene, keeps the stored
  // campaign progress, and its way out goes back to the mission menu. Set by the mission menu's play buttons,
  // cleared when the campaign menu starts a level.
  static bool missionRun;
  static bool level1complete;   // scoring table flag for level 1
  static bool level2complete;   // scoring table flag for level 2
  static bool level3complete;   // scoring table flag for level 3
  static bool level4complete;   // scoring table flag for level 4
  static bool level5complete;   // scoring table flag for level 5
  static bool level6complete;   // scoring table flag for level 6
  static bool level7complete;   // scoring table flag for level 7
  static bool level8complete;   // scoring table flag for level 8
  static bool level9complete;   // scoring table flag for level 9
  static bool level10complete;  // scoring table flag for level 10
  static int adscallcounterr;   // failures over the whole run; every second one is an ad moment

  void start() override;
  void update() override;
  void lateUpdate() override;
  // "BG" and, where the scene's rule watches an escape, the escape point.
  void checkSetup(SetupReport& report) const override;

  // One scored kill: +1000, the alarm, and the level's target test.
  void scorefun();
  // Raises the alarm once per level: the living main target and civilians run (mover speed and "Speed" 2.5).
  void Caution();
  void delayCaution();
  // Failure requests, both ignored while the bullet camera exists or after the decisive shot: fails 0.1 s later.
  void LevelFailDelayFun(FailCause cause = FailCause::Unknown);
  // ...and 1.5 s later.
  void LevelFailDelayFuntwo(FailCause cause = FailCause::Unknown);
  // The decisive shot killed nothing it was fired for (the rifle tells, once its bullet and the bullet camera are
  // gone): a failure asked for while it was in flight was only held back for the kill, so it is asked for again.
  void decisiveShotMissed();
  // Fails now, unless the level has already failed or completed.
  void LevelFailfun(FailCause cause = FailCause::Unknown);
  // Starts completion: the sound, and LevelComFun 4 s later.
  void LevelComDelayFun();
  // Shows the level-complete panel and pays 500 coins and the score, unless the level failed meanwhile.
  void LevelComFun();
  void DeathSound();
  // Pause toggle; ignored once the level has failed or completed.
  void PauseFun();
  // Leaves the briefing: objective panel away, time scale 1, HUD up.
  void OkBtn();
  // Reloads the scene as the level it started as, even when its completion has moved the campaign on.
  void restart();
  void nextbtnclick();
  void menubtnclick();
  void errorbtnclick();
  // Collects the civilians and the main target's parts for the alarm.
  void GetCivilian();

  // Why the level is being lost: the first cause handed in with a failure that was taken up (Unknown until then).
  FailCause failCause() const { return failCause_; }
  // The briefing waits, with the level stopped, for a full-screen ad to go.
  bool briefingHeld() const { return briefingHeld_; }

 private:
  int storedLevelAtStart_ = 0;  // "NewLevels" as the level started, before a completion moves it on
  std::optional<KeyValueStore::Batch> completionSave_;  // from the kill that completes the level to the reward
  FailCause failCause_ = FailCause::Unknown;
  bool briefing_ = false;      // the objective panel is up
  bool briefingHeld_ = false;  // ...behind a full-screen ad, its clock not yet started

  void runBriefing();
  void holdBriefing();
  void noteFailCause(FailCause cause);
  void showFailNotice();
  // Failure requests that came while the decisive shot was in flight, by path, with their causes.
  std::optional<FailCause> heldFastFailure_;
  std::optional<FailCause> heldSlowFailure_;

  void playOneShot(const ClipRef& clip);
  void clearActionCameraTarget();
};

}  // namespace sniper
