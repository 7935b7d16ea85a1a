// The campaign menu: the first start's level number, the level buttons, the locks from the saved progress, the music
// toggle, the quit screen's ad, the back key, the older level screen's counters, the spinning wheels, the campaign-done
// notice, the end of the campaign (the campaign-complete panel) and the loading screen's percentage.
#include <gtest/gtest.h>

#include <limits>

#include "game/ads/ad_facade.hpp"
#include "game/hud/user_interface.hpp"
#include "game/menus/campaign_done.hpp"
#include "game/menus/level_selection.hpp"
#include "game/menus/levelslect.hpp"
#include "game/menus/loading_progress.hpp"
#include "game/menus/menu_manager.hpp"
#include "game/menus/menu_tyre.hpp"
#include "game/menus/unlocking.hpp"
#include "game/state/level_table.hpp"
#include "game/state/loading_new.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/gui/button.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"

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
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 1);
  menu.OnPlayclick();
  EXPECT_TRUE(select.activeSelf());
  EXPECT_FALSE(main.activeSelf());
  UserInterface::missionRun = true;  // the last level played was a mission
  Registry::get().call(menu, "level12");
  EXPECT_FALSE(UserInterface::missionRun);
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 12);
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

// The menu's panels as the shipped Menu scene wires them, the campaign-complete panel and the loading screen included.
struct MenuPanels {
  explicit MenuPanels(World& w)
      : main(w.createObject("Main")),
        select(w.createObject("Select")),
        done(w.createObject("Campaign Complete")),
        loading(w.createObject("Loading")),
        menu(w.createObject("Menu").addComponent<Menu_Manager>()) {
    for (GameObject* p : {&select, &done, &loading}) p->setActive(false);
    menu.MainMenu = &main;
    menu.LevelSelection = &select;
    menu.CampaignComplete = &done;
    menu.LoadingScreen = &loading;
    OpBinding back;
    back.target = &menu.gameObject();
    back.component = "Menu_Manager";
    back.op = "NothingToLoad";
    loading.addComponent<LoadingNew>().nothingToLoad = {back};
  }
  // The one panel showing, by name.
  std::string showing() const {
    std::string out;
    for (const GameObject* p : {&main, &select, &done, &loading}) {
      if (p->activeSelf()) out += (out.empty() ? "" : " + ") + p->name();
    }
    return out;
  }
  GameObject &main, &select, &done, &loading;
  Menu_Manager& menu;
};

// Once level 20 is won ("NewLevels" 21, "RedCircle" 20) PLAY, the way back from the complete panel's next button and
// a loading screen with nothing to load all open the campaign-complete panel; a stored level past 20 from a
// hand-edited store is read as 21 once every level is won, and as nothing special before. No path writes the store.
TEST_F(MenuTest, PastTheLastLevelPlayNextAndLoadingOpenTheCampaignCompletePanel) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int newLevels, redCircle;
    const char* opens;
  } cases[] = {
      {21, 20, "Campaign Complete"},
      {22, 20, "Campaign Complete"},
      {kMax, 20, "Campaign Complete"},
      {21, 25, "Campaign Complete"},
      {21, 19, "Select"},
      {20, 20, "Select"},
      {5, 20, "Select"},
      {20, 19, "Select"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.newLevels) + "/" + std::to_string(c.redCircle));
    for (const char* path : {"play", "next", "loading"}) {
      SCOPED_TRACE(path);
      World w;
      w.prefs().setInt(saved::kNewLevels, c.newLevels);
      w.prefs().setInt(saved::kRedCircle, c.redCircle);
      UserInterface::check = std::string(path) == "next";
      MenuPanels m(w);
      w.step(1.0f / 60);
      if (std::string(path) == "play") m.menu.OnPlayclick();
      if (std::string(path) == "loading") {
        m.menu.OnPlayclick();  // the level select or the campaign-complete panel, under the loading screen
        m.menu.startlevel();
        w.step(1.0f / 60);
      }
      const bool nothingToLoad = c.newLevels > 20;
      // A level to load keeps the loading screen up, over the level select, until it loads.
      EXPECT_EQ(m.showing(), std::string(path) == "loading" && !nothingToLoad ? "Select + Loading" : c.opens);
      EXPECT_EQ(w.prefs().getInt(saved::kNewLevels), c.newLevels);
      EXPECT_EQ(w.prefs().getInt(saved::kRedCircle), c.redCircle);
      Registry::get().resetStatics();
    }
  }
}

