// The HUD's read-outs on the shipped prefab: cash, score, health bar, the level badge, the reward rows.
#include <gtest/gtest.h>

#include "game/hud/hud_value_text.hpp"
#include "level_fixture.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/text.hpp"

namespace sniper::test {
namespace {

// The number replaces the first {} and later ones stay as text, while a pattern without {} comes
// back unchanged. The minus sign belongs to the number, so a literal + before it gives "+-3".
TEST(HudValueTextTest, FormatsTheFirstPlaceholder) {
  EXPECT_EQ(HudValueText::formatted("$ {}", 750), "$ 750");
  EXPECT_EQ(HudValueText::formatted("+{} / {}", -3), "+-3 / {}");
  EXPECT_EQ(HudValueText::formatted("COINS", 9), "COINS");
}

class HudTest : public LevelTest {
 protected:
  // The path is resolved through part(), which finds inactive objects too, so labels on hidden
  // panels can be read.
  const std::string& text(const std::string& path) const { return part(path).getComponent<Text>()->text; }
};

TEST_F(HudTest, TheReadOutsFollowTheLevel) {
  world->prefs().setInt(saved::kTotalCash, 750);
  play(3);
  EXPECT_EQ(text("HUD/Gameplay/Cash/Text"), "$ 750");
  EXPECT_EQ(text("HUD/Gameplay/Level Badge/Text"), "LEVEL 3");
  EXPECT_EQ(text("HUD/Gameplay/Score/Text"), "0");

  // One kill meets level 3's target and the reward comes four seconds later; the extra frame lets
  // the labels pick up the paid values. Cash goes from 750 to 750 + 1000 = 1750.
  ui().scorefun();
  runFor(4.0f);
  step();
  // Completion has moved the campaign on to level 4; the badge keeps the level that was played.
  EXPECT_EQ(pref(saved::kNewLevels), 4);
  EXPECT_EQ(text("HUD/Gameplay/Level Badge/Text"), "LEVEL 3");
  EXPECT_EQ(text("HUD/Gameplay/Score/Text"), "1000");
  EXPECT_EQ(text("HUD/Gameplay/Cash/Text"), "$ 1750");
  EXPECT_EQ(text("Overlay/Level Complete/Window/Cash/Amount"), "+1000");
  EXPECT_EQ(text("Overlay/Level Complete/Window/Total"), "TOTAL CASH  $ 1750");
}

// Health 40 of 100 fills 0.4 in the normal colour and 30 already changes it. A value below zero
// reads as an empty bar and "0".
TEST_F(HudTest, TheHealthBarDrainsAndWarnsWhenLow) {
  play(1);
  const Image& fill = *part("HUD/Gameplay/Health/Fill").getComponent<Image>();
  const Color healthy = fill.color;
  UserInterface::healthOfPlayer = 40;
  step();
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.4f);
  EXPECT_EQ(fill.color, healthy);
  EXPECT_EQ(text("HUD/Gameplay/Health/Value"), "40");
  UserInterface::healthOfPlayer = 30;
  step();
  EXPECT_FALSE(fill.color == healthy);
  UserInterface::healthOfPlayer = -20;
  step();
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
  EXPECT_EQ(text("HUD/Gameplay/Health/Value"), "0");
}

}  // namespace
}  // namespace sniper::test
