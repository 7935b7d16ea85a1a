#include "game/hud/user_interface.hpp"

#include <array>
#include <string>
#include <utility>

#include "game/ads/ad_facade.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/hit_head.hpp"
#include "game/ballistics/hit_normal.hpp"
#include "game/hud/campaign_level_played.hpp"
#include "game/missions/end_point.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saturating.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_list.hpp"
#include "game/state/scene_rules.hpp"
#include "game/state/tags.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/input/input.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

Ref<UserInterface> UserInterface::instance = nullptr;
int UserInterface::score = 0;
int UserInterface::totalscore = 0;
int UserInterface::healthOfPlayer = 100;
bool UserInterface::pauseBool = false;
bool UserInterface::levelFailBool = false;
bool UserInterface::levelCompBool = false;
bool UserInterface::CautionBool = false;
bool UserInterface::check = false;
bool UserInterface::missionRun = false;
bool UserInterface::level1complete = false;
bool UserInterface::level2complete = false;
bool UserInterface::level3complete = false;
bool UserInterface::level4complete = false;
bool UserInterface::level5complete = false;
bool UserInterface::level6complete = false;
bool UserInterface::level7complete = false;
bool UserInterface::level8complete = false;
bool UserInterface::level9complete = false;
bool UserInterface::level10complete = false;
int UserInterface::adscallcounterr = 0;

namespace {

constexpr float kBriefingTimeScale = 0.22f;
constexpr float kBriefingSeconds = 1.5f;
constexpr float kCollectCiviliansAfter = 0.5f;
constexpr int kPointsPerKill = 1000;
constexpr float kAlarmSpeed = 2.5f;  // both the mover's metres per second and the animator's run state
constexpr float kCompletionSoundDelay = 1.0f;
constexpr float kRewardDelay = 4.0f;
constexpr int kCoinsPerCompletion = 500;
constexpr float kFastFailDelay = 0.1f;
constexpr float kSlowFailDelay = 1.5f;
constexpr float kBulletLingers = 1.0f;

// The completion flags by the number the level table gives each campaign level.
constexpr std::array<bool*, 10> kCompletionFlag = {
    &UserInterface::level1complete,  &UserInterface::level2complete, &UserInterface::level3complete,
    &UserInterface::level4complete,  &UserInterface::level5complete, &UserInterface::level6complete,
    &UserInterface::level7complete,  &UserInterface::level8complete, &UserInterface::level9complete,
    &UserInterface::level10complete,
};

void show(const Ref<GameObject>& object, bool visible) {
  if (GameObject* o = object.get()) o->setActive(visible);
}

// A character without a Hit_Body cannot be killed, so it counts as alive.
bool characterAlive(const Hit_Body* body) { return !body || !body->isEnemyDead; }

// While the bullet camera rides the decisive bullet, or once the decisive shot has been fired, a failure would
// take back a kill the player has already made.
bool failureRequestsIgnored(const World& world) {
  return world.findWithTag(tags::kMyActionCam) != nullptr || Gun::enemyDeathConform;
}

}  // namespace

// Engine callbacks ------------------------------------------------------------------------------------------------

void UserInterface::start() {
  show(Gameplay, false);
  instance = this;
  world().log("Objective true ho gay");
  show(ObjPnl, true);
  briefing_ = true;
  if (AdFacade::current().coversScreen()) {
    holdBriefing();
  } else {
    runBriefing();
  }
  show(pausebtn, true);

  level1complete = level2complete = level3complete = level4complete = level5complete = level6complete = false;
  pauseBool = false;
  levelFailBool = false;
  levelCompBool = false;
  CautionBool = false;
  Hit_Body::civiliankillsound = false;
  Hit_Normal::attackoncar = false;

  totalscore = world().prefs().getInt(saved::kTotalCash);
  storedLevelAtStart_ = world().prefs().getInt(saved::kNewLevels);
  score = 0;
  healthOfPlayer = 100;

  if (GameObject* bg = world().find("BG")) {
    bgmusic = bg->getComponent<AudioSource>();
    if (AudioSource* music = bgmusic.get()) music->volume = 1;
  }
  invoke("GetCivilian", kCollectCiviliansAfter);
}

void UserInterface::update() {
  // The load ad may still be up when the level begins, or come up in its first moments: the briefing's clock (and
  // the level's) waits for it, so the player reads the briefing, typed, for its whole time once the ad is closed.
  // The pause panel's own ad is the pause's business.
  if (briefing_ && !pauseBool) {
    const bool covered = AdFacade::current().coversScreen();
    if (covered && !briefingHeld_) {
      holdBriefing();
    } else if (!covered && briefingHeld_) {
      runBriefing();
    }
  }
  if (Input* in = Input::current(); in && in->getKeyDown("m")) Caution();
}

