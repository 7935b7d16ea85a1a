// The typed briefing: one letter a frame from the stored campaign level's text, nothing outside the table.
#include "game/hud/typing_text.hpp"

#include <gtest/gtest.h>

#include "game/state/saved_keys.hpp"
#include "platform/gui/text.hpp"

namespace sniper {
namespace {

class TypingTextTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the statics are reset while the
  // world still exists.
  ~TypingTextTest() override { Registry::get().resetStatics(); }
  TypingText& make(int level) {
    world.prefs().setInt(saved::kNewLevels, level);
    auto& label = world.createObject("Label").addComponent<Text>();
    // The label starts switched off, so the tests can tell whether the typing switched it on.
    label.setEnabled(false);
    auto& typing = world.createObject("Panel").addComponent<TypingText>();
    typing.DlgBar_Text = &label;
    return typing;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  World world;
};

TEST_F(TypingTextTest, TypesTheLevelsBriefingALetterAFrame) {
  auto& typing = make(1);
  run(1);  // starts: the first letters appear at once
  // The opening count is measured rather than assumed, and the next six frames must add exactly
  // six letters to it. The whole text has 67 characters, so the later 100 frames also show that
  // nothing is appended past its end.
  const size_t first = typing.Complete_Text.size();
  EXPECT_GE(first, 1u);
  run(6);  // then one a frame
  EXPECT_EQ(typing.Complete_Text.size(), first + 6);
  EXPECT_EQ(typing.Complete_Text, std::string(TypingText::briefing(1).substr(0, first + 6)));
  EXPECT_TRUE(typing.DlgBar_Text->enabled());
  run(100);
  EXPECT_EQ(typing.DlgBar_Text->text, " FRANK TOOK SOME INTELLIGENCE REPORTS TAKE HIM WHILE HE IS WALKING.");
  EXPECT_EQ(TypingText::briefing(19), TypingText::briefing(8));
  EXPECT_EQ(TypingText::briefing(12), "SOME PRISONERS ARE ASCAPED FROM PRISON. KILL THEM ALL.");
}

// Level 21 is one past the last campaign level, 20. The label staying off shows that the typing
// leaves it alone.
TEST_F(TypingTextTest, ALevelNumberOutsideTheTableShowsNothing) {
  auto& typing = make(21);
  run(10);
  EXPECT_EQ(typing.Complete_Text, "");
  EXPECT_FALSE(typing.DlgBar_Text->enabled());
}

}  // namespace
}  // namespace sniper
