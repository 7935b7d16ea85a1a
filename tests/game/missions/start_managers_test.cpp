// The mission start managers: when each switches gameplay on, when the rifles follow, and the briefing gate.
#include <gtest/gtest.h>

#include "game/missions/first_time.hpp"
#include "game/missions/start_manager_level_six.hpp"
#include "game/missions/start_manager_levelone.hpp"
#include "game/missions/start_manager_levelthree.hpp"
#include "game/missions/start_manager_leveltwo.hpp"
#include "game/missions/start_mangar_level_four.hpp"
#include "game/missions/startmangaerlevelfive.hpp"
#include "game/weapon/gun.hpp"
#include "mission_fixture.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/text.hpp"

namespace sniper::test {
namespace {

// Six rifles with their Gun off, a gameplay root and a player, both off, and the pieces a manager shows.
const std::string kStage = R"(
  {"name": "GamePlay", "active": false}, {"name": "Player", "active": false},
  {"name": "Intro Camera", "active": false}, {"name": "Controls", "active": false}, {"name": "Pause", "active": false},
  {"name": "Play", "active": false}, {"name": "Panel", "active": false}, {"name": "soundController",
   "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "R1", "components": [{"type": "Gun", "enabled": false}]},
  {"name": "R2", "components": [{"type": "Gun", "enabled": false}]},
  {"name": "R3", "components": [{"type": "Gun", "enabled": false}]},
  {"name": "R4", "components": [{"type": "Gun", "enabled": false}]},
  {"name": "R5", "components": [{"type": "Gun", "enabled": false}]},
  {"name": "R6", "components": [{"type": "Gun", "enabled": false}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Briefing", "components": [{"type": "UiRect"}, {"type": "Text", "text": ""}]}]})";

// The keys go straight into a manager's component object, so the text before them must end in a
// comma and the text after must close the object. The references name the rifles of kStage, which
// has to be in the same scene.
const std::string kSixGuns =
    R"("gun1": {"ref": "R1"}, "gun2": {"ref": "R2"}, "gun3": {"ref": "R3"}, "gun4": {"ref": "R4"},
       "gun5": {"ref": "R5"}, "gun6": {"ref": "R6"})";

// Both helpers look objects up by their path in the world as it stands, so they can be asked again
// after each load.
class StartManagerTest : public MissionTest {
 protected:
  // Counts enabled Gun components, not active objects. component() dereferences what it finds, so
  // a scene without all of R1 to R6 would crash here rather than count fewer.
  int riflesOn() const {
    int n = 0;
    for (const char* r : {"R1", "R2", "R3", "R4", "R5", "R6"}) n += component<Gun>(r).enabled() ? 1 : 0;
    return n;
  }
  // Needs both objects active; one that is missing counts as inactive.
  bool playing() const { return active("GamePlay") && active("Player"); }
};

// The fade of mission 1, from the picture's start opacity.
class FadeTest : public StartManagerTest {
 protected:
  // With `gated` the manager component is loaded disabled, so its fade cannot run until something
  // enables it. The gate object is in the scene either way. The statics are reset by each call,
  // because load() is not asked to keep them.
  void loadFade(float opacity, bool gated = false) {
    // The opacity becomes the alpha in the picture's JSON colour: 0.3 is written as 0.300000.
    const std::string a = std::to_string(opacity);
    load("Level1",
         kStage + R"(,
      {"name": "Manager", "components": [{"type": "StartManagerLevelone", "enabled": )" +
             std::string(gated ? "false" : "true") + R"(, "gamePlay": {"ref": "GamePlay"},
         "player": {"ref": "Player"}, "imgColor": {"ref": "Manager/Fade"},
         "gun": [{"ref": "R1"}, {"ref": "R2"}, {"ref": "R3"}, {"ref": "R4"}, {"ref": "R5"}, {"ref": "R6"}]}],
       "children": [{"name": "Fade", "components": [{"type": "Canvas"}, {"type": "UiRect"},
                                                     {"type": "Image", "color": [0, 0, 0, )" +
             a + R"(]}]}]},
      {"name": "Gate", "components": [{"type": "FirstTime", "obj1": {"ref": "Manager"},
                                        "humans": [{"ref": "Walker"}], "tapButton": {"ref": "Tap"}}]},
      {"name": "Walker"}, {"name": "Tap", "active": false})",
         2);
  }
};

TEST_F(FadeTest, TheFadeReachingThirtyFivePercentStartsGameplayAndTheRiflesAtOnce) {
  loadFade(1);
  runFor(5.2f);
  EXPECT_FALSE(playing());
  EXPECT_EQ(riflesOn(), 0);
  // The picture can only be read before the start, since it goes together with the manager.
  EXPECT_GT(component<Image>("Manager/Fade").color.a, 0.35f);
  runFor(0.15f);
  EXPECT_TRUE(playing());
  EXPECT_EQ(riflesOn(), 6);               // no second's wait in mission 1
  EXPECT_EQ(object("Manager"), nullptr);  // the manager (and the picture under it) went
}

TEST_F(FadeTest, APictureAlreadyFaintStartsOnTheFirstStepAndAClearOneNever) {
  loadFade(0.3f);
  runFor(1.9f);
  EXPECT_FALSE(playing());
  runFor(0.15f);
  EXPECT_TRUE(playing());

  loadFade(0);
  runFor(20);
  EXPECT_FALSE(playing());
  EXPECT_NE(object("Manager"), nullptr);
}

TEST_F(FadeTest, TheFirstPlayWaitsForTheTapAndTheSecondStartsAtOnce) {
  // First start: "on" is still 0.
  world.reset();
  loadFade(1, true);
  EXPECT_FLOAT_EQ(world->prefs().getFloat(saved::kOn), 0.5f);
  EXPECT_FALSE(active("Walker"));
  EXPECT_TRUE(active("Tap"));
  EXPECT_TRUE(component<FirstTime>("Gate").waiting());
  // Well past the 5.35 s or so that an ungated fade takes, so a fade running behind the gate would
  // show up here.
  runFor(10);
  EXPECT_FALSE(playing());  // the manager is still off
  component<FirstTime>("Gate").tapto();
  EXPECT_TRUE(active("Walker"));
  EXPECT_FALSE(active("Tap"));
  // The fade takes its full time counted from the tap; the ten seconds spent waiting do not
  // shorten it.
  runFor(5.4f);
  EXPECT_TRUE(playing());

  // Second start, with "on" kept: the people and the manager at once, in normal time.
  auto kept = world->prefs().getFloat(saved::kOn);
  // This load has already run the gate's first frame by the time the kept value is written. The
  // scene is therefore loaded again by name, from the same text, so that the gate starts with the
  // value in place.
  loadFade(1, true);
  world->prefs().setFloat(saved::kOn, kept);
  world->loadSceneNow("Level1");
  step();
  EXPECT_FALSE(component<FirstTime>("Gate").waiting());
  EXPECT_TRUE(active("Walker"));
  EXPECT_FALSE(active("Tap"));  // no button to press
  EXPECT_FLOAT_EQ(world->time().timeScale, 1);
  runFor(5.4f);
  EXPECT_TRUE(playing());
}

// The waits add up in game time: 7.9 s is just short of the intro's eight, 8.1 s just past it, and
// 9 s brings the rifles.
TEST_F(StartManagerTest, TheIntroShowsItsCameraForEightSecondsAndTheRiflesComeASecondLater) {
  load("Level2", kStage + R"(,
    {"name": "Manager", "components": [{"type": "StartManagerLeveltwo", "camerea": {"ref": "Intro Camera"},
       "gamePlay": {"ref": "GamePlay"}, "player": {"ref": "Player"}, "pause": {"ref": "Pause"},
       "canvas2": {"ref": "Controls"}, )" +
                     kSixGuns + "}]}");
  // load() has reset the statics, so this value cannot be left over from an earlier test.
  EXPECT_TRUE(StartManagerLeveltwo::help);
  EXPECT_TRUE(active("Intro Camera"));
  runFor(7.9f);
  EXPECT_FALSE(active("Player"));
  runFor(0.2f);
  EXPECT_TRUE(playing());
  EXPECT_TRUE(active("Pause"));
  EXPECT_FALSE(active("Intro Camera"));
  EXPECT_EQ(riflesOn(), 0);
  runFor(0.9f);
  EXPECT_EQ(riflesOn(), 6);
  EXPECT_TRUE(active("Controls"));
  EXPECT_EQ(object("Manager"), nullptr);
}

// With the gate clear, each briefing-gated manager starts gameplay in its first frame and the rifles 1 s later.
TEST_F(StartManagerTest, WithTheGateClearGameplayStartsAtOnceAndTheRiflesASecondLater) {
  // Each pass builds a new world and resets the statics, so no manager sees a gate or rifles left
  // by the one before.
  for (const char* manager :
       {"StartManagerLevelthree", "StartMangarLevelFour", "startmangaerlevelfive", "StartManagerLevelSix"}) {
    SCOPED_TRACE(manager);
    load("Level3", kStage + R"(,
      {"name": "Manager", "components": [{"type": ")" +
                       manager + R"(", "gamePlay": {"ref": "GamePlay"},
         "player": {"ref": "Player"}, "pause": {"ref": "Pause"}, "panel": {"ref": "Panel"},
         "canvas2": {"ref": "Controls"}, )" +
                       kSixGuns + "}]}");
    EXPECT_TRUE(playing());
    EXPECT_TRUE(active("Pause"));
    EXPECT_EQ(riflesOn(), 0);
    runFor(1.05f);
    EXPECT_EQ(riflesOn(), 6);  // mission 3's call runs although its manager's object is inactive by now
    EXPECT_TRUE(active("Controls"));
    // Only mission 3's manager is expected to be inactive by now; the other three must still be
    // active.
    EXPECT_EQ(active("Manager"), std::string(manager) != "StartManagerLevelthree");
  }
}

TEST_F(StartManagerTest, WithTheGateSetTheBriefingIsTypedAndPlayShowsWhenItIsComplete) {
  // The flag is set before the load, and the load's last argument keeps the statics; otherwise the
  // reset would wipe it before the manager's first frame.
  StartManagerLevelSix::help = true;
  load("Level6",
       kStage + R"(,
    {"name": "Manager", "components": [{"type": "StartManagerLevelSix", "gamePlay": {"ref": "GamePlay"},
       "player": {"ref": "Player"}, "pause": {"ref": "Pause"}, "panel": {"ref": "Panel"}, "playBtn": {"ref": "Play"},
       "AllText": {"ref": "Canvas/Briefing"}, "message": "GO", "letterPause": 0.5, "canvas2": {"ref": "Controls"},
       )" + kSixGuns +
           "}]}",
       1, true);
  // The manager has used up the flag in its first frame, so a later start is not gated by it.
  EXPECT_FALSE(StartManagerLevelSix::help);
  EXPECT_FALSE(playing());
  runFor(0.1f);
  EXPECT_TRUE(active("Panel"));
  // At 0.5 s a letter, "G" is there after 0.6 s and "GO" after 1.1 s; Play comes with the last
  // letter.
  runFor(0.5f);
  EXPECT_EQ(component<Text>("Canvas/Briefing").text, "G");
  EXPECT_FALSE(active("Play"));
  runFor(0.5f);
  EXPECT_EQ(component<Text>("Canvas/Briefing").text, "GO");
  EXPECT_TRUE(active("Play"));
  runFor(10);
  EXPECT_FALSE(playing());  // only the Play button starts it
  component<StartManagerLevelSix>("Manager").GamePlayActive();
  EXPECT_TRUE(playing());
  EXPECT_FALSE(active("Panel"));
}

// The stray "x" makes the text end as "xGO", which never equals the message "GO". Both letters are
// typed long before 6.4 s, so the wait for Play is not the typing; it appears by 6.6 s.
TEST_F(StartManagerTest, ABriefingThatDoesNotStartEmptyShowsPlayOnlyAfterSixAndAHalfSeconds) {
  StartManagerLevelSix::help = true;
  load("Level6", kStage + R"(,
    {"name": "Manager", "components": [{"type": "StartManagerLevelSix", "playBtn": {"ref": "Play"},
       "AllText": {"ref": "Canvas/Briefing"}, "message": "GO", "letterPause": 0.1}]})",
       1, true);
  // Written after the load's first frame but before the first letter, so the typing is added
  // behind it.
  component<Text>("Canvas/Briefing").text = "x";
  runFor(6.4f);
  EXPECT_EQ(component<Text>("Canvas/Briefing").text, "xGO");
  EXPECT_FALSE(active("Play"));
  runFor(0.2f);
  EXPECT_TRUE(active("Play"));
}

TEST_F(StartManagerTest, MissionThreesBackKeyLeavesOnlyDuringTheBriefing) {
  StartManagerLevelthree::help = true;
  // Statics are kept here too, so the briefing flag set above survives the load.
  load("Level3", kStage + R"(, {"name": "Environment"},
    {"name": "Manager", "components": [{"type": "StartManagerLevelthree", "playBtn": {"ref": "Play"},
       "AllText": {"ref": "Canvas/Briefing"}, "message": "GO"}]})",
       1, true);
  Input::current()->injectKey("escape", true);
  step();
  // After one frame the menu's load may be queued or already done, and either is accepted. The
  // environment must be gone in both cases.
  EXPECT_TRUE(world->sceneLoadPending() || world->activeSceneName() == "Menu");
  EXPECT_EQ(object("Environment"), nullptr);
}

}  // namespace
}  // namespace sniper::test
