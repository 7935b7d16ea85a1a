// The firing range is reached from the campaign menu and left for it again: its FIRING RANGE button opens it, and
// in the range both the MENU button and the back key go back, played through the real program with a script.
#include <gtest/gtest.h>

#include "headless_scene_run.hpp"

namespace sniper {
namespace {

class RangeFromMenuTest : public HeadlessSceneRun {
 protected:
  RangeFromMenuTest() : HeadlessSceneRun("sniper-range-from-menu") {}
};

TEST_F(RangeFromMenuTest, TheMenusButtonOpensTheRangeAndItsMenuButtonAndTheBackKeyLeaveIt) {
  const std::string in = "1 press \"Menu/Main Menu/Range Button\"\n";
  nlohmann::json dump = runScene("Menu", in, 3, {});
  EXPECT_EQ(dump["scene"], "Range");

  struct Way {
    const char* name;
    const char* script;
  } ways[] = {
      {"MENU button", "3 press \"Range UI/Menu Button\"\n"},
      {"back key", "3 absent \"Menu/Main Menu\"\n3 key escape down\n3.1 key escape up\n"},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    dump = runScene("Menu", in + w.script, 5, {});
    EXPECT_EQ(dump["scene"], "Menu");
    EXPECT_EQ(dump["timeScale"], 1);
  }
}

}  // namespace
}  // namespace sniper