void UserInterface::lateUpdate() {
  Input* in = Input::current();
  if (!in) return;
  if (in->backPressed() || in->getKeyDown("gamepad start")) {
    PauseFun();
  } else if ((in->focusLost() || in->gamepadUnplugged()) && !pauseBool && world().time().timeScale > 0) {
    // The player looked away or lost the pad: hold the level until they come back (not during the briefing,
    // which holds the clock itself).
    PauseFun();
  }
}

// Operations ------------------------------------------------------------------------------------------------------

void UserInterface::checkSetup(SetupReport& report) const {
  report.requireObject(*this, "BG");
  if (sceneRules::escape(report.scene()) && report.findAll<EndPoint>().empty()) {
    report.problem(*this, "the scene's escape rule has no escape point (an object with an EndPoint)");
  }
}

void UserInterface::scorefun() {
  score += kPointsPerKill;
  Caution();
  const int level = campaignLevelPlayed(world());
  const CampaignLevel* entry = campaignLevel(level);
  if (entry && entry->logsScoredKills) world().log("lvl 222222");

  // Equality, not "at least": a kill past the target starts no second completion.
  if (!entry || score != entry->targetScore) return;
  if (!completionSave_) completionSave_.emplace(world().prefs());
  if (entry->completionDelay > 0) {
    invoke("LevelComDelayFun", entry->completionDelay);
  } else {
    LevelComDelayFun();
  }
  if (!entry->lockKey.empty()) world().prefs().setInt(entry->lockKey, 1);
  *kCompletionFlag[static_cast<size_t>(entry->completionFlag - 1)] = true;
}

// Sets the boss and the civilians running. CautionBool lets this happen once per level, so later
// kills, the "m" key and delayed calls change nothing until start lowers it again.
void UserInterface::Caution() {
  if (CautionBool) return;
  CautionBool = true;

  if (characterAlive(boss_HitBody.get())) {
    if (PathMover* mover = bossSpline.get()) {
      // A character that was standing still has its mover switched off, so a new speed alone would
      // not make it move.
      if (!mover->enabled()) mover->setEnabled(true);
      mover->changeSpeed(kAlarmSpeed);
      // The animator gets the same number as the mover, so the legs match the pace.
      if (Animator* anim = bossAnimGO.get()) anim->setFloat("Speed", kAlarmSpeed);
    }
  }

  for (size_t i = 0; i < CivilianSplineGo.size(); ++i) {
    // One index serves all the civilian lists, which GetCivilian fills in the same order.
    PathMover* mover = CivilianSplineGo[i].get();
    if (!mover) continue;
    if (!mover->enabled()) mover->setEnabled(true);
    // A dead civilian's mover is switched on but keeps its pace, so the body is not dragged along at a run.
    if (!characterAlive(civilianHitBodyGo[i].get())) continue;
    mover->changeSpeed(kAlarmSpeed);
    if (Animator* anim = CivilianAnimatorGo[i].get()) anim->setFloat("Speed", kAlarmSpeed);
  }
}

void UserInterface::delayCaution() { invoke("Caution", 1); }

void UserInterface::LevelFailDelayFun(FailCause cause) {
  if (failureRequestsIgnored(world())) {
    if (!heldFastFailure_) heldFastFailure_ = cause;
    return;
  }
  world().setTimeScale(1);
  if (levelCompBool && pauseBool) return;
  noteFailCause(cause);
  if (GameObject* bullet = world().findWithTag(tags::kBullet)) world().destroy(bullet, kBulletLingers);
  invoke("LevelFailfun", kFastFailDelay);
}

void UserInterface::LevelFailDelayFuntwo(FailCause cause) {
  if (failureRequestsIgnored(world())) {
    if (!heldSlowFailure_) heldSlowFailure_ = cause;
    return;
  }
  world().setTimeScale(1);
  if (levelCompBool && pauseBool) return;
  noteFailCause(cause);
  invoke("LevelFailfun", kSlowFailDelay);
}

void UserInterface::decisiveShotMissed() {
  const std::optional<FailCause> fast = heldFastFailure_, slow = heldSlowFailure_;
  heldFastFailure_.reset();
  heldSlowFailure_.reset();
  if (fast) {
    LevelFailDelayFun(*fast);
  } else if (slow) {
    LevelFailDelayFuntwo(*slow);
  }
}

