// Parsing the automation script: every command form, and the line of the first bad command.
#include "runner/script.hpp"

#include <gtest/gtest.h>

namespace sniper {
namespace {

TEST(ScriptTest, ParsesCommandsQuotesAndCommentsSortedByTime) {
  const auto cmds = parseScript("s.txt", R"(# a comment
2.0 set-int NewLevels 1
0.5 touch 0 began 100 200   # trailing comment
1 key escape down
1 load Level2
3 set-float sound 0.5
4 autoplay on
5 aim "Frank Boss"
6 screenshot out.png
)");
  ASSERT_EQ(cmds.size(), 8u);
  EXPECT_EQ(cmds[0].name, "touch");
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_EQ(cmds[1].name, "key");  // equal times keep file order
  EXPECT_EQ(cmds[2].name, "load");
  EXPECT_EQ(cmds[3].args, (std::vector<std::string>{"NewLevels", "1"}));
  EXPECT_EQ(cmds[6].args[0], "Frank Boss");
}

TEST(ScriptTest, BadLinesStopWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1 fly away", "s.txt:1: unknown command 'fly'"},
      {"\nsoon key escape down", "s.txt:2: 'soon' is not a time"},
      {"-1 key escape down", "s.txt:1: '-1' is not a time"},
      {"1 key escape sideways", "key state must be down or up"},
      {"1 touch 0 hover 1 2", "unknown touch phase 'hover'"},
      {"1 touch 0 began 1", "touch takes"},
      {"1 touch x began 1 2", "touch id must be"},
      {"1 set-int NewLevels 1.5", "is not a 32-bit whole number"},
      {"1 set-int NewLevels 99999999999", "is not a 32-bit whole number"},
      {"1 set-float sound loud", "is not a number"},
      {"1 autoplay maybe", "autoplay takes on or off"},
      {"1 call Player NoSuchComponent Shoot", "unknown component 'NoSuchComponent'"},
      {"1 aim \"unterminated", "unterminated quote"},
      {"1 screenshot shot.jpg", "needs a .png"},
      {"1", "a command is missing"},
  };
  for (const auto& c : cases) {
    try {
      parseScript("s.txt", c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace sniper
