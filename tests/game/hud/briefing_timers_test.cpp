// The objective picture, the countdown with its draining circle, the 30 s failure timer and the ad moments of the
// result and pause panels, around the shipped level controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/ads/ad_facade.hpp"
#include "game/hud/fail_pause_comp.hpp"
#include "game/hud/levelfail.hpp"
#include "game/hud/objectives.hpp"
#include "game/hud/timer_script.hpp"
#include "game/weapon/gun.hpp"
#include "level_fixture.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/text.hpp"

namespace sniper::test {
namespace {

TEST(ObjectivesTest, OnlyThePictureOfTheStoredLevelShowsAndNoneFromSixteenOn) {
  struct Case {
    int level;
    int shown;  // -1: none
  } cases[] = {{1, 0}, {2, 1}, {15, 14}, {16, -1}, {20, -1}, {0, -1}, {21, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("NewLevels " + std::to_string(c.level));
    World world;
    world.prefs().setInt(saved::kNewLevels, c.level);
    GameObject& panel = world.createObject("Objective Panel");
    auto& pictures = panel.addComponent<objectives>();
    std::vector<GameObject*> all;
    for (int i = 0; i < 16; ++i) {  // one more than the levels that have one: it is left alone
      all.push_back(&world.createObject("Picture " + std::to_string(i), &panel));
      pictures.Objctive.emplace_back(all.back());
    }
    world.step(1.0f / 60);
    EXPECT_EQ(objectives::Instance.get(), &pictures);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(all[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << i;
    EXPECT_TRUE(all[15]->activeSelf());
    Registry::get().resetStatics();
  }
}

TEST(TimerScriptTest, ClockTextShowsWholeMinutesAndSeconds) {
  EXPECT_EQ(TimerScript::clockText(65.4f), "  01:05");
  EXPECT_EQ(TimerScript::clockText(9.5f), "  00:09");
  EXPECT_EQ(TimerScript::clockText(10.0f), "  00:10");
  EXPECT_EQ(TimerScript::clockText(0.99f), "  00:00");
}

// A countdown placed on the shipped level panels, started with the level.
class CountdownTest : public LevelTest {
 protected:
  void addTimer(float seconds) {
    GameObject& holder = world->createObject("Timer");
    holder.setActive(false);
    display = &world->createObject("Display", &holder);
    display->setActive(false);
    label = &world->createObject("Clock", display).addComponent<Text>();
    GameObject& ring = world->createObject("Circle", display);
    circle = &ring.addComponent<Image>();
    circle->setFillAmount(0.3f);
    timer = &holder.addComponent<TimerScript>();
    timer->rem_time = seconds;
    timer->remtime = label;
    timer->timecicrleimage = &ring;
    timer->ParentGO = display;
    holder.setActive(true);
  }
  GameObject* display = nullptr;
  Text* label = nullptr;
  Image* circle = nullptr;
  TimerScript* timer = nullptr;
};

TEST_F(CountdownTest, CountsGameTimeAndRunningOutFailsTheLevelOnce) {
  play(1);
  addTimer(4);
  runFor(1);
  EXPECT_NEAR(timer->rem_time, 3.0f, 0.02f);  // two GUI passes a frame: one second of count per game second
  EXPECT_EQ(label->text, "  00:02");
  runFor(2.05f);
  EXPECT_EQ(label->text, "  00:00");
  EXPECT_FALSE(UserInterface::levelFailBool);  // the fast request path fails 0.1 s later
  runFor(0.2f);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_TRUE(shown(kFailed));
  EXPECT_EQ(UserInterface::adscallcounterr, 1);
  // No further requests: they would force the time scale back to 1 every frame.
  world->setTimeScale(0.5f);
  runFor(1);
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  EXPECT_EQ(UserInterface::adscallcounterr, 1);
}

TEST_F(CountdownTest, StandsStillWhilePausedAndAfterCompletionDoesNotFail) {
  play(1);
  addTimer(30);
  runFor(1);
  ui().PauseFun();
  const float left = timer->rem_time;
  for (int i = 0; i < 120; ++i) step();
  EXPECT_FLOAT_EQ(timer->rem_time, left);
  ui().PauseFun();
  runFor(1);
  EXPECT_NEAR(timer->rem_time, left - 1, 0.02f);

  ui().scorefun();  // the level's one kill
  runFor(30);
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_TRUE(shown(kComplete));
}

TEST_F(CountdownTest, DisplayShowsFromFiveToTwentyTwoSecondsWhileTheCircleDrains) {
  play(1);
  addTimer(60);
  step();
  EXPECT_FLOAT_EQ(circle->fillAmount(), 1.0f);
  runFor(4.9f);
  EXPECT_FALSE(display->activeSelf());
  runFor(0.15f);
  EXPECT_TRUE(display->activeSelf());
  EXPECT_NEAR(circle->fillAmount(), 0.94f, 1e-4f);
  runFor(0.95f * 15);
  EXPECT_NEAR(circle->fillAmount(), 0.04f, 1e-4f);  // sixteen steps
  runFor(0.95f);
  EXPECT_FLOAT_EQ(circle->fillAmount(), 0.0f);  // and it stays empty
  runFor(1.5f);
  EXPECT_TRUE(display->activeSelf());
  runFor(0.5f);
  EXPECT_FALSE(display->activeSelf());
}

TEST_F(CountdownTest, AStandAloneCountdownOrOneAlreadyOutDoesNotFail) {
  play(1);
  addTimer(2);
  timer->failAtZero = false;
  runFor(3);
  EXPECT_EQ(label->text, "  00:00");
  EXPECT_FALSE(UserInterface::levelFailBool);
  addTimer(0);  // nothing left to count: no text, no failure
  runFor(1);
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(UserInterface::levelFailBool);
}

TEST_F(LevelTest, FailureTimerFailsThirtySecondsInUnlessTheLevelIsWonOrTheLastKillConfirmed) {
  enum class Then { Nothing, Complete, ConfirmLastKill };
  for (Then then : {Then::Nothing, Then::Complete, Then::ConfirmLastKill}) {
    SCOPED_TRACE(static_cast<int>(then));
    fresh();
    build(1);  // still in the slowed briefing: the timer counts game time from the level's start
    world->createObject("Fail Timer").addComponent<levelfail>();
    if (then == Then::Complete) ui().scorefun();
    if (then == Then::ConfirmLastKill) Gun::enemyDeathConform = true;
    runFor(29.9f);
    EXPECT_FALSE(UserInterface::levelFailBool);
    runFor(0.3f);
    EXPECT_EQ(UserInterface::levelFailBool, then == Then::Nothing);
  }
}

// Records the ad calls.
class AdLog : public AdFacade {
 public:
  std::vector<std::string> calls;
  void gamePlay() override { calls.push_back("GamePlay"); }
  void showInterstitial() override { calls.push_back("Interstitial"); }
  void showBanner(BannerSlot s) override { calls.push_back("show " + std::to_string(static_cast<int>(s))); }
  void hideBanner(BannerSlot s) override { calls.push_back("hide " + std::to_string(static_cast<int>(s))); }
};

// A result or pause panel is seen before its ad covers it: the banners go up with it, the full-screen ad only once
// it has been up for a while of real time (the pause panel stops the game's clock), and none for a panel closed
// sooner.
TEST(FAilPauseCompTest, ShownPanelPutsUpItsBannersAndAsksForAnAdOnlyOnceSeen) {
  AdLog ads;
  AdFacade::install(&ads);
  {
    World world;
    world.setTimeScale(0);
    GameObject& panel = world.createObject("Pause Panel");
    panel.setActive(false);
    panel.addComponent<FAilPauseComp>();
    EXPECT_TRUE(ads.calls.empty());
    panel.setActive(true);
    const auto topLeft = std::to_string(static_cast<int>(BannerSlot::TopLeft));
    const auto topRight = std::to_string(static_cast<int>(BannerSlot::TopRight));
    const auto large = std::to_string(static_cast<int>(BannerSlot::BottomLeftLarge));
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"show " + topLeft, "show " + topRight, "show " + large}));
    ads.calls.clear();
    auto runFor = [&](float seconds) {
      for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) world.step(1.0f / 60);
    };
    runFor(FAilPauseComp::kAdAfterSeconds - 0.1f);
    EXPECT_TRUE(ads.calls.empty()) << "the panel is not covered at once";
    runFor(0.2f);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"GamePlay"}));
    runFor(5);
    EXPECT_EQ(ads.calls.size(), 1u) << "one ad per showing";
    ads.calls.clear();
    panel.setActive(false);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide " + topLeft, "hide " + topRight, "hide " + large}));

    // Paused and resumed within a second: no ad comes up over the level once it plays again.
    ads.calls.clear();
    panel.setActive(true);
    runFor(1);
    panel.setActive(false);
    runFor(5);
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "GamePlay"), 0);
  }
  AdFacade::install(nullptr);
}

}  // namespace
}  // namespace sniper::test