void UserInterface::LevelFailfun(FailCause cause) {
  if (levelFailBool || levelCompBool) return;
  noteFailCause(cause);
  if (const CampaignLevel* entry = campaignLevel(campaignLevelPlayed(world())); entry && entry->alarmOnFailure) {
    Caution();
  }

  show(pausebtn, false);
  show(aditionalCamera, false);
  if (healthOfPlayer < 2) show(blood, true);

  levelFailBool = true;
  playOneShot(missionfailsound);
  if (AudioSource* music = bgmusic.get()) music->Pause();

  // The failed panel tells why the level was lost, from the cause handed in; the marks the hit receivers and the
  // escape point left for this failure are spent with it.
  showFailNotice();
  if (failCause_ == FailCause::CarAttacked) playOneShot(missionfailsound);
  if (failCause_ == FailCause::TargetEscaped) playOneShot(enemyescapesound);
  Hit_Head::civiliankillsound = false;
  Hit_Body::civiliankillsound = false;
  Hit_Normal::attackoncar = false;
  EndPoint::enemyescape = false;

  clearActionCameraTarget();
  show(LevelFailGM, true);
  if (GameObject* gun = world().findWithTag(tags::kGun)) gun->setActive(false);

  adscallcounterr += 1;
  if (adscallcounterr == 2) {
    adscallcounterr = 0;
    // The count only writes its line: the failure panel's own ad placement already asks for an ad at this
    // moment, and a second full-screen ad on top of it would only bury the retry button.
    world().log("adscal sounter : " + std::to_string(adscallcounterr));
  }
}

void UserInterface::LevelComDelayFun() {
  levelCompBool = true;
  if (levelFailBool && pauseBool) return;
  if (const CampaignLevel* entry = campaignLevel(campaignLevelPlayed(world())); entry && entry->completionSoundWaits) {
    invoke("DeathSound", kCompletionSoundDelay);
  } else {
    playOneShot(missioncompsound);
  }
  invoke("LevelComFun", kRewardDelay);
  show(pausebtn, false);
}

void UserInterface::LevelComFun() {
  // A failure inside the delay takes the reward back; the lock of the kill is saved on its own then.
  if (levelFailBool) {
    completionSave_.reset();
    return;
  }
  show(LevelCompleteGM, true);
  if (AudioSource* music = bgmusic.get()) music->Pause();
  KeyValueStore& prefs = world().prefs();
  totalscore = saturatingAdd(prefs.getInt(saved::kTotalCash), score);
  prefs.setInt(saved::kCoins, saturatingAdd(prefs.getInt(saved::kCoins), kCoinsPerCompletion));
  prefs.setInt(saved::kTotalCash, totalscore);
  completionSave_.reset();
  clearActionCameraTarget();
  if (GameObject* gun = world().findWithTag(tags::kGun)) gun->setActive(false);
}

void UserInterface::DeathSound() { playOneShot(missioncompsound); }

// Switches between pause and play, and does nothing once the level is decided. Both branches touch
// the same objects in opposite ways, so one added to the first needs its counterpart in the
// second.
void UserInterface::PauseFun() {
  if (levelFailBool || levelCompBool) return;
  pauseBool = !pauseBool;
  if (pauseBool) {
    if (AudioSource* music = bgmusic.get()) music->Pause();
    show(GunViewCamera, false);
    show(pauseGM, true);
    world().setTimeScale(0);
    show(helisoundGO, false);
    // Hidden while paused; the back key still leads here and ends the pause.
    show(pausebtn, false);
    show(aditionalCamera, false);
  } else {
    if (AudioSource* music = bgmusic.get()) music->Play();
    // The city sound resumes only in scenes that have an object named "BG3".
    if (AudioSource* city = bgmusicCity.get(); city && world().find("BG3")) city->Play();
    world().setTimeScale(1);
    show(GunViewCamera, true);
    show(helisoundGO, true);
    show(pauseGM, false);
    show(pausebtn, true);
    show(aditionalCamera, true);
  }
}

void UserInterface::OkBtn() {
  briefing_ = false;
  briefingHeld_ = false;
  show(ObjPnl, false);
  world().setTimeScale(1);
  show(Gameplay, true);
}

void UserInterface::restart() {
  // The complete panel has already moved the campaign on to the next level; the restart replays this one.
  if (world().prefs().getInt(saved::kNewLevels) != storedLevelAtStart_) {
    world().prefs().setInt(saved::kNewLevels, storedLevelAtStart_);
  }
  world().setTimeScale(1);
  world().loadScene(world().activeSceneName());
  playOneShot(clickSound);
}

