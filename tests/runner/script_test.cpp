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
7 gamepad connect
7 gamepad righttrigger 0.8
)");
  // Fatal on purpose: the checks below index up to 9 and would read past the end of a shorter
  // list.
  ASSERT_EQ(cmds.size(), 10u);
  EXPECT_EQ(cmds[9].args, (std::vector<std::string>{"righttrigger", "0.8"}));
  EXPECT_EQ(cmds[0].name, "touch");
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_EQ(cmds[1].name, "key");  // equal times keep file order
  EXPECT_EQ(cmds[2].name, "load");
  EXPECT_EQ(cmds[3].args, (std::vector<std::string>{"NewLevels", "1"}));
  // The quotes hold the two words together as one argument and are not part of it.
  EXPECT_EQ(cmds[6].args[0], "Frank Boss");
}

TEST(ScriptTest, BadLinesStopWithTheirLineNumber) {
  struct Case {
    const char* text;
    // Only a part of the message has to match, so a case can leave out the file and line prefix
    // and pin just the wording that matters.
    const char* expected;
  } cases[] = {
      {"1 fly away", "s.txt:1: unknown command 'fly'"},
      {"\nsoon key escape down", "s.txt:2: 'soon' is not a time"},
      {"-1 key escape down", "s.txt:1: '-1' is not a time"},
      {"1 key escape sideways", "key state must be down or up"},
      {"1 touch 0 hover 1 2", "unknown touch phase 'hover'"},
      {"1 touch 0 began 1", "touch takes"},
      {"1 touch x began 1 2", "touch id must be"},
      {"1 gamepad wiggle", "gamepad takes connect or disconnect"},
      {"1 gamepad stickx 1", "unknown gamepad axis 'stickx'"},
      {"1 gamepad rightx far", "'far' is not a number"},
      {"1 gamepad", "gamepad takes"},
      {"1 set-int NewLevels 1.5", "is not a 32-bit whole number"},
      {"1 set-int NewLevels 99999999999", "is not a 32-bit whole number"},
      {"1 set-float sound loud", "is not a number"},
      {"1 autoplay maybe", "autoplay takes on or off"},
      {"1 call Player NoSuchComponent Shoot", "unknown component 'NoSuchComponent'"},
      {"1 aim \"unterminated", "unterminated quote"},
      {"1 screenshot shot.jpg", "needs a .png"},
      {"1", "a command is missing"},
      // Values that would have been taken here and failed when their time came.
      {"1 set-float a 1e39", "'1e39' is not a number a 32-bit float can hold"},
      {"1 set-float a inf", "is not a number"},
      {"1 touch 0 began 1e39 10", "touch position must be two numbers of pixels within +-1000000"},
      {"1 touch 0 began 10 -2e6", "touch position must be"},
      {"1 touch 99999999999 began 1 2", "touch id must be"},
      {"1 load \"\"", "load needs a name"},
      {"1 press \"\"", "press needs a name"},
      {"1 load 99999999999999999999", "no scene at build index 99999999999999999999"},
      {"1 load 23", "no scene at build index 23 (0..22)"},
      {"1 key warp down", "unknown key 'warp'"},
      {"1 gamepad leftx 1.5", "gamepad leftx takes a value from -1 to 1"},
      {"1 gamepad righty -1.01", "gamepad righty takes a value from -1 to 1"},
      {"1 gamepad lefttrigger -0.5", "gamepad lefttrigger takes a value from 0 to 1"},
      {"1 gamepad righttrigger 2", "gamepad righttrigger takes a value from 0 to 1"},
      // Names end up in saved keys, the dump and recordings: UTF-8 text only.
      {"1 set-int \xff\xfe 1", "s.txt:1: the line is not UTF-8 text"},
      {"1 aim \"\xc3\"", "the line is not UTF-8 text"},
      {"1 aim \xc0\xaf", "the line is not UTF-8 text"},          // an overlong '/'
      {"1 aim \xed\xa0\x80", "the line is not UTF-8 text"},      // a surrogate
      {"1 aim \xf4\x90\x80\x80", "the line is not UTF-8 text"},  // past U+10FFFF
  };
  // Failures in this loop are non-fatal, so one run reports each case that went wrong. An
  // exception of another type is not caught here and ends the test as a failure.
  for (const auto& c : cases) {
    try {
      parseScript("s.txt", c.text);
      // Reached only when parseScript returned without throwing, which means the bad line was
      // taken.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// The accepting side of the limits above: negative and exponent touch positions, the stick ends -1
// and 1, a trigger at 0, a quoted key name with a space, and UTF-8 characters of two, three and
// four bytes.
TEST(ScriptTest, NumbersInRangeAreTakenAsTheirType) {
  const auto cmds = parseScript("s.txt",
                                "0 set-float tiny 1e-50\n0 touch 0 began -5 1e5\n0 load 21\n0 key \"left shift\" up\n"
                                "0 gamepad leftx -1\n0 gamepad righty 1\n0 gamepad lefttrigger 0\n"
                                "0 aim \"Zo\xc3\xab \xe2\x9c\x93 \xf0\x9d\x84\x9e\"\n");
  ASSERT_EQ(cmds.size(), 8u);
  // Starts at 1 so that the zero expected below can only come from scriptFloat writing it.
  float f = 1;
  EXPECT_TRUE(scriptFloat("1e-50", f));
  EXPECT_EQ(f, 0.0f) << "too small for a float: as close to zero as it gets";
  // The largest finite float is about 3.4028e38, so 3.4e38 fits with either sign and 3.5e38 does
  // not.
  EXPECT_TRUE(scriptFloat("-3.4e38", f));
  EXPECT_FALSE(scriptFloat("3.5e38", f));
}

}  // namespace
}  // namespace sniper
