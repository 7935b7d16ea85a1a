// The campaign menu: the first start's level number, the level buttons, the locks from the saved progress.
#include <gtest/gtest.h>

#include "game/hud/user_interface.hpp"
#include "game/menus/levelslect.hpp"
#include "game/menus/menu_manager.hpp"
#include "game/menus/unlocking.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/button.hpp"

namespace sniper {
namespace {

// Each test builds a small menu by hand in its own World, steps it at 60 frames a second and
// checks the saved numbers, the active panels and the console lines. Progress the menu should find
// is put into world.prefs() before the first step. Flags such as UserInterface::check are static
// and outlive the World, so the destructor resets them through Registry; otherwise one test would
// change the start of the next.
class MenuTest : public ::testing::Test {
 protected:
  ~MenuTest() override { Registry::get().resetStatics(); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  World world;
};

TEST_F(MenuTest, FirstStartWritesLevelOneAndLevelButtonsStartTheirLevel) {
  auto& main = world.createObject("Main");
  auto& select = world.createObject("Select");
  select.setActive(false);
  auto& loading = world.createObject("Loading");
  loading.setActive(false);
  auto& menu = world.createObject("Menu").addComponent<Menu_Manager>();
  menu.MainMenu = &main;
  menu.LevelSelection = &select;
  menu.LoadingScreen = &loading;
  run(1);
  // The store was empty until now, so this 1 was written within the single frame stepped above.
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 1);
  menu.OnPlayclick();
  EXPECT_TRUE(select.activeSelf());
  EXPECT_FALSE(main.activeSelf());
  // The handlers are called by name through Registry, so they must stay registered under exactly
  // these spellings.
  Registry::get().call(menu, "level12");
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 12);
  // The texts are compared exactly, and they differ: no space before 12 here, one before 3 below.
  EXPECT_EQ(world.consoleLines().back(), "player pref value is12");
  Registry::get().call(menu, "level3");
  EXPECT_EQ(world.consoleLines().back(), "player pref value is 3");
  EXPECT_TRUE(loading.activeSelf());
}

TEST_F(MenuTest, ComingBackFromALevelOpensTheLevelSelect) {
  world.prefs().setInt(saved::kNewLevels, 5);
  UserInterface::check = true;
  auto& main = world.createObject("Main");
  auto& select = world.createObject("Select");
  select.setActive(false);
  auto& menu = world.createObject("Menu").addComponent<Menu_Manager>();
  menu.MainMenu = &main;
  menu.LevelSelection = &select;
  run(1);
  // Saved progress is kept; the 1 is written only for a store without it.
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 5);
  EXPECT_TRUE(select.activeSelf());
  EXPECT_FALSE(main.activeSelf());
  // The flag works once: opening the level select clears it, so a later menu start is an ordinary
  // one.
  EXPECT_FALSE(UserInterface::check);
}

TEST_F(MenuTest, LocksFollowTheUnlockedLevels) {
  world.prefs().setInt(saved::kRedCircle, 1);
  auto& panel = world.createObject("Select");
  // The panel stays inactive until its lists are filled, so activation finds every entry in place.
  panel.setActive(false);
  auto& select = panel.addComponent<levelslect>();
  auto& marker = panel.addComponent<unlocking>();
  std::vector<Button*> buttons;
  std::vector<GameObject*> rings;
  for (int i = 0; i < 4; ++i) {
    auto& b = world.createObject("Level" + std::to_string(i + 1), &panel);
    buttons.push_back(&b.addComponent<Button>());
    rings.push_back(&world.createObject("Ring", &b));
    select.lvlss.emplace_back(&b);
    select.Rings.emplace_back(rings.back());
    marker.RedBox.emplace_back(&world.createObject("Red", &b));
  }
  select.Rings.pop_back();  // a shorter list: the last button is left as it is
  panel.setActive(true);
  run(1);
  // With 1 saved, indices 0 and 1 are playable and index 2 is locked with its ring shown.
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_TRUE(buttons[1]->interactable);
  EXPECT_FALSE(buttons[2]->interactable);
  EXPECT_TRUE(buttons[3]->interactable);
  EXPECT_FALSE(rings[0]->activeSelf());
  EXPECT_TRUE(rings[2]->activeSelf());
  // The saved number is used as a list index: 1 shows RedBox[1], the second button's marker.
  marker.Currentlvl();
  EXPECT_FALSE(marker.RedBox[0]->activeSelf());
  EXPECT_TRUE(marker.RedBox[1]->activeSelf());
}

}  // namespace
}  // namespace sniper