void UserInterface::nextbtnclick() {
  playOneShot(clickSound);
  world().setTimeScale(1);
  if (missionRun) {
    world().loadScene(kMissionMenuScene);
  } else {
    world().loadScene(kMenuScene);
    check = true;
  }
}

void UserInterface::menubtnclick() {
  world().setTimeScale(1);
  world().loadScene(missionRun ? kMissionMenuScene : kMenuScene);
  // The environment survives scene changes for the levels; the menu has its own.
  if (GameObject* environment = world().find("Environment")) world().destroy(environment);
  KeyValueStore& prefs = world().prefs();
  const KeyValueStore::Batch together(prefs);  // the two counters move as one
  const int current = prefs.getInt(saved::kCurrentLevel);
  if (current == prefs.getInt(saved::kLevel)) {
    prefs.setInt(saved::kCurrentLevel, saturatingAdd(current, 1));
    prefs.setInt(saved::kLevel, saturatingAdd(current, 1));
  }
}

void UserInterface::errorbtnclick() { playOneShot(errorsound); }

void UserInterface::GetCivilian() {
  const std::vector<GameObject*> civilians = world().findAllWithTag(tags::kCivilian);
  CivilianGO.assign(civilians.begin(), civilians.end());
  CivilianSplineGo.assign(civilians.size(), nullptr);
  CivilianAnimatorGo.assign(civilians.size(), nullptr);
  civilianHitBodyGo.assign(civilians.size(), nullptr);

  if (GameObject* boss = boosGO.get()) {
    bossSpline = boss->getComponent<PathMover>();
    bossAnimGO = boss->getComponentInChildren<Animator>();
    boss_HitBody = boss->getComponent<Hit_Body>();
  }
  for (size_t i = 0; i < civilians.size(); ++i) {
    GameObject& civilian = *civilians[i];
    CivilianSplineGo[i] = civilian.getComponent<PathMover>();
    CivilianAnimatorGo[i] = civilian.getComponentInChildren<Animator>();
    if (Hit_Body* body = civilian.getComponent<Hit_Body>()) {
      civilianHitBodyGo[i] = body;
      body->isEnemyDead = false;
    }
  }
}

// Helpers ---------------------------------------------------------------------------------------------------------

void UserInterface::runBriefing() {
  briefingHeld_ = false;
  world().setTimeScale(kBriefingTimeScale);
  invoke("OkBtn", kBriefingSeconds);
}

// Time stands still behind the ad, so the typing, the briefing's own clock and the level's opening all wait.
void UserInterface::holdBriefing() {
  briefingHeld_ = true;
  cancelInvoke("OkBtn");
  world().setTimeScale(0);
}

// The first cause stands: a later request (the getaway driver reaching the alley after the hostage was shot) does
// not change why the level was lost.
void UserInterface::noteFailCause(FailCause cause) {
  if (failCause_ == FailCause::Unknown) failCause_ = cause;
}

void UserInterface::showFailNotice() {
  const std::array<std::pair<FailCause, const Ref<GameObject>*>, 10> notices = {{
      {FailCause::CivilianKilled, &civiliankilled},
      {FailCause::TargetEscaped, &targetEscaped},
      {FailCause::HostageKilled, &hostageKilled},
      {FailCause::PlayerKilled, &healthEmpty},
      {FailCause::CarAttacked, &attackoncarGO},
      {FailCause::OutOfTime, &outOfTime},
      {FailCause::BombWentOff, &bombWentOff},
      {FailCause::CarDestroyed, &carDestroyed},
      {FailCause::PoliceKilled, &policeKilled},
      {FailCause::VictimKilled, &victimKilled},
  }};
  for (const auto& [cause, notice] : notices) show(*notice, cause == failCause_);
}

void UserInterface::playOneShot(const ClipRef& clip) {
  AudioSource* source = sound.get();
  if (source && clip) source->PlayOneShot(clip);
}

// The action camera lives in the bullet-time subsystem; it is reached by its registered name, so a level without
// one (or a build without it) simply skips this.
void UserInterface::clearActionCameraTarget() {
  GameObject* camera = world().find("AS_ActionCamera");
  if (!camera) return;
  for (const auto& c : camera->components()) {
    // Compared with the registered name, so renaming the binding of AS_ActionCamera would make
    // this search miss it.
    if (c->alive() && c->typeInfo() && c->typeInfo()->name == "AS_ActionCamera") {
      Registry::get().call(*c, "ClearTarget");
      return;
    }
  }
}