TEST_F(MenuTest, TheCampaignCompletePanelLeadsToTheLevelSelectOrBackToTheMainMenu) {
  world.prefs().setInt(saved::kNewLevels, 21);
  world.prefs().setInt(saved::kRedCircle, 20);
  MenuPanels m(world);
  run(1);
  m.menu.OnPlayclick();
  ASSERT_EQ(m.showing(), "Campaign Complete");
  m.menu.BackFromCampaignComplete();
  EXPECT_EQ(m.showing(), "Main");
  m.menu.OnPlayclick();
  m.menu.LevelsFromCampaignComplete();
  EXPECT_EQ(m.showing(), "Select");
  // Any level replayed stores a real level again: PLAY then goes straight to the level select.
  Registry::get().call(m.menu, "level7");
  EXPECT_EQ(world.prefs().getInt(saved::kNewLevels), 7);
  m.menu.BackfromLevelselection();
  m.loading.setActive(false);
  m.menu.OnPlayclick();
  EXPECT_EQ(m.showing(), "Select");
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

TEST_F(MenuTest, TheMusicToggleIsRememberedForTheNextVisit) {
  auto menuWith = [this](std::vector<GameObject*>& faces) -> Menu_Manager& {
    auto& menu = world.createObject("Menu").addComponent<Menu_Manager>();
    faces = {&world.createObject("Music On"), &world.createObject("Music Off")};
    menu.buttons = {faces[0], faces[1]};
    return menu;
  };
  std::vector<GameObject*> faces;
  Menu_Manager& menu = menuWith(faces);
  run(1);
  EXPECT_TRUE(faces[0]->activeSelf());  // a fresh install plays the music
  EXPECT_FALSE(faces[1]->activeSelf());
  menu.MusicOn();
  EXPECT_EQ(world.prefs().getInt(saved::kMenuMusicOff), 1);
  EXPECT_FALSE(faces[0]->activeSelf());
  EXPECT_TRUE(faces[1]->activeSelf());

  // The menu of a later visit (the same store) starts with the music off and shows so.
  std::vector<GameObject*> later;
  Menu_Manager& next = menuWith(later);
  run(1);
  EXPECT_FALSE(later[0]->activeSelf());
  EXPECT_TRUE(later[1]->activeSelf());
  next.MusicOff();
  EXPECT_EQ(world.prefs().getInt(saved::kMenuMusicOff), 0);
  EXPECT_TRUE(later[0]->activeSelf());
  EXPECT_FALSE(later[1]->activeSelf());
}

TEST_F(MenuTest, TheQuitScreenAsksForAnInterstitial) {
  struct Count : AdFacade {
    int interstitials = 0;
    void showInterstitial() override { ++interstitials; }
  } ads;
  AdFacade::install(&ads);
  auto& main = world.createObject("Main");
  auto& quit = world.createObject("Quit");
  quit.setActive(false);
  auto& menu = world.createObject("Menu").addComponent<Menu_Manager>();
  menu.MainMenu = &main;
  menu.Quit = &quit;
  run(1);
  menu.Quitt();
  EXPECT_TRUE(quit.activeSelf());
  EXPECT_FALSE(main.activeSelf());
  EXPECT_EQ(ads.interstitials, 1);
  AdFacade::install(nullptr);
}

TEST_F(MenuTest, TheBackKeyStepsBackFromEachPanelToTheMainMenu) {
  Input& input = world.addSystem(std::make_unique<Input>());
  auto& main = world.createObject("Main");
  auto& menu = world.createObject("Menu").addComponent<Menu_Manager>();
  menu.MainMenu = &main;
  GameObject* panels[] = {&world.createObject("Levels"), &world.createObject("Settings"), &world.createObject("Quit"),
                          &world.createObject("Campaign Complete")};
  menu.LevelSelection = panels[0];
  menu.Setting = panels[1];
  menu.Quit = panels[2];
  menu.CampaignComplete = panels[3];
  for (GameObject* p : panels) p->setActive(false);
  run(1);
  for (GameObject* p : panels) {
    p->setActive(true);
    main.setActive(false);
    input.injectKey("gamepad b", true);
    run(1);
    EXPECT_FALSE(p->activeSelf()) << p->name();
    EXPECT_TRUE(main.activeSelf()) << p->name();
    input.injectKey("gamepad b", false);
    run(1);
  }
  // On the main menu itself the key is left alone (it quits nothing by accident).
  input.injectKey("escape", true);
  run(1);
  EXPECT_TRUE(main.activeSelf());
  for (GameObject* p : panels) EXPECT_FALSE(p->activeSelf()) << p->name();
}

TEST_F(MenuTest, OlderLevelScreenInitialisesTheCountersOnceAndHidesLocksUpToLevel) {
  struct Case {
    bool firstRun;
    int level;
    int hiddenUpTo;  // locks 0..hiddenUpTo hidden
  } cases[] = {{true, 0, 1}, {false, 3, 3}, {false, 99, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    World w;
    if (!c.firstRun) {
      w.prefs().setInt(saved::kOnce, 1);
      w.prefs().setInt(saved::kLevel, c.level);
      w.prefs().setInt(saved::kCurrentLevel, c.level);
    }
    auto& screen = w.createObject("Old Levels").addComponent<levelSelection>();
    std::vector<GameObject*> locks;
    for (int i = 0; i < 5; ++i) {
      locks.push_back(&w.createObject("Lock"));
      screen.locks.emplace_back(locks.back());
    }
    w.step(1.0f / 60);
    const int level = c.firstRun ? 1 : c.level;
    EXPECT_EQ(w.prefs().getInt(saved::kOnce), 1);
    EXPECT_EQ(w.prefs().getInt(saved::kLevel), level);
    EXPECT_EQ(w.prefs().getInt(saved::kCurrentLevel), level);
    EXPECT_EQ(screen.lvl, level);
    EXPECT_TRUE(screen.islvlupdate);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(locks[static_cast<size_t>(i)]->activeSelf(), i > c.hiddenUpTo) << i;
    EXPECT_EQ(w.consoleLines().front(), "levelSelection is working" + std::to_string(c.firstRun ? 0 : c.level));
    EXPECT_EQ(w.consoleLines().back(), "");
  }
}

TEST_F(MenuTest, OlderLevelScreenPageButtons) {
  auto& screen = world.createObject("Old Levels").addComponent<levelSelection>();
  auto& first = world.createObject("Stage 1");
  auto& second = world.createObject("Stage 2");
  second.setActive(false);
  screen.levelStages = {&first, &second};
  screen.Counter(2);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  EXPECT_EQ(world.consoleLines().back(), "rightbutton");
  screen.Counter(3);  // changes nothing
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  EXPECT_EQ(world.consoleLines().back(), "rightbutton");
  screen.Counter(1);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(world.consoleLines().back(), "leftbutton");
}

TEST_F(MenuTest, TaggedWheelsTurnFourDegreesBackEachPhysicsStep) {
  auto& wheel = world.createObject("Wheel");
  wheel.setTag("Tyre");
  auto& tilted = world.createObject("Tilted Wheel");
  tilted.setTag("Tyre");
  tilted.transform().setLocalEulerAngles({0, 90, 0});
  auto& prop = world.createObject("Prop");
  world.createObject("Decoration").addComponent<MenuTyre>();
  const int steps = 5;
  for (int i = 0; i < steps; ++i) world.step(world.time().fixedDeltaTime);
  // About each wheel's own x axis: a wheel turned sideways spins about the world's z axis.
  EXPECT_NEAR(glm::angle(wheel.transform().rotation()), glm::radians(4.0f * steps), 1e-3f);
  const Vec3 axis = glm::axis(tilted.transform().rotation() * glm::inverse(quatFromEuler({0, 90, 0})));
  EXPECT_NEAR(std::abs(axis.z), 1.0f, 1e-3f);
  EXPECT_NEAR(wheel.transform().forward().y, std::sin(glm::radians(4.0f * steps)), 1e-3f);
  EXPECT_FLOAT_EQ(glm::angle(prop.transform().rotation()), 0.0f);
}

TEST_F(MenuTest, CampaignDoneNoticeShowsOnlyAfterTheLastLevel) {
  for (int redCircle : {0, 19, 20}) {
    World w;
    w.prefs().setInt(saved::kRedCircle, redCircle);
    auto& notice = w.createObject("Done");
    w.createObject("Menu").addComponent<CampaignDone>().notices = {&notice};
    w.step(1.0f / 60);
    EXPECT_EQ(notice.activeSelf(), redCircle == 20) << redCircle;
  }
}

TEST_F(MenuTest, TheLevelSelectNotesTheLevelsNotBuiltAndTheLevelPlayedAsAMission) {
  // Levels 1 to 9 are built; 4 plays the scene of mission 4, 5 that of mission 3, 7 that of mission 5 and 9 that of
  // mission 6. With every level before them built, the campaign reaches each of them in turn: none is marked as a
  // mission and no line names a level not built, whatever has been completed.
  struct Case {
    int redCircle;
    std::vector<std::string> notes;  // levels 1..9
    std::string hint;
  } cases[] = {
      {0, {"", "", "", "", "", "", "", "", ""}, ""},
      {4, {"", "", "", "", "", "", "", "", ""}, ""},
      {8, {"", "", "", "", "", "", "", "", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redCircle);
    World w;
    w.prefs().setInt(saved::kRedCircle, c.redCircle);
    auto& select = w.createObject("Select").addComponent<levelslect>();
    std::vector<Text*> notes;
    for (int i = 0; i < 9; ++i) {
      notes.push_back(&w.createObject("Note " + std::to_string(i + 1)).addComponent<Text>());
      select.notes.emplace_back(notes.back());
    }
    Text& hint = w.createObject("Hint").addComponent<Text>();
    select.hint = &hint;
    w.step(1.0f / 60);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(notes[i]->text, c.notes[i]) << "level " << i + 1;
    EXPECT_EQ(hint.text, c.hint);
    Registry::get().resetStatics();
  }
  // Every shipped level is built, so none says NOT BUILT; a number past the table has no note.
  for (int n = 1; n <= kCampaignLevelCount; ++n) EXPECT_NE(levelslect::noteOf(n, 0), "NOT BUILT") << "level " << n;
  EXPECT_EQ(levelslect::noteOf(21, 0), "");
}

TEST_F(MenuTest, ALevelNotBuiltLoadsWithoutAFullScreenAdBeforeIt) {
  struct Count : AdFacade {
    int interstitials = 0;
    void showInterstitial() override { ++interstitials; }
  } ads;
  AdFacade::install(&ads);
  // Every level of the table, built or not, and the numbers that name none (nothing to load).
  int built = 0;
  for (int level = 0; level <= kCampaignLevelCount + 1; ++level) {
    world.prefs().setInt(saved::kNewLevels, level);
    world.createObject("Loading " + std::to_string(level)).addComponent<LoadingNew>();
    run(1);
    built += campaignLevelBuilt(level);
  }
  EXPECT_EQ(ads.interstitials, built);
  AdFacade::install(nullptr);
  // The rule itself, on a level as it stands before and after its scene lands, whichever the table says now.
  CampaignLevel level = *campaignLevel(14);
  level.built = false;
  EXPECT_FALSE(LoadingNew::adsBefore(&level));
  level.built = true;
  EXPECT_TRUE(LoadingNew::adsBefore(&level));
  EXPECT_FALSE(LoadingNew::adsBefore(nullptr));
}

TEST_F(MenuTest, LoadingScreenShowsItsProgressInPercent) {
  world.prefs().setInt(saved::kNewLevels, 1);
  auto& screen = world.createObject("Loading");
  auto& loader = screen.addComponent<LoadingNew>();
  loader.speed = 50;
  auto& label = world.createObject("Progress", &screen).addComponent<Text>();
  auto& progress = label.gameObject().addComponent<LoadingProgress>();
  progress.loader = &loader;
  run(1);
  EXPECT_EQ(label.text, "LOADING 0%");
  run(60);
  EXPECT_EQ(label.text, "LOADING 50%");
  // Full, the screen loads its level, which takes the label away with it: watch it to its last frame.
  Ref<Text> watched(&label);
  std::string last;
  for (int i = 0; i < 120 && watched; ++i) {
    run(1);
    if (watched) last = watched->text;
  }
  EXPECT_EQ(last, "LOADING 100%");
}

}  // namespace
}  // namespace sniper
