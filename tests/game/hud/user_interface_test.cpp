// The level controller: briefing, scoring table, completion with its reward, the two failure requests and the
// immediate failure, their exclusivity, the alarm, pause and the result buttons, on the shipped HUD prefab.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/ads/ad_facade.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/hit_head.hpp"
#include "game/ballistics/hit_normal.hpp"
#include "game/hud/typing_text.hpp"
#include "game/menus/options_panel.hpp"
#include "game/missions/dronebulletmanage.hpp"
#include "game/missions/end_point.hpp"
#include "game/weapon/gun.hpp"
#include "level_fixture.hpp"
#include "platform/gui/text.hpp"

namespace sniper::test {
namespace {

using UI = UserInterface;

// Briefing ----------------------------------------------------------------------------------------------------------

TEST_F(LevelTest, LevelStartHoldsTheBriefingAndClearsTheLevelFlags) {
  // The fields are dirtied first, so the checks below prove that the level start writes them and
  // do not merely see their program-start values.
  UI::pauseBool = UI::levelFailBool = UI::levelCompBool = UI::CautionBool = true;
  UI::level1complete = UI::level6complete = UI::level7complete = true;
  Hit_Body::civiliankillsound = Hit_Normal::attackoncar = true;
  UI::score = 5000;
  UI::healthOfPlayer = 3;
  world->prefs().setInt(saved::kTotalCash, 750);

  build(1);
  EXPECT_EQ(UI::instance.get(), &ui());
  EXPECT_EQ(logged("Objective true ho gay"), 1);
  EXPECT_FLOAT_EQ(timeScale(), 0.22f);
  EXPECT_TRUE(shown(kObjective));
  EXPECT_FALSE(shown(kGameplay));
  EXPECT_TRUE(shown(kPauseButton));
  EXPECT_FALSE(UI::pauseBool || UI::levelFailBool || UI::levelCompBool || UI::CautionBool);
  EXPECT_FALSE(UI::level1complete || UI::level6complete);
  EXPECT_TRUE(UI::level7complete);  // only the mission set's six flags start over
  EXPECT_FALSE(Hit_Body::civiliankillsound || Hit_Normal::attackoncar);
  EXPECT_EQ(UI::totalscore, 750);
  EXPECT_EQ(UI::score, 0);
  EXPECT_EQ(UI::healthOfPlayer, 100);
  EXPECT_FLOAT_EQ(world->find("BG")->getComponent<AudioSource>()->volume, 1.0f);

  // 1.5 s of game time at 0.22 is about 6.8 s of real time.
  step(400);
  // 400 frames at scale 0.22 are about 1.47 s of game time, just short of the 1.5 s; 15 more bring
  // it to about 1.52 s.
  EXPECT_TRUE(shown(kObjective));
  step(15);
  EXPECT_FALSE(shown(kObjective));
  EXPECT_TRUE(shown(kGameplay));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// No frame runs between the press and the checks, so the handler itself has to swap the panels and
// restore the time scale.
TEST_F(LevelTest, TheObjectivePanelsButtonEndsTheBriefingAtOnce) {
  build(1);
  EXPECT_TRUE(press("Overlay/Objective Panel/Window/OK Button"));
  EXPECT_FALSE(shown(kObjective));
  EXPECT_TRUE(shown(kGameplay));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// A full-screen ad that the test puts up and takes down, installed while it lives.
class ScreenAd : public AdFacade {
 public:
  // The facade keeps a pointer to this object, so the destructor has to take it out again before
  // the object is gone.
  ScreenAd() { AdFacade::install(this); }
  ~ScreenAd() override { AdFacade::install(nullptr); }
  bool coversScreen() const override { return up; }
  bool up = false;
};

// The load ad is still up when the level begins, or comes up in its first moment: the briefing waits behind it,
// typed no further and with the level stopped, and runs its whole time once the ad is closed, however late.
TEST_F(LevelTest, TheBriefingWaitsBehindAFullScreenAdAndRunsItsTimeOnceTheAdIsGone) {
  // Declared outside the loop, the ad stays installed while fresh() replaces the world for each
  // pass. Only its flag changes between passes.
  ScreenAd ad;
  for (bool upAtStart : {true, false}) {
    SCOPED_TRACE(upAtStart ? "ad up as the level begins" : "ad up a moment later");
    fresh();
    ad.up = upAtStart;
    build(1);
    if (!upAtStart) {
      // These ten frames of briefing do not count towards the wait after the ad. Added to the 400
      // frames below they would make about 1.503 s, and the panel would already be gone at that
      // check.
      step(10);
      ad.up = true;
      step();
    }
    // Fetched again in each pass, because fresh() destroys the world that owned the previous
    // component.
    const TypingText* typing = part(kObjective).getComponent<TypingText>();
    const size_t typed = typing->Complete_Text.size();
    // Counted in frames and not with runFor(): at time scale 0 the game time stands still, so
    // runFor() would spin until its limit of 100000 frames.
    step(60 * 20);  // twenty seconds before the player closes the ad
    EXPECT_TRUE(ui().briefingHeld());
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_TRUE(shown(kObjective));
    EXPECT_EQ(typing->Complete_Text.size(), typed) << "the typing waits too";

    ad.up = false;
    step();
    EXPECT_FALSE(ui().briefingHeld());
    EXPECT_FLOAT_EQ(timeScale(), 0.22f);
    step(400);  // about 6.7 s: the briefing typed out and still up
    EXPECT_TRUE(shown(kObjective));
    EXPECT_EQ(typing->Complete_Text, TypingText::briefing(1));
    step(15);
    EXPECT_FALSE(shown(kObjective));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // The briefing is over by now, so a covering ad must no longer touch the time scale.
    ad.up = true;  // an ad later in the level is no briefing's business
    step();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  }

  // Paused during the briefing, the pause panel's ad comes and goes: the level stays paused.
  fresh();
  // The loop leaves the ad up. It is lowered before the level is built, so that the pause below is
  // what stops the clock and not a held briefing.
  ad.up = false;
  build(1);
  ui().PauseFun();
  ad.up = true;
  step();
  ad.up = false;
  step();
  EXPECT_TRUE(UI::pauseBool);
  // When the ad goes, the scale must not return to the briefing's 0.22, since the pause still owns
  // the clock.
  EXPECT_FLOAT_EQ(timeScale(), 0);
}

// Scoring -----------------------------------------------------------------------------------------------------------

struct ScoringCase {
  int level;
  int kills;            // kills that reach the target
  const char* lockKey;  // empty: none
  // Points at the class-wide flag itself. It is read after fresh() has reset it, so a true value
  // comes from the case being run.
  bool* flag;
};

// Neither lock nor flag follows the campaign number. For levels 1 to 9 the flag's number is one
// below the lock's: level 3 writes Level8Lock and level7complete. Levels 10 to 20 write no lock
// and share level10complete.
TEST_F(LevelTest, EachCampaignLevelCompletesOnItsTargetAndWritesItsLockAndFlag) {
  const std::array<ScoringCase, 20> cases = {{
      {1, 1, "Level3Lock", &UI::level2complete}, {2, 1, "Level2Lock", &UI::level1complete},
      {3, 1, "Level8Lock", &UI::level7complete}, {4, 1, "Level5Lock", &UI::level4complete},
      {5, 1, "Level4Lock", &UI::level3complete}, {6, 1, "Level9Lock", &UI::level8complete},
      {7, 1, "Level6Lock", &UI::level5complete}, {8, 2, "Level10Lock", &UI::level9complete},
      {9, 1, "Level7Lock", &UI::level6complete}, {10, 1, "", &UI::level10complete},
      {11, 2, "", &UI::level10complete},         {12, 3, "", &UI::level10complete},
      {13, 1, "", &UI::level10complete},         {14, 2, "", &UI::level10complete},
      {15, 1, "", &UI::level10complete},         {16, 1, "", &UI::level10complete},
      {17, 2, "", &UI::level10complete},         {18, 2, "", &UI::level10complete},
      {19, 1, "", &UI::level10complete},         {20, 1, "", &UI::level10complete},
  }};
  for (const ScoringCase& c : cases) {
    SCOPED_TRACE("campaign level " + std::to_string(c.level));
    fresh();
    play(c.level);
    // Gives every kill but the last. For level 12, with three kills, the score stands at 2000 here
    // with no completion, and the kill after the loop brings the 3000 that completes it.
    for (int k = 1; k < c.kills; ++k) ui().scorefun();
    EXPECT_FALSE(UI::levelCompBool);
    EXPECT_FALSE(*c.flag);
    ui().scorefun();
    EXPECT_EQ(UI::score, 1000 * c.kills);
    EXPECT_TRUE(*c.flag);
    if (*c.lockKey) {
      EXPECT_EQ(pref(c.lockKey), 1);
    }
    // Level 2 alone starts its completion a second after the kill.
    EXPECT_EQ(UI::levelCompBool, c.level != 2);
    // Covers level 2's one-second delay; for the other levels the flag is already set and must
    // simply stay set.
    runFor(1.0f);
    EXPECT_TRUE(UI::levelCompBool);
  }
}

TEST_F(LevelTest, ACampaignLevelOutsideTheTableNeverCompletes) {
  // A stored 21 (after the last level), or no stored level in a scene that no campaign level plays.
  for (auto [level, scene] : {std::pair{21, "Level2"}, std::pair{0, "Range"}}) {
    fresh();
    play(level, scene);
    // Five kills make 5000, well above the largest target in the table, 3000, and the five seconds
    // after them outlast the four-second reward delay.
    for (int k = 0; k < 5; ++k) ui().scorefun();
    runFor(5.0f);
    EXPECT_FALSE(UI::levelCompBool) << level;
    EXPECT_FALSE(shown(kComplete)) << level;
    EXPECT_EQ(pref(saved::kCoins), 0) << level;
  }
}

TEST_F(LevelTest, WithNoStoredLevelASceneIsScoredAndBriefedAsTheCampaignLevelItPlays) {
  struct Case {
    const char* scene;
    int level;
    int kills;
    std::string_view lockKey;
  } cases[] = {{"Level2", 1, 1, saved::kLevel3Lock},
               {"Level1", 2, 1, saved::kLevel2Lock},  // also mission 1, but campaign level 2 in the table
               {"Level7", 3, 1, saved::kLevel8Lock},  // a scene the game reaches by index only
               {"Level9", 8, 2, saved::kLevel10Lock}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    fresh();
    // A stored 0 means that no level was chosen, so the controller has to take the campaign level
    // from the scene's name. Briefing, target icon, badge and scoring must all agree on that
    // level.
    build(0, c.scene);
    EXPECT_EQ(part(kObjective).getComponent<TypingText>()->CharText, TypingText::briefing(c.level));
    EXPECT_TRUE(shown("Overlay/Objective Panel/Window/Target Icon/Objective " + std::to_string(c.level)));
    ui().OkBtn();
    step();
    EXPECT_EQ(part("HUD/Gameplay/Level Badge/Text").getComponent<Text>()->text, "LEVEL " + std::to_string(c.level));
    for (int k = 0; k < c.kills; ++k) ui().scorefun();
    // Campaign level 2 needs the full five seconds: one before its completion starts and four more
    // before the reward.
    runFor(5.0f);
    EXPECT_TRUE(shown(kComplete));
    EXPECT_EQ(pref(c.lockKey), 1);
    EXPECT_EQ(pref(saved::kCoins), 500);
    // No level was chosen, so none is unlocked: the campaign's progress is the level select's to make.
    EXPECT_EQ(pref(saved::kNewLevels), 0);
    EXPECT_EQ(pref(saved::kRedCircle), 0);
  }
}

TEST_F(LevelTest, AMissionPlaysItsScenesCampaignLevelAndLeavesTheStoredCampaignAlone) {
  // Stored: campaign level 12, whose target of 3000 one mission target could never reach.
  world->prefs().setInt(saved::kRedCircle, 11);
  // Set before build(), because the controller starts in the frame that build() steps. Setting it
  // later would start the scene as an ordinary campaign level.
  UI::missionRun = true;
  build(12, "Level1");
  EXPECT_EQ(part(kObjective).getComponent<TypingText>()->CharText, TypingText::briefing(2));
  ui().OkBtn();
  step();
  // A single kill is enough because scene "Level1" plays campaign level 2, with a target of 1000,
  // although the stored number is 12.
  ui().scorefun();
  EXPECT_TRUE(UI::level1complete);  // what opens mission 2's briefing back on the map
  runFor(5.0f);
  EXPECT_TRUE(shown(kComplete));
  EXPECT_EQ(pref(saved::kLevel2Lock), 1);
  // The coins are a fixed 500 for a completion, while the cash grows by the score, here 1000 for
  // one kill.
  EXPECT_EQ(pref(saved::kCoins), 500);
  EXPECT_EQ(pref(saved::kTotalCash), 1000);
  EXPECT_EQ(pref(saved::kNewLevels), 12);
  EXPECT_EQ(pref(saved::kRedCircle), 11);
  EXPECT_TRUE(press("Overlay/Level Complete/Window/Next Button"));
  step();
  // A mission returns to its own map and leaves check false; a campaign level goes to "Menu" with
  // check set.
  EXPECT_EQ(world->activeSceneName(), "MissionMenu");
  EXPECT_FALSE(UI::check);
}

TEST_F(LevelTest, TheFirstCompletionOfLevelOnePaysFourSecondsLaterAndUnlocksLevelTwo) {
  play(1);
  ui().scorefun();
  EXPECT_EQ(logged("lvl 222222"), 1);
  EXPECT_TRUE(UI::levelCompBool);
  EXPECT_FALSE(shown(kPauseButton));
  // Stops a tenth of a second short of the four-second delay, to show that neither the panel nor
  // the payment comes early. The remaining 0.1 s then brings both.
  runFor(3.9f);
  EXPECT_FALSE(shown(kComplete));
  EXPECT_EQ(pref(saved::kCoins), 0);
  runFor(0.1f);
  EXPECT_TRUE(shown(kComplete));
  EXPECT_EQ(pref(saved::kCoins), 500);
  EXPECT_EQ(pref(saved::kTotalCash), 1000);
  EXPECT_EQ(UI::totalscore, 1000);
  EXPECT_EQ(pref(saved::kLevel3Lock), 1);
  // A first completion moves both progress values: the red circle to the level just finished and
  // the stored level to the one after it.
  EXPECT_EQ(pref(saved::kRedCircle), 1);
  EXPECT_EQ(pref(saved::kNewLevels), 2);
  EXPECT_EQ(logged("inside if condition"), 1);
  EXPECT_FALSE(object("Gun View/Rifle").activeSelf());
}

TEST_F(LevelTest, AReplayStillPaysCoinsAndTheScoreIntoTheCash) {
  // With the red circle at 6, level 3 counts as done already. Coins still rise from 1000 to 1500
  // and cash from 250 to 1250, but neither progress value moves.
  world->prefs().setInt(saved::kRedCircle, 6);
  world->prefs().setInt(saved::kCoins, 1000);
  world->prefs().setInt(saved::kTotalCash, 250);
  play(3);
  ui().scorefun();
  runFor(4.0f);
  EXPECT_EQ(pref(saved::kCoins), 1500);
  EXPECT_EQ(pref(saved::kTotalCash), 1250);
  EXPECT_EQ(pref(saved::kRedCircle), 6);
  EXPECT_EQ(pref(saved::kNewLevels), 3);
}

TEST_F(LevelTest, BalancesAtTheLargestValueStayThereInsteadOfWrapping) {
  struct Case {
    std::int32_t coins, cash;
    std::int32_t coinsAfter, cashAfter;
  } cases[] = {
      {INT32_MAX - 500, INT32_MAX - 1000, INT32_MAX, INT32_MAX},  // exactly at the limit
      {INT32_MAX - 499, INT32_MAX - 999, INT32_MAX, INT32_MAX},
      {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
  };
  // One world and one store serve all the cases. The balances are written before play(), because
  // the level start reads the cash into totalscore; it also zeroes the score, so each case pays
  // exactly one kill. In the second case, 500 added to INT32_MAX - 499 would pass the limit by
  // one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    world->prefs().setInt(saved::kCoins, c.coins);
    world->prefs().setInt(saved::kTotalCash, c.cash);
    play(1);
    ui().scorefun();
    runFor(4.0f);
    EXPECT_EQ(pref(saved::kCoins), c.coinsAfter);
    EXPECT_EQ(pref(saved::kTotalCash), c.cashAfter);
    EXPECT_EQ(UI::totalscore, c.cashAfter);
  }
  // The legacy counters the menu button advances.
  world->prefs().setInt(saved::kLevel, INT32_MAX);
  // The two counters are made equal because the menu button advances them in that state, so this
  // really attempts a step past the limit.
  world->prefs().setInt(saved::kCurrentLevel, INT32_MAX);
  play(1);
  ui().menubtnclick();
  EXPECT_EQ(pref(saved::kLevel), INT32_MAX);
  EXPECT_EQ(pref(saved::kCurrentLevel), INT32_MAX);
}

TEST_F(LevelTest, AKillPastTheTargetStartsNoSecondCompletion) {
  play(1);
  ui().scorefun();
  ui().scorefun();
  EXPECT_EQ(UI::score, 2000);
  runFor(10.0f);
  // One completion's worth of coins: a second completion started by the extra kill would have paid
  // 1000 by now.
  EXPECT_EQ(pref(saved::kCoins), 500);
  EXPECT_EQ(pref(saved::kTotalCash), 2000);  // the reward pays the score as it stands when it is paid
}

// Completion against failure --------------------------------------------------------------------------------------

TEST_F(LevelTest, InLevelTwoAFailureInsideTheSecondAfterTheKillStillFails) {
  play(2);
  ui().scorefun();
  // The request comes 0.5 s after the kill and fails the level at 0.6 s, ahead of the completion
  // due at 1.0 s. The checks below run at about 0.65 s, between the two.
  runFor(0.5f);
  ui().LevelFailDelayFun();
  runFor(0.15f);
  EXPECT_TRUE(UI::levelFailBool);
  EXPECT_TRUE(shown(kFailed));
  EXPECT_FALSE(UI::levelCompBool);

  runFor(0.4f);  // the delayed completion start still comes, and hides the pause button
  EXPECT_TRUE(UI::levelCompBool);
  EXPECT_FALSE(shown(kPauseButton));
  // Longer than the four-second reward delay, so the reward's moment passes and the failure mark
  // has to stop it.
  runFor(5.0f);
  EXPECT_FALSE(shown(kComplete));
  EXPECT_EQ(pref(saved::kCoins), 0);
  EXPECT_EQ(pref(saved::kTotalCash), 0);
}

TEST_F(LevelTest, AFailureMarkedInsideTheRewardDelayCancelsTheReward) {
  play(1);
  ui().scorefun();
  runFor(2.0f);
  UI::levelFailBool = true;  // as the first level's escape point marks it, even after completion
  // Five seconds after the kill in total, one past the moment when the reward would have been
  // paid. The mark is therefore checked when the reward falls due and not only when the completion
  // starts.
  runFor(3.0f);
  EXPECT_FALSE(shown(kComplete));
  EXPECT_EQ(pref(saved::kCoins), 0);
  EXPECT_EQ(pref(saved::kNewLevels), 1);
}

TEST_F(LevelTest, OnceCompletingTheLevelCannotFail) {
  play(1);
  ui().scorefun();
  ui().LevelFailfun();
  // The slow request would fail the level after 1.5 s, inside the four seconds run below, so a
  // request wrongly taken up would show.
  ui().LevelFailDelayFuntwo();
  runFor(4.0f);
  EXPECT_FALSE(UI::levelFailBool);
  EXPECT_FALSE(shown(kFailed));
  EXPECT_TRUE(shown(kComplete));
}

// Failure requests ------------------------------------------------------------------------------------------------

TEST_F(LevelTest, FailureRequestsDoNothingWhileTheBulletCameraRunsOrAfterTheDecisiveShot) {
  using Request = void (UI::*)(FailCause);
  // Both requests are run through one pointer type. Default arguments do not carry over to a
  // member pointer, so the cause has to be passed explicitly in the call below.
  for (Request request : {&UI::LevelFailDelayFun, &UI::LevelFailDelayFuntwo}) {
    for (bool bulletCamera : {true, false}) {
      fresh();
      play(1);
      if (bulletCamera) {
        world->createObject("Bullet Cam").setTag("myActionCam");
      } else {
        Gun::enemyDeathConform = true;
      }
      // A request that is taken up sets the scale back to 1. Finding 0.4 right after the call
      // shows that it was refused at once and not merely dropped when its delay ended.
      world->setTimeScale(0.4f);
      (ui().*request)(FailCause::TargetEscaped);
      EXPECT_FLOAT_EQ(timeScale(), 0.4f);
      EXPECT_EQ(ui().failCause(), FailCause::Unknown) << "a request not taken up names no cause";
      // Outlasts both delays, 0.1 s and 1.5 s, so a failure still pending from either request
      // would have come.
      runFor(3.0f);
      EXPECT_FALSE(UI::levelFailBool);
      EXPECT_FALSE(shown(kFailed));
    }
  }
}

TEST_F(LevelTest, TheFastRequestFailsAfterATenthAndTakesTheBulletASecondLater) {
  play(1);
  GameObject& bullet = world->createObject("Bullet");
  bullet.setTag("Bullet");
  // A Ref turns false once its object is destroyed, so the bullet can be checked after its
  // removal, when a plain reference would dangle.
  Ref<GameObject> bulletRef = &bullet;
  world->setTimeScale(0.4f);
  ui().LevelFailDelayFun();
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  runFor(0.05f);
  EXPECT_FALSE(UI::levelFailBool);
  runFor(0.06f);
  EXPECT_TRUE(UI::levelFailBool);
  EXPECT_TRUE(shown(kFailed));
  EXPECT_TRUE(bulletRef);
  // The bullet is still there when the level fails at about 0.1 s and is gone by about 1.02 s
  // after the request.
  runFor(0.9f);
  EXPECT_FALSE(bulletRef);
}

TEST_F(LevelTest, TheSlowRequestFailsAfterOneAndAHalfSeconds) {
  play(1);
  world->setTimeScale(0.4f);
  ui().LevelFailDelayFuntwo();
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  // The scale is back at 1 from the call on, so these seconds count from the request: no failure
  // at 1.45 s, failure by about 1.52 s.
  runFor(1.45f);
  EXPECT_FALSE(UI::levelFailBool);
  runFor(0.06f);
  EXPECT_TRUE(UI::levelFailBool);
}

// Failure -----------------------------------------------------------------------------------------------------------

TEST_F(LevelTest, FailureShowsTheFailedPanelAndPutsTheRifleAway) {
  play(1);
  ui().LevelFailfun();
  EXPECT_TRUE(UI::levelFailBool);
  EXPECT_TRUE(shown(kFailed));
  EXPECT_FALSE(shown(kPauseButton));
  EXPECT_FALSE(object("Gun View/Rifle").activeSelf());
  EXPECT_FALSE(object("Extra Camera").activeSelf());
  EXPECT_FALSE(shown(kBlood));
}

TEST_F(LevelTest, TheBloodOverlayShowsOnFailureOnceTheHealthIsSpent) {
  // The limit is below 2, not at 0: a health of 1 already shows the overlay and 2 does not.
  for (int health : {0, 1, 2, 100}) {
    fresh();
    play(1);
    UI::healthOfPlayer = health;
    ui().LevelFailfun();
    EXPECT_EQ(shown(kBlood), health < 2) << health;
  }
}

// Every notice card of the failed panel, by name.
constexpr std::array<const char*, 10> kNotices = {
    "Civilian Killed", "Target Escaped", "Hostage Killed", "Health Empty",  "Car Attacked",
    "Out Of Time",     "Bomb Went Off",  "Car Destroyed",  "Police Killed", "Victim Killed"};

struct NoticeCase {
  const char* name;
  // Takes the controller as an argument because each case runs on a new one, which does not exist
  // yet when the table is built.
  std::function<void(UI&)> fail;
  const char* notice;  // the one card shown; null: none
};

TEST_F(LevelTest, TheFailedPanelShowsTheNoticeOfTheCauseHandedIn) {
  const std::array<NoticeCase, 12> cases = {{
      {"no cause named", [](UI& u) { u.LevelFailfun(); }, nullptr},
      {"civilian killed, slow path", [](UI& u) { u.LevelFailDelayFuntwo(FailCause::CivilianKilled); },
       "Civilian Killed"},
      {"target escaped, at once", [](UI& u) { u.LevelFailfun(FailCause::TargetEscaped); }, "Target Escaped"},
      {"hostage shot, fast path", [](UI& u) { u.LevelFailDelayFun(FailCause::HostageKilled); }, "Hostage Killed"},
      {"drone fire", [](UI& u) { u.LevelFailDelayFun(FailCause::PlayerKilled); }, "Health Empty"},
      {"protected car hit", [](UI& u) { u.LevelFailDelayFuntwo(FailCause::CarAttacked); }, "Car Attacked"},
      {"time ran out", [](UI& u) { u.LevelFailDelayFun(FailCause::OutOfTime); }, "Out Of Time"},
      {"bomb went off", [](UI& u) { u.LevelFailfun(FailCause::BombWentOff); }, "Bomb Went Off"},
      {"ambushed car", [](UI& u) { u.LevelFailDelayFun(FailCause::CarDestroyed); }, "Car Destroyed"},
      {"policemen shot", [](UI& u) { u.LevelFailDelayFun(FailCause::PoliceKilled); }, "Police Killed"},
      {"killers reached their victim", [](UI& u) { u.LevelFailfun(FailCause::VictimKilled); }, "Victim Killed"},
      // As the hit receivers call it: by name, the cause by number.
      {"by name", [](UI& u) { Registry::get().call(u, "LevelFailDelayFuntwo", 1); }, "Civilian Killed"},
  }};
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    play(1);
    // Marks left by earlier levels of the run, or by this one, do not choose the notice.
    dronebulletmanage::dronebulletkilled = true;
    EndPoint::enemyescape = Hit_Head::civiliankillsound = Hit_Body::civiliankillsound = Hit_Normal::attackoncar = true;
    c.fail(ui());
    // Long enough for the slow path's 1.5 s, so the immediate, fast and slow cases can share the
    // same checks.
    runFor(2.0f);
    ASSERT_TRUE(shown(kFailed));
    for (const char* notice : kNotices) {
      // All ten cards are compared, so a wrong extra card fails the case too. The null test comes
      // first because a std::string must not be built from a null pointer.
      EXPECT_EQ(shown(std::string(kReasons) + notice), c.notice && std::string(c.notice) == notice) << notice;
    }
    EXPECT_FALSE(Hit_Head::civiliankillsound || Hit_Body::civiliankillsound || Hit_Normal::attackoncar ||
                 EndPoint::enemyescape)
        << "the failure spends the marks";
  }
}

// The hostage is shot and the fast request is on its way; the getaway driver reaching the alley a moment later
// does not make it an escape.
TEST_F(LevelTest, TheFirstCauseHandedInIsTheOneTold) {
  play(1);
  ui().LevelFailDelayFun(FailCause::HostageKilled);
  ui().LevelFailDelayFun(FailCause::TargetEscaped);
  // This call fails the level at once, ahead of the fast request's 0.1 s, and names another cause.
  // The cause kept from the first request must still choose the card, which is checked without a
  // frame in between.
  ui().LevelFailfun(FailCause::TargetEscaped);
  EXPECT_EQ(ui().failCause(), FailCause::HostageKilled);
  EXPECT_TRUE(shown(std::string(kReasons) + "Hostage Killed"));
  EXPECT_FALSE(shown(std::string(kReasons) + "Target Escaped"));
}

TEST_F(LevelTest, AfterAFailureAKillOnTargetNeitherShowsTheCompletePanelNorPays) {
  play(3);
  ui().LevelFailfun();
  // The kill still sets the completion flag after a failure, so levelCompBool alone does not mean
  // that the level was won. What the failure blocks is the panel, the payment and the progress.
  ui().scorefun();
  EXPECT_TRUE(UI::levelCompBool);
  EXPECT_FALSE(shown(kPauseButton));
  runFor(5.0f);
  EXPECT_FALSE(shown(kComplete));
  EXPECT_EQ(pref(saved::kCoins), 0);
  EXPECT_EQ(pref(saved::kRedCircle), 0);
}

TEST_F(LevelTest, EverySecondFailureOfTheRunPrintsTheAdCounter) {
  play(1);
  ui().LevelFailfun();
  // The counter goes 0, 1, 0: the first failure only counts, the second brings it back to 0 and
  // prints the line, and the third starts again at 1.
  EXPECT_EQ(UI::adscallcounterr, 1);
  EXPECT_EQ(logged("adscal sounter : 0"), 0);

  // newWorld() and not fresh(), which would reset the static counter and lose the first failure.
  newWorld();  // the next level of the same run: the count carries over
  play(4, "Level4");
  ui().LevelFailfun();
  EXPECT_EQ(UI::adscallcounterr, 0);
  EXPECT_EQ(logged("adscal sounter : 0"), 1);
  ui().LevelFailfun();  // the level has already failed: not counted
  EXPECT_EQ(UI::adscallcounterr, 0);

  ui().restart();
  step(2);  // the reload at the end of one frame, the controller's level start in the next
  ui().OkBtn();
  ui().LevelFailfun();
  EXPECT_EQ(UI::adscallcounterr, 1);
  EXPECT_EQ(logged("adscal sounter : 0"), 1);
}

// Alarm -------------------------------------------------------------------------------------------------------------

TEST_F(LevelTest, TheFirstKillRaisesTheAlarmOnceAndOnlyTheLivingRun) {
  play(8);       // two kills to complete, so the first one leaves the level running
  runFor(0.5f);  // the controller has collected the civilians
  PathMover& walker = *object("Walker").getComponent<PathMover>();
  PathMover& body = *object("Body").getComponent<PathMover>();
  PathMover& boss = *object("Boss").getComponent<PathMover>();
  // Both movers are switched off first, so that finding them enabled afterwards proves the alarm
  // did it.
  walker.setEnabled(false);
  body.setEnabled(false);
  object("Body").getComponent<Hit_Body>()->isEnemyDead = true;
  // The pace is noted after the body is marked dead and compared once the alarm has been raised:
  // the alarm sets 2.5 on the living and must leave this one as it was.
  const float bodyPace = body.currentSpeed();

  ui().scorefun();
  EXPECT_TRUE(UI::CautionBool);
  EXPECT_FLOAT_EQ(boss.currentSpeed(), 2.5f);
  EXPECT_FLOAT_EQ(object("Boss").getComponent<Animator>()->getFloat("Speed"), 2.5f);
  EXPECT_TRUE(walker.enabled());
  EXPECT_FLOAT_EQ(walker.currentSpeed(), 2.5f);
  EXPECT_FLOAT_EQ(object("Walker").getComponent<Animator>()->getFloat("Speed"), 2.5f);
  EXPECT_TRUE(body.enabled());  // switched on, but a body does not run
  EXPECT_FLOAT_EQ(body.currentSpeed(), bodyPace);
  EXPECT_FLOAT_EQ(object("Body").getComponent<Animator>()->getFloat("Speed"), 0.0f);
  // The bystander has no PathMover, so the alarm has no pace to raise and its animator stays at 0.
  EXPECT_FLOAT_EQ(object("Bystander").getComponent<Animator>()->getFloat("Speed"), 0.0f);

  // The walker is slowed by hand. A second alarm, by direct call or by the next kill, would put it
  // back to 2.5, so the 1.0 below shows that the alarm acts once per level.
  walker.changeSpeed(1);
  ui().Caution();
  ui().scorefun();
  EXPECT_FLOAT_EQ(walker.currentSpeed(), 1.0f);
}

TEST_F(LevelTest, ADeadMainTargetDoesNotRunWhenTheAlarmIsRaised) {
  play(1);
  runFor(0.5f);
  // Marked dead before the alarm, which is called directly here so that no score or completion is
  // involved. The walker still speeds up, so one dead target does not stop the alarm for the
  // others.
  object("Boss").getComponent<Hit_Body>()->isEnemyDead = true;
  const float bossPace = object("Boss").getComponent<PathMover>()->currentSpeed();
  ui().Caution();
  EXPECT_FLOAT_EQ(object("Boss").getComponent<PathMover>()->currentSpeed(), bossPace);
  EXPECT_FLOAT_EQ(object("Walker").getComponent<PathMover>()->currentSpeed(), 2.5f);
}

TEST_F(LevelTest, TheMKeyRaisesTheAlarm) {
  play(1);
  // Injected before the step, because the controller reads the key during a frame.
  Input::current()->injectKey("m", true);
  step();
  EXPECT_TRUE(UI::CautionBool);
}

TEST_F(LevelTest, FailingCampaignLevelFiveRaisesTheAlarm) {
  // Level 4 is the counter-check: the same immediate failure there must leave the alarm off.
  for (int level : {5, 4}) {
    fresh();
    play(level);
    ui().LevelFailfun();
    EXPECT_EQ(UI::CautionBool, level == 5) << level;
  }
}

// Pause -------------------------------------------------------------------------------------------------------------

TEST_F(LevelTest, ThePauseButtonFreezesTheLevelAndResumeBringsItBack) {
  play(1);
  // Called before the pause, so its 1.5 s are still outstanding when the clock stops.
  ui().LevelFailDelayFuntwo();  // a delayed failure waits while paused
  EXPECT_TRUE(press(kPauseButton));
  EXPECT_TRUE(UI::pauseBool);
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(shown(kPausePanel));
  EXPECT_FALSE(shown(kPauseButton));
  EXPECT_FALSE(object("Gun View").activeSelf());
  EXPECT_FALSE(object("Heli").activeSelf());
  EXPECT_FALSE(object("Extra Camera").activeSelf());

  // 200 frames are about 3.3 s of real time, more than twice the request's delay, yet at scale 0
  // none of it counts.
  step(200);
  EXPECT_FALSE(UI::levelFailBool);

  EXPECT_TRUE(press("Overlay/Pause Panel/Window/Resume Button"));
  EXPECT_FALSE(UI::pauseBool);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(shown(kPausePanel));
  EXPECT_TRUE(shown(kPauseButton));
  EXPECT_TRUE(object("Gun View").activeSelf());
  EXPECT_TRUE(object("Heli").activeSelf());
  EXPECT_TRUE(object("Extra Camera").activeSelf());
  // The full 1.5 s is still needed after resuming, since no game time passed between the request
  // and the pause.
  runFor(1.5f);
  EXPECT_TRUE(UI::levelFailBool);
}

TEST_F(LevelTest, TheBackKeyTogglesPauseButNotOnAResultPanel) {
  play(1);
  Input& input = *Input::current();
  input.injectKey("escape", true);
  step();
  EXPECT_TRUE(UI::pauseBool);
  // The key is released and a frame run before the next press, so that the second press is a new
  // one and not the first still held.
  input.injectKey("escape", false);
  step();
  input.injectKey("escape", true);
  step();
  EXPECT_FALSE(UI::pauseBool);
  input.injectKey("escape", false);

  // Once the level has failed the back key must not open the pause panel over the result.
  ui().LevelFailfun();
  step();
  input.injectKey("escape", true);
  step();
  EXPECT_FALSE(UI::pauseBool);
  EXPECT_FALSE(shown(kPausePanel));

  fresh();
  play(1);
  // After the deciding kill PauseFun itself refuses, even before the complete panel appears four
  // seconds later.
  ui().scorefun();
  ui().PauseFun();
  EXPECT_FALSE(UI::pauseBool);
}

TEST_F(LevelTest, AGamepadPausesAndResumesAndLosingThePadOrTheWindowPauses) {
  struct Case {
    const char* what;
    std::function<void(Input&)> pause;
    bool pressTwiceResumes;
  } cases[] = {
      {"Start", [](Input& in) { in.injectKey("gamepad start", true); }, true},
      {"B", [](Input& in) { in.injectKey("gamepad b", true); }, true},
      {"pad unplugged", [](Input& in) { in.injectGamepadDevice(false); }, false},
      {"focus lost", [](Input& in) { in.injectFocusLost(); }, false},
  };
  for (const Case& c : cases) {
    fresh();
    play(1);
    Input& input = *Input::current();
    // The pad is connected and a frame run first, so that unplugging it is a real change for the
    // controller to notice.
    input.injectGamepadDevice(true);
    step();
    c.pause(input);
    step();
    EXPECT_TRUE(UI::pauseBool) << c.what;
    EXPECT_TRUE(shown(kPausePanel)) << c.what;
    // Both buttons are released whichever case is running, so that the repeated action below
    // counts as a new press.
    input.injectKey("gamepad start", false);
    input.injectKey("gamepad b", false);
    step();
    if (c.pressTwiceResumes) {
      c.pause(input);
      step();
      EXPECT_FALSE(UI::pauseBool) << c.what;
    } else {
      // Already paused: losing the pad or the window again keeps the level paused, never toggles it back.
      c.pause(input);
      step();
      EXPECT_TRUE(UI::pauseBool) << c.what;
    }
  }
  // During the briefing the level clock is held already: losing the window leaves it to the briefing.
  fresh();
  play(1);
  // play() has already ended the briefing, so the held clock is set by hand: scale 0 while
  // pauseBool is false. The focus handler has to tell this state from a running level.
  world->setTimeScale(0);
  Input::current()->injectFocusLost();
  step();
  EXPECT_FALSE(UI::pauseBool);
}

TEST_F(LevelTest, TheOptionsPanelStepsSavesResetsAndClosesOnTheBackKeyBeforeThePause) {
  play(1);
  ui().PauseFun();
  ASSERT_TRUE(press("Overlay/Pause Panel/Window/Options Button"));
  EXPECT_TRUE(part("Overlay/Options/Panel").activeInHierarchy());
  auto* options = part("Overlay/Options").getComponent<OptionsPanel>();
  ASSERT_NE(options, nullptr);
  KeyValueStore& prefs = world->prefs();
  // One step up from the unsaved default of 1 gives 1.2, stored at once without closing the panel.
  options->Faster(OptionsPanel::kLook);
  EXPECT_FLOAT_EQ(prefs.getFloat(saved::kLookSensitivity), 1.2f);
  // Repeated steps down stop at the first entry of the table instead of running off its start.
  for (int i = 0; i < 20; ++i) options->Slower(OptionsPanel::kGamepad);
  EXPECT_FLOAT_EQ(prefs.getFloat(saved::kGamepadSensitivity), OptionsPanel::kSpeedSteps.front());
  options->Faster(7);  // no such speed: nothing changes
  ASSERT_TRUE(press("Overlay/Options/Panel/Window/Invert Button"));
  EXPECT_EQ(prefs.getInt(saved::kInvertLook), 1);
  EXPECT_EQ(part("Overlay/Options/Panel/Window/Invert Button/Label").getComponent<Text>()->text, "INVERT LOOK: ON");
  EXPECT_EQ(part("Overlay/Options/Panel/Window/Look Row/Value").getComponent<Text>()->text, "LOOK SPEED  x1.20");
  ASSERT_TRUE(press("Overlay/Options/Panel/Window/Reset Button"));
  EXPECT_FLOAT_EQ(prefs.getFloat(saved::kGamepadSensitivity), 1);
  EXPECT_EQ(prefs.getInt(saved::kInvertLook), 0);

  // The back key closes the options first; the next one resumes the level.
  Input& input = *Input::current();
  // The level is paused with the options open, so one key could act on both. The first press must
  // close the options alone; after a release, the second one resumes.
  input.injectKey("gamepad b", true);
  step();
  EXPECT_FALSE(part("Overlay/Options/Panel").activeInHierarchy());
  EXPECT_TRUE(UI::pauseBool);
  input.injectKey("gamepad b", false);
  step();
  input.injectKey("gamepad b", true);
  step();
  EXPECT_FALSE(UI::pauseBool);
}

TEST_F(LevelTest, TheOptionsPanelsGameAndWindowSettingsSaveAtOnceAndReset) {
  play(1);
  ui().PauseFun();
  ASSERT_TRUE(press("Overlay/Pause Panel/Window/Options Button"));
  KeyValueStore& prefs = world->prefs();
  const std::string window = "Overlay/Options/Panel/Window/";
  // Looks the label up anew at each call, so it returns the text as it stands after the latest
  // press.
  auto label = [&](const std::string& button) { return part(window + button + "/Label").getComponent<Text>()->text; };
  EXPECT_EQ(label("Size Button"), "SIZE: 1280 x 720");
  ASSERT_TRUE(press(window + "Bullet Cam Button"));
  ASSERT_TRUE(press(window + "Fire Mode Button"));
  ASSERT_TRUE(press(window + "Window Button"));
  ASSERT_TRUE(press(window + "Size Button"));
  EXPECT_EQ(prefs.getInt(saved::kBulletCamera), saved::kBulletCameraShort);
  EXPECT_EQ(prefs.getInt(saved::kFireModeDefault), saved::kManualFireMode);
  EXPECT_EQ(prefs.getInt(saved::kWindowMode), saved::kFullscreen);
  EXPECT_EQ(prefs.getInt(saved::kWindowSize), 1);
  EXPECT_EQ(label("Bullet Cam Button"), "BULLET CAM: SHORT");
  EXPECT_EQ(label("Fire Mode Button"), "START IN: MANUAL");
  EXPECT_EQ(label("Window Button"), "FULLSCREEN");
  EXPECT_EQ(label("Size Button"), "SIZE: 1600 x 900");
  // The sizes go round, and a damaged size number reads as the first size.
  for (size_t i = 1; i < saved::kWindowSizes.size(); ++i) ASSERT_TRUE(press(window + "Size Button"));
  EXPECT_EQ(prefs.getInt(saved::kWindowSize), 0);
  // The number 99 is outside the table. It counts as index 0, so the next press gives 1 and not
  // 100.
  prefs.setInt(saved::kWindowSize, 99);
  ASSERT_TRUE(press(window + "Size Button"));
  EXPECT_EQ(prefs.getInt(saved::kWindowSize), 1);

  ASSERT_TRUE(press(window + "Reset Button"));
  EXPECT_EQ(prefs.getInt(saved::kBulletCamera), saved::kBulletCameraFull);
  EXPECT_EQ(prefs.getInt(saved::kFireModeDefault), saved::kAutoFireMode);
  EXPECT_EQ(prefs.getInt(saved::kWindowMode), saved::kWindowed);
  EXPECT_EQ(prefs.getInt(saved::kWindowSize), 0);
  EXPECT_EQ(label("Bullet Cam Button"), "BULLET CAM: FULL");
  EXPECT_EQ(label("Window Button"), "WINDOW");
}

// The music and effects rows: full on a fresh install, the mission menu's steps (down from full never quite reaches
// silence, up from a saved 0 goes by 0.071), the level's street following the music at once, and a reset to full.
TEST_F(LevelTest, TheOptionsPanelsVolumesStepFromFullAndTheStreetFollowsTheMusic) {
  play(1);
  ui().PauseFun();
  ASSERT_TRUE(press("Overlay/Pause Panel/Window/Options Button"));
  KeyValueStore& prefs = world->prefs();
  const std::string window = "Overlay/Options/Panel/Window/";
  // Reads the row's shown percentage, which is rounded: 0.929 appears as 93% and 0.006 as 1%.
  auto value = [&](const std::string& row) { return part(window + row + "/Value").getComponent<Text>()->text; };
  const AudioSource* street = world->find("BG")->getComponent<AudioSource>();
  EXPECT_EQ(value("Music Row"), "MUSIC  100%");
  EXPECT_EQ(value("Effects Row"), "EFFECTS  100%");
  ASSERT_TRUE(press(window + "Music Row/Quieter Button"));
  EXPECT_NEAR(prefs.getFloat(saved::kMusic), 0.929f, 1e-5f);
  EXPECT_NEAR(street->volume, 0.929f, 1e-5f);
  EXPECT_EQ(value("Music Row"), "MUSIC  93%");
  // Far more presses than there are steps. Fourteen steps of 0.071 take 0.994 from full and leave
  // 0.006; a fifteenth would go below zero, so the value stays there.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(press(window + "Music Row/Quieter Button"));
  EXPECT_NEAR(prefs.getFloat(saved::kMusic), 0.006f, 1e-4f);
  EXPECT_EQ(value("Music Row"), "MUSIC  1%");
  EXPECT_FALSE(prefs.hasKey(saved::kSound)) << "the effects were not touched";

  // A saved 0 has to be told apart from a missing key, which reads as full. One step up from it
  // gives 0.071, shown as 7%.
  prefs.setFloat(saved::kSound, 0);
  ASSERT_TRUE(press(window + "Effects Row/Louder Button"));
  EXPECT_NEAR(prefs.getFloat(saved::kSound), 0.071f, 1e-5f);
  EXPECT_EQ(value("Effects Row"), "EFFECTS  7%");
  part("Overlay/Options").getComponent<OptionsPanel>()->Louder(5);  // no such volume: nothing changes
  EXPECT_NEAR(prefs.getFloat(saved::kSound), 0.071f, 1e-5f);

  ASSERT_TRUE(press(window + "Reset Button"));
  EXPECT_EQ(prefs.getFloat(saved::kMusic), 1);
  EXPECT_EQ(prefs.getFloat(saved::kSound), 1);
  EXPECT_EQ(value("Music Row"), "MUSIC  100%");
}

// Result buttons ----------------------------------------------------------------------------------------------------

TEST_F(LevelTest, RestartReloadsTheLevelIntoANewBriefing) {
  play(1);
  ui().LevelFailfun();
  // Set away from 1 so that the check after the press shows the restart itself restoring the
  // normal speed.
  world->setTimeScale(0.5f);
  EXPECT_TRUE(press("Overlay/Level Failed/Window/Restart Button"));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  step(2);
  EXPECT_EQ(world->activeSceneName(), "Level2");
  // The reload stays in the same world and its console keeps the earlier lines, so two entries
  // mean one level start before the restart and one after it.
  EXPECT_EQ(logged("Objective true ho gay"), 2);
  EXPECT_FALSE(UI::levelFailBool);
  EXPECT_TRUE(shown(kObjective));
}

TEST_F(LevelTest, RestartFromTheCompletePanelReplaysTheLevelJustCompleted) {
  play(1);
  ui().scorefun();
  runFor(4.0f);
  ASSERT_EQ(pref(saved::kNewLevels), 2);  // the first completion moved the campaign on
  EXPECT_TRUE(press("Overlay/Level Complete/Window/Restart Button"));
  step(2);
  EXPECT_EQ(world->activeSceneName(), "Level2");
  // The restart puts the stored level back from 2 to 1. Without that the reloaded scene would be
  // scored and labelled as level 2.
  EXPECT_EQ(pref(saved::kNewLevels), 1);
  ui().OkBtn();
  step();
  EXPECT_EQ(part("HUD/Gameplay/Level Badge/Text").getComponent<Text>()->text, "LEVEL 1");
  ui().scorefun();
  EXPECT_TRUE(UI::levelCompBool);  // level 1's target at once, not level 2's delayed one
  runFor(4.0f);
  // A replay: paid again, and nothing skipped.
  EXPECT_EQ(pref(saved::kCoins), 1000);
  EXPECT_EQ(pref(saved::kNewLevels), 1);
  EXPECT_EQ(pref(saved::kRedCircle), 1);
}

TEST_F(LevelTest, NextReturnsToTheLevelSelect) {
  play(1);
  ui().scorefun();
  runFor(4.0f);
  EXPECT_TRUE(press("Overlay/Level Complete/Window/Next Button"));
  step();
  EXPECT_EQ(world->activeSceneName(), "Menu");
  // The campaign's exit sets check, unlike the pause panel's menu button, which leaves it false.
  EXPECT_TRUE(UI::check);
}

TEST_F(LevelTest, MenuDropsTheSurvivingEnvironmentAndAdvancesTheLegacyCounters) {
  world->prefs().setInt(saved::kLevel, 1);
  world->prefs().setInt(saved::kCurrentLevel, 1);
  // Three exits with both counters equal take each from 1 to 4, one step an exit.
  for (int exit = 0; exit < 3; ++exit) {
    play(1);
    GameObject& environment = world->createObject("Environment");
    // Marked to survive a scene load, so its disappearance below shows that the menu button
    // removed it and not the change of scene.
    world->dontDestroyOnLoad(&environment);
    Ref<GameObject> environmentRef = &environment;
    ui().PauseFun();
    EXPECT_TRUE(press("Overlay/Pause Panel/Window/Menu Button"));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    step();
    EXPECT_EQ(world->activeSceneName(), "Menu");
    EXPECT_FALSE(environmentRef);
    EXPECT_FALSE(UI::check);
  }
  EXPECT_EQ(pref(saved::kLevel), 4);
  EXPECT_EQ(pref(saved::kCurrentLevel), 4);

  // With the counters apart, 4 against 2, this exit must leave both as they are.
  world->prefs().setInt(saved::kCurrentLevel, 2);
  play(1);
  ui().menubtnclick();
  EXPECT_EQ(pref(saved::kLevel), 4);
  EXPECT_EQ(pref(saved::kCurrentLevel), 2);
}

}  // namespace
}  // namespace sniper::test