// Binding ---------------------------------------------------------------------------------------------------------

SNIPER_BIND(UserInterface) {
  bind<UserInterface>("UserInterface")
      .field("ObjPnl", &UserInterface::ObjPnl)
      .field("Gameplay", &UserInterface::Gameplay)
      .field("pausebtn", &UserInterface::pausebtn)
      .field("pauseGM", &UserInterface::pauseGM)
      .field("LevelCompleteGM", &UserInterface::LevelCompleteGM)
      .field("LevelFailGM", &UserInterface::LevelFailGM)
      .field("GunViewCamera", &UserInterface::GunViewCamera)
      .field("aditionalCamera", &UserInterface::aditionalCamera)
      .field("helisoundGO", &UserInterface::helisoundGO)
      .field("blood", &UserInterface::blood)
      .field("civiliankilled", &UserInterface::civiliankilled)
      .field("targetEscaped", &UserInterface::targetEscaped)
      .field("hostageKilled", &UserInterface::hostageKilled)
      .field("healthEmpty", &UserInterface::healthEmpty)
      .field("attackoncarGO", &UserInterface::attackoncarGO)
      .field("outOfTime", &UserInterface::outOfTime)
      .field("bombWentOff", &UserInterface::bombWentOff)
      .field("carDestroyed", &UserInterface::carDestroyed)
      .field("policeKilled", &UserInterface::policeKilled)
      .field("victimKilled", &UserInterface::victimKilled)
      .field("boosGO", &UserInterface::boosGO)
      .field("bgmusicCity", &UserInterface::bgmusicCity)
      .field("sound", &UserInterface::sound)
      .field("clickSound", &UserInterface::clickSound)
      .field("errorsound", &UserInterface::errorsound)
      .field("missionfailsound", &UserInterface::missionfailsound)
      .field("missioncompsound", &UserInterface::missioncompsound)
      .field("enemyescapesound", &UserInterface::enemyescapesound)
      .op("scorefun", &UserInterface::scorefun)
      .op("Caution", &UserInterface::Caution)
      .op("delayCaution", &UserInterface::delayCaution)
      .op("LevelFailDelayFun", &UserInterface::LevelFailDelayFun)
      .op("LevelFailDelayFuntwo", &UserInterface::LevelFailDelayFuntwo)
      .op("LevelFailfun", &UserInterface::LevelFailfun)
      .op("LevelComDelayFun", &UserInterface::LevelComDelayFun)
      .op("LevelComFun", &UserInterface::LevelComFun)
      .op("DeathSound", &UserInterface::DeathSound)
      .op("PauseFun", &UserInterface::PauseFun)
      .op("OkBtn", &UserInterface::OkBtn)
      .op("restart", &UserInterface::restart)
      .op("nextbtnclick", &UserInterface::nextbtnclick)
      .op("menubtnclick", &UserInterface::menubtnclick)
      .op("errorbtnclick", &UserInterface::errorbtnclick)
      .op("GetCivilian", &UserInterface::GetCivilian)
      .staticField("instance", &UserInterface::instance)
      .staticField("score", &UserInterface::score)
      .staticField("totalscore", &UserInterface::totalscore)
      .staticField("healthOfPlayer", &UserInterface::healthOfPlayer)
      .staticField("pauseBool", &UserInterface::pauseBool)
      .staticField("levelFailBool", &UserInterface::levelFailBool)
      .staticField("levelCompBool", &UserInterface::levelCompBool)
      .staticField("CautionBool", &UserInterface::CautionBool)
      .staticField("check", &UserInterface::check)
      .staticField("missionRun", &UserInterface::missionRun)
      .staticField("level1complete", &UserInterface::level1complete)
      .staticField("level2complete", &UserInterface::level2complete)
      .staticField("level3complete", &UserInterface::level3complete)
      .staticField("level4complete", &UserInterface::level4complete)
      .staticField("level5complete", &UserInterface::level5complete)
      .staticField("level6complete", &UserInterface::level6complete)
      .staticField("level7complete", &UserInterface::level7complete)
      .staticField("level8complete", &UserInterface::level8complete)
      .staticField("level9complete", &UserInterface::level9complete)
      .staticField("level10complete", &UserInterface::level10complete)
      .staticField("adscallcounterr", &UserInterface::adscallcounterr);
}

}  // namespace sniper
