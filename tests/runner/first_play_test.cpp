// What a new player meets in the shipped levels, headless on the program's own platform and stepped frame by frame:
// a fresh install is heard (the loopback mix, not a flag), the briefing waits behind the load ad, the failed panel
// says why the level was lost, and a mission run's HUD names the mission.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/ads/ad_facade.hpp"
#include "game/hud/typing_text.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/gun.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/automation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/key_value_store.hpp"
#include "platform/gui/text.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

class FirstPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { Registry::get().resetStatics(); }
  void TearDown() override {
    level.close();
    Registry::get().resetStatics();
  }

  // Opens `scene` in a new world whose saved settings `before` sets.
  void open(const std::string& scene, const std::function<void(World&)>& before = {}) {
    level.close();
    std::ostringstream err;
    level.hearSound = true;  // the street is heard in the mix, not read from a flag
    ASSERT_TRUE(level.open(scene, err, before)) << err.str();
    world = level.world.get();
  }
  // Runs until `seconds` of real time have passed since the start.
  void runTo(double seconds) {
    while (world->time().realtimeSinceStartup + 1e-6 < seconds) world->step(kFrame);
  }
  // The loudness of the next quarter second of the mix: its root mean square over both channels.
  float loudness() {
    AudioDevice& device = AudioSystem::of(*world)->device();
    const std::vector<float> mix = device.render(device.sampleRate() / 4);
    double sum = 0;
    for (float s : mix) sum += static_cast<double>(s) * s;
    return mix.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
  }
  // Campaign level 1 (with what the player `chosen` saved) with the rifles up, one shot at the hydrant (no one is
  // hurt); the street's loudness before the shot and three seconds after it, once the shot itself has died away.
  std::pair<float, float> streetAroundAShot(const std::function<void(KeyValueStore&)>& chosen = {}) {
    open("Level2", [&](World& w) {
      w.prefs().setInt(saved::kNewLevels, 1);
      if (chosen) chosen(w.prefs());
    });
    runTo(15);
    const float before = loudness();
    GameObject* hydrant = world->find("Hydrant_1");
    EXPECT_NE(hydrant, nullptr);
    if (!hydrant) return {before, 0};
    EXPECT_TRUE(Automation::get().aim(*world, *hydrant));
    runTo(15.5);
    const Gun* rifle = world->findWithTag("gun")->getComponent<Gun>();
    const int clip = rifle->Clip;
    callOn("Player", "FPSInputController", "ShootbtnClick");
    runTo(15.6);
    EXPECT_TRUE(rifle->Clip < clip || world->findWithTag("Bullet")) << "the shot was fired";
    runTo(18.6);
    EXPECT_FALSE(UserInterface::levelFailBool) << "the shot hurt no one";
    return {before, loudness()};
  }
  void callOn(const std::string& object, const std::string& component, const std::string& op) {
    GameObject* o = world->find(object);
    ASSERT_NE(o, nullptr) << object;
    for (const auto& c : o->components()) {
      if (c->alive() && c->typeInfo() && c->typeInfo()->name == component) {
        Registry::get().call(*c, op);
        return;
      }
    }
    FAIL() << object << " has no " << component;
  }
  std::string text(const std::string& path) {
    const Transform* t = part(path);
    const Text* label = t ? t->gameObject().getComponent<Text>() : nullptr;
    return label ? label->text : "";
  }
  bool shown(const std::string& path) {
    const Transform* t = part(path);
    return t && t->gameObject().activeInHierarchy();
  }
  // An object, active or not, by its path from a root object's name.
  Transform* part(const std::string& path) {
    const auto slash = path.find('/');
    GameObject* root = world->find(path.substr(0, slash));
    Transform* t = root ? root->transform().find(path.substr(slash + 1)) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t;
  }

  HeadlessLevel level;
  World* world = nullptr;
};

// The first shot sets the street's background source to the music volume: on a fresh install (never saved) that is
// full, so the street goes on as loud as before; a player who saved the music at 0 gets the quiet they chose.
TEST_F(FirstPlayTest, AFreshInstallStillHearsTheStreetAfterTheFirstShot) {
  const auto [before, after] = streetAroundAShot();
  EXPECT_GT(before, 0.005f) << "the street is heard before the shot";
  EXPECT_GT(after, before * 0.6f) << "and after it";
  EXPECT_FALSE(world->prefs().hasKey(saved::kMusic));
}

