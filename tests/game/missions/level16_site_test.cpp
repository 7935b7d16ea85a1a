// Campaign level 16's building site with the shipped content, headless and stepped frame by frame: nobody stops
// Mick, so he walks in at the gate, stands at the site office's door while his case passes to the foreman, walks
// back out to the waiting car and, reaching its door, is gone with the level lost a second later. All of his walk is
// far enough from the roof for a decisive shot's bullet camera to end on time, and none of the site's people sets the
// car's marker off.
#include <gtest/gtest.h>

#include <sstream>

#include "game/hud/user_interface.hpp"
#include "platform/core/engine.hpp"
#include "program_run.hpp"

namespace sniper::test {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kMickCase = "Mick/Hips/Spine/LeftArm/LeftForearm/LeftHand/Briefcase";
constexpr const char* kForemanCase = "Site Foreman/Hips/Spine/RightArm/RightForearm/RightHand/Briefcase";

bool shows(World& world, const char* path) {
  GameObject* o = world.find(path);
  return o && o->transform().lossyScale().x > 0.5f;
}

TEST(Level16SiteTest, MickHandsOverHisCaseAtTheOfficeThenReachesTheCarFarFromTheRoofAndTheLevelIsLost) {
  Registry::get().resetStatics();
  HeadlessLevel level;
  std::ostringstream err;
  ASSERT_TRUE(level.openAsLevel("Level16", 16, err)) << err.str();
  World& world = *level.world;
  GameObject* mick = world.find("Mick");
  GameObject* foreman = world.find("Site Foreman");
  GameObject* roof = world.find("Player Spawn");
  GameObject* door = world.find("Car Door Marker");
  ASSERT_TRUE(mick && foreman && roof && door);
  ASSERT_TRUE(world.find(kMickCase) && world.find(kForemanCase));
  const Vec3 eye = roof->transform().position();
  const Vec3 doorAt = door->transform().position();
  const Vec3 foremanAt = foreman->transform().position();

  world.step(kFrame);
  EXPECT_TRUE(shows(world, kMickCase));
  EXPECT_FALSE(shows(world, kForemanCase));
  float nearest = 1e9f;
  float stoodFrom = -1, stoodUntil = -1, handedAt = -1, foremanOffAt = -1;
  bool micksCaseGone = false;
  Vec3 last = mick->transform().position();
  while (!UserInterface::levelFailBool && world.time().time < 70) {
    const Vec3 at = mick->transform().position();
    nearest = std::min(nearest, glm::distance(eye, at));
    const float t = static_cast<float>(world.time().time);
    if (glm::distance(at, last) < 1e-4f && glm::distance(at, foremanAt) < 1.5f) {
      if (stoodFrom < 0) stoodFrom = t;
      stoodUntil = t;
    }
    if (handedAt < 0 && shows(world, kForemanCase)) handedAt = t;
    if (handedAt >= 0 && !micksCaseGone && t > handedAt + 0.1f) {
      micksCaseGone = true;
      EXPECT_FALSE(shows(world, kMickCase)) << "one case, changing hands";
    }
    if (foremanOffAt < 0 && glm::distance(foreman->transform().position(), foremanAt) > 0.5f) foremanOffAt = t;
    last = at;
    world.step(kFrame);
  }
  ASSERT_TRUE(UserInterface::levelFailBool);
  EXPECT_EQ(UserInterface::instance->failCause(), FailCause::TargetEscaped);
  const float failedAt = static_cast<float>(world.time().time);
  EXPECT_GT(stoodFrom, 19) << "he walks in from the pavement first";
  EXPECT_LT(stoodFrom, 23);
  EXPECT_NEAR(stoodUntil - stoodFrom, 6, 0.2f);
  EXPECT_NEAR(handedAt - stoodFrom, 2, 0.2f);
  EXPECT_GT(foremanOffAt, stoodUntil) << "the foreman waits until Mick has turned away";
  EXPECT_GT(failedAt, 47) << "the briefing's 1.5 s and some 45 s of play";
  EXPECT_LT(failedAt, 52);
  EXPECT_LT(glm::distance(Vec3(last.x, doorAt.y, last.z), doorAt), 1.5f) << "he was at the car's door";
  EXPECT_GT(nearest, 90) << "a decisive shot anywhere on his walk rides a bullet camera that ends on time";
  level.close();
  Registry::get().resetStatics();
}

}  // namespace
}  // namespace sniper::test
