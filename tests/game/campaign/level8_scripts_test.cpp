// The scripts of the train platform ("Level8"): the runners' pose, the train door that fails the level three seconds
// after the first boss reaches it, and the police post that a walking marker sets off, each in game time at the
// briefing's slow motion and at full speed.
#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"
#include "game/campaign/level8_script.hpp"
#include "game/campaign/level8_scropt.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper::test {
namespace {

class Level8Test : public MissionTest {
 protected:
  void loadPlatform() {
    load("Level8", R"(
      {"name": "Agent", "tag": "Boss", "components": [{"type": "Animator"}], "children": [
         {"name": "Torso", "tag": "Enemy", "components": [{"type": "BoxCollider"}]},
         {"name": "Pistol Hand", "tag": "CubeAnim", "components": [{"type": "BoxCollider"}]}]},
      {"name": "Commuter 1", "tag": "Boss", "components": [{"type": "Animator"}]},
      {"name": "Commuter 2", "tag": "Boss", "components": [{"type": "Animator"}]},
      {"name": "Commuter 3", "tag": "Boss", "components": [{"type": "Animator"}]},
      {"name": "Officer 1", "components": [{"type": "Animator"}]},
      {"name": "Officer 2", "components": [{"type": "Animator"}]},
      {"name": "Passer-by", "tag": "Civilian", "children": [
         {"name": "Bag", "tag": "Boss", "components": [{"type": "BoxCollider"}]}]},
      {"name": "Train Door", "components": [{"type": "level8script", "boosAnim1": {"ref": "Agent"},
         "boosAnim2": {"ref": "Commuter 1"}, "boosAnim3": {"ref": "Commuter 2"}, "boosAnim4": {"ref": "Commuter 3"}}]},
      {"name": "Police Post", "components": [{"type": "level8scropt", "EnemyAnim": {"ref": "Agent"},
         "Civilian1": {"ref": "Officer 1"}, "Civilian2": {"ref": "Officer 2"}}]})",
         6);
  }
  // Holds the time scale where a case puts it (the briefing gives it back at 1.5 s of game time).
  void holdScale(float scale, float seconds) {
    const double until = now() + seconds - 1e-6;
    while (now() < until) {
      world->setTimeScale(scale);
      step();
    }
  }
  template <class T>
  void touch(const std::string& marker, const std::string& other) {
    auto* c = object(other)->getComponent<Collider>();
    ASSERT_NE(c, nullptr) << other;
    component<T>(marker).onTriggerEnter(*c);
  }
  float speed(const std::string& who) { return component<Animator>(who).getFloat("Speed"); }
};

constexpr float kScales[] = {1.0f, 0.22f};

TEST_F(Level8Test, AllFourRunAfterATenthOfASecondOfGameTime) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    loadPlatform();
    holdScale(scale, 0.08f - static_cast<float>(now()));
    EXPECT_NE(speed("Agent"), 2.9f);
    holdScale(scale, 0.04f);
    for (const char* who : {"Agent", "Commuter 1", "Commuter 2", "Commuter 3"})
      EXPECT_FLOAT_EQ(speed(who), 2.9f) << who;
  }
}

TEST_F(Level8Test, TheFirstBossAtTheDoorFailsTheLevelThreeSecondsLaterOnce) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    loadPlatform();
    touch<level8script>("Train Door", "Passer-by/Bag");  // tagged "Boss" itself, but its root is not
    touch<level8script>("Train Door", "Agent/Torso");
    touch<level8script>("Train Door", "Agent/Pistol Hand");
    EXPECT_EQ(logged("Here Enter : Boss"), 1);
    EXPECT_TRUE(level8script::touchbody);
    holdScale(scale, 2.95f);
    EXPECT_FALSE(UserInterface::levelFailBool);
    holdScale(scale, 0.1f);
    EXPECT_TRUE(failShown());
    EXPECT_EQ(UserInterface::instance->failCause(), FailCause::TargetEscaped);
  }
}

TEST_F(Level8Test, TheDoorTakesNoSecondBossInTheSameLevelAndIsOpenAgainInTheNext) {
  loadPlatform();
  level8script::touchbody = true;  // another marker of the class was reached first
  touch<level8script>("Train Door", "Agent/Torso");
  EXPECT_EQ(logged("Here Enter : Boss"), 0);
  loadPlatform();
  EXPECT_FALSE(level8script::touchbody);
}

TEST_F(Level8Test, EachMarkerTouchAtThePolicePostRunsItsOwnShootoutAndTheFailureShowsOnce) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    loadPlatform();
    holdScale(scale, 0.2f);
    touch<level8scropt>("Police Post", "Agent/Torso");  // not a walking marker
    EXPECT_NE(speed("Agent"), 2.2f);
    touch<level8scropt>("Police Post", "Agent/Pistol Hand");
    EXPECT_FLOAT_EQ(speed("Agent"), 2.2f);
    holdScale(scale, 0.45f);
    EXPECT_NE(speed("Officer 1"), 3.2f);
    holdScale(scale, 0.1f);
    EXPECT_FLOAT_EQ(speed("Officer 1"), 3.2f);
    EXPECT_NE(speed("Officer 2"), 3.2f);
    holdScale(scale, 0.5f);
    EXPECT_FLOAT_EQ(speed("Officer 2"), 3.2f);
    // A second touch 1.05 s after the first.
    component<Animator>("Officer 1").setFloat("Speed", 0);
    touch<level8scropt>("Police Post", "Agent/Pistol Hand");
    holdScale(scale, 0.9f);
    EXPECT_FALSE(UserInterface::levelFailBool);
    holdScale(scale, 0.1f);
    EXPECT_TRUE(failShown());  // two seconds after the first touch
    EXPECT_EQ(UserInterface::instance->failCause(), FailCause::CivilianKilled);
    EXPECT_FLOAT_EQ(speed("Officer 1"), 3.2f);  // the second shootout posed him again
    holdScale(scale, 1.2f);                     // past the second shootout's own failure request, which the HUD ignores
    EXPECT_TRUE(failShown());
  }
}

}  // namespace
}  // namespace sniper::test
