// Campaign level 20 with the shipped shopping-centre plaza, headless and stepped frame by frame: the sleeper kneels
// at his blinking bomb, the only one in the plaza the rifle may take; 12 s in he walks off, at 20 s the bomb goes off
// and takes its holdall with it, and the level is lost to it at 22 s; a win before then stands through the blast
// and pays as the last level of the campaign.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <sstream>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/tags.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/gui/text.hpp"
#include "platform/motion/path_mover.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Plaza {
  HeadlessLevel level;
  World* world = nullptr;
  GameObject* sleeper = nullptr;

  void open(std::ostringstream& err) {
    Registry::get().resetStatics();
    // A player who has just won level 19.
    ASSERT_TRUE(level.open("Level20", err, [](World& w) {
      w.prefs().setInt(saved::kNewLevels, 20);
      w.prefs().setInt(saved::kRedCircle, 19);
    })) << err.str();
    world = level.world.get();
    sleeper = world->find("Sleeper");
    ASSERT_NE(sleeper, nullptr);
    world->step(kFrame);
  }
  void runTo(double t) {
    while (world->time().time < t) world->step(kFrame);
  }
  bool shown(const std::string& path) const {
    GameObject* o = world->find(path);
    return o && o->activeInHierarchy();
  }
  ~Plaza() {
    level.close();
    Registry::get().resetStatics();
  }
};

TEST(Level20PlazaTest, TheSleeperPlantsHisBlinkingBombWalksOffAtTwelveAndItGoesOffAtTwenty) {
  Plaza p;
  std::ostringstream err;
  p.open(err);
  if (HasFatalFailure()) return;
  World& world = *p.world;

  // Through the briefing the picture slot shows his mark, the only picture up.
  const std::string icon = "User Interface/Overlay/Objective Panel/Window/Target Icon/";
  EXPECT_TRUE(p.shown(icon + "Scene Objective"));
  EXPECT_EQ(world.find(icon + "Scene Objective/Caption")->getComponent<Text>()->text, "TARGET\nGREY HOOD, BACKPACK");
  for (int i = 1; i <= 15; ++i) EXPECT_FALSE(p.shown(icon + "Objective " + std::to_string(i))) << i;

  // Every other head in the plaza is a civilian's: he is the one the rifle may take.
  int targets = 0;
  for (GameObject* head : world.findAllWithTag(tags::kHead)) {
    EXPECT_EQ(&head->transform().root().gameObject(), p.sleeper);
    ++targets;
  }
  EXPECT_EQ(targets, 1);

  const Vec3 kneeling = p.sleeper->transform().position();
  Animator* anim = p.sleeper->getComponent<Animator>();
  p.runTo(0.9);
  EXPECT_EQ(anim->currentState(), "plant the bomb");
  EXPECT_FALSE(p.shown("Bomb Site/Bomb/Lamp"));
  p.runTo(1.1);
  EXPECT_TRUE(p.shown("Bomb Site/Bomb/Lamp")) << "the lamp blinks";
  p.runTo(2.1);
  EXPECT_FALSE(p.shown("Bomb Site/Bomb/Lamp"));
  p.runTo(11.9);
  EXPECT_LT(glm::distance(p.sleeper->transform().position(), kneeling), 0.01f);
  p.runTo(12.1);
  EXPECT_TRUE(p.sleeper->getComponent<PathMover>()->isMoving());
  EXPECT_EQ(anim->currentState(), "walk");
  p.runTo(19.9);
  EXPECT_GT(glm::distance(p.sleeper->transform().position(), kneeling), 8.0f) << "walked well away from it";
  EXPECT_FALSE(p.shown("Bomb Site/Blast"));
  p.runTo(20.1);
  EXPECT_TRUE(p.shown("Bomb Site/Blast"));
  p.runTo(21);
  EXPECT_EQ(world.find("Bomb Site/Bomb"), nullptr) << "the blast took the holdall and its lamp";
  p.runTo(22.05);
  EXPECT_FALSE(UserInterface::levelFailBool);
  p.runTo(22.3);
  EXPECT_TRUE(UserInterface::levelFailBool);
  EXPECT_TRUE(p.shown("User Interface/Overlay/Level Failed/Window/Reasons/Bomb Went Off"));
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 20);
}

TEST(Level20PlazaTest, AWinBeforeTheBlastStandsThroughItAndEndsTheCampaignsLevels) {
  Plaza p;
  std::ostringstream err;
  p.open(err);
  if (HasFatalFailure()) return;
  World& world = *p.world;

  p.runTo(8);
  Gun::enemyDeathConform = true;  // the rifle's decisive shot, as it is fired
  p.sleeper->getComponent<Hit_Body>()->HeadShotFun();
  p.runTo(30);
  EXPECT_EQ(world.find("Bomb Site/Bomb"), nullptr) << "the bomb went off all the same";
  EXPECT_FALSE(UserInterface::levelFailBool);
  EXPECT_TRUE(UserInterface::levelCompBool);
  EXPECT_TRUE(p.shown("User Interface/Overlay/Level Complete"));
  EXPECT_FALSE(p.shown("User Interface/Overlay/Level Failed"));
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 21);
  EXPECT_EQ(world.prefs().getInt(saved::kRedCircle), 20);
  EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
}  // namespace sniper::test