TEST_F(FirstPlayTest, MusicSavedAtZeroQuietensTheStreetAtTheFirstShot) {
  const auto [before, after] = streetAroundAShot([](KeyValueStore& prefs) { prefs.setFloat(saved::kMusic, 0); });
  EXPECT_GT(before, 0.005f);
  EXPECT_LT(after, before * 0.4f);
}

// The load ad, as a window shows it, installed while it lives and up until the test closes it.
class LoadAd : public AdFacade {
 public:
  LoadAd() { AdFacade::install(this); }
  ~LoadAd() override { AdFacade::install(nullptr); }
  bool coversScreen() const override { return up; }
  bool up = true;
};

// A player who closes the load ad twenty seconds in still finds the briefing at its start: nothing typed or heard
// behind the ad, the street's opening not begun, and then the whole briefing, typed with its sound, for its time.
TEST_F(FirstPlayTest, ABriefingBehindTheLoadAdWaitsForThePlayer) {
  LoadAd ad;
  open("Level2", [](World& w) { w.prefs().setInt(saved::kNewLevels, 1); });
  runTo(20);
  const UserInterface* ui = UserInterface::instance.get();
  ASSERT_NE(ui, nullptr);
  GameObject* panel = ui->ObjPnl.get();
  ASSERT_NE(panel, nullptr);
  const TypingText* typing = panel->getComponent<TypingText>();
  const AudioSource* typewriter = panel->getComponent<AudioSource>();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_LT(world->time().time, 0.1) << "the level's clock waits";
  EXPECT_LE(typing->Complete_Text.size(), 1u);
  EXPECT_FALSE(typewriter->isPlaying());

  ad.up = false;
  runTo(20.5);
  EXPECT_TRUE(typewriter->isPlaying());
  runTo(22);  // a letter a frame
  EXPECT_EQ(typing->Complete_Text, TypingText::briefing(1));
  runTo(26.5);
  EXPECT_TRUE(panel->activeSelf()) << "up for its whole time after the ad";
  runTo(28);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(world->time().timeScale, 1);
}

// Frank shoots his hostage 21 s in when nobody stops him: the failed panel says so, not that he got away.
TEST_F(FirstPlayTest, TheHostagesDeathIsToldAsSuch) {
  open("Level2", [](World& w) { w.prefs().setInt(saved::kNewLevels, 1); });
  runTo(34);
  ASSERT_TRUE(UserInterface::levelFailBool);
  const std::string reasons = "User Interface/Overlay/Level Failed/Window/Reasons/";
  EXPECT_TRUE(shown(reasons + "Hostage Killed"));
  EXPECT_EQ(text(reasons + "Hostage Killed/Headline"), "THE HOSTAGE WAS KILLED");
  for (const char* other :
       {"Target Escaped", "Civilian Killed", "Health Empty", "Car Attacked", "Out Of Time", "Car Destroyed"}) {
    EXPECT_FALSE(shown(reasons + other)) << other;
  }
}

// Mission 1 plays the scene of campaign level 2: in a mission run its opening title and its HUD name the mission,
// in the campaign the level.
TEST_F(FirstPlayTest, AMissionRunIsNamedAsTheMissionAndACampaignRunAsTheLevel) {
  for (bool missionRun : {true, false}) {
    SCOPED_TRACE(missionRun ? "mission run" : "campaign run");
    UserInterface::missionRun = missionRun;
    open("Level1", [](World& w) { w.prefs().setInt(saved::kNewLevels, 2); });
    world->step(kFrame);
    callOn("User Interface", "UserInterface", "OkBtn");  // the HUD comes up with the briefing's end
    world->step(kFrame);
    EXPECT_EQ(text("User Interface/HUD/Gameplay/Level Badge/Text"), missionRun ? "MISSION 1" : "LEVEL 2");
    EXPECT_EQ(text("Start Manager/Fade Canvas/Title"),
              missionRun ? "MISSION 1  -  THE HARBOUR" : "LEVEL 2  -  THE HARBOUR");
  }
}

}  // namespace
}  // namespace sniper::test
