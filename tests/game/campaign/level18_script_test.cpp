// The sports ground's script: the two mafia leaders come out at 15 s and 17 s of game time (stretched by the slowed
// briefing), and neither is there a frame before.
#include "game/campaign/level18_script.hpp"

#include <gtest/gtest.h>

#include "../missions/mission_fixture.hpp"

namespace sniper::test {
namespace {

const std::string kStage = R"(
  {"name": "Leader One", "active": false}, {"name": "Leader Two", "active": false},
  {"name": "Script", "components": [
     {"type": "Level18script", "EnemyOne": {"ref": "Leader One"}, "EnemyTwo": {"ref": "Leader Two"}}]})";

class Level18ScriptTest : public MissionTest {};

TEST_F(Level18ScriptTest, TheLeadersComeOutAtFifteenAndSeventeenSecondsOfGameTime) {
  for (float scale : {1.0f, 0.22f}) {
    SCOPED_TRACE(scale);
    load("Level18", kStage, 18);
    // Held at `scale` for good: the briefing's own end, which would set time back to 1, is called off.
    component<UserInterface>("User Interface").cancelInvoke("OkBtn");
    world->setTimeScale(scale);
    const float frame = kFrame * scale;
    runFor(15 - now() - frame);
    EXPECT_FALSE(active("Leader One"));
    EXPECT_FALSE(active("Leader Two"));
    runFor(2 * frame);
    EXPECT_TRUE(active("Leader One"));
    runFor(17 - now() - frame);
    EXPECT_FALSE(active("Leader Two"));
    runFor(2 * frame);
    EXPECT_TRUE(active("Leader Two"));
  }
}

}  // namespace
}  // namespace sniper::test
