/*
 * Runs the main menu by switching its panels on and off: a handler shows the panel it leads to and
 * hides the one it came from. The open panel is kept nowhere but in the panels' active flags,
 * which the back key handling reads to decide where to return. Entry to the levels goes through
 * openLevels, which picks the campaign-complete panel once the campaign is over. The chosen level
 * and the music choice live in the saved preferences, so they carry over between visits. The table
 * at the end exposes the fields and handlers by name.
 */
#include "game/menus/menu_manager.hpp"

#include "game/ads/ad_facade.hpp"
#include "game/hud/user_interface.hpp"
#include "game/menus/campaign_done.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_list.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

// An empty reference is skipped, so callers can switch panels and buttons without checking that
// each one is set.
void show(const Ref<GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

// Order matters little between the panels and the music, but the level number is settled first: a
// stored 0 becomes 1 and any other value stays, so a level is on record before a panel opens.
void Menu_Manager::start() {
  KeyValueStore& prefs = world().prefs();
  if (prefs.getInt(saved::kNewLevels) == 0) prefs.setInt(saved::kNewLevels, 1);
  // A one-shot request to open on the levels instead of the title. It is cleared once used, so the
  // next start shows the main menu unless the flag is set again.
  if (UserInterface::check) {
    openLevels(MainMenu);
    UserInterface::check = false;
  }
  // The music toggle keeps the player's choice from one visit of the menu to the next.
  if (prefs.getInt(saved::kMenuMusicOff) == 1) {
    showMusicButtons(false);
    if (AudioSource* s = sound.get()) s->Pause();
  } else {
    showMusicButtons(true);
  }
}

// The balance is read anew each frame and written to both labels, so a change to the saved coins
// shows without any notification.
void Menu_Manager::update() {
  const std::string coins = std::to_string(world().prefs().getInt(saved::kCoins));
  if (Text* t = coinss.get()) t->text = coins;
  if (Text* t = coinsss.get()) t->text = coins;
}

// At most one panel is closed per press: the first open one in the order below wins. The press is
// taken only when a panel handled it; with none open the early return leaves it for others.
void Menu_Manager::lateUpdate() {
  // The back key (Escape, a gamepad's B or Back) steps back from a panel to the main menu; panels over these (a
  // full-screen ad, the options) take the press first in their own update.
  Input* in = Input::current();
  if (!in || !in->backPressed()) return;
  auto open = [](const Ref<GameObject>& o) { return o && o->activeSelf(); };
  if (open(LevelSelection)) {
    BackfromLevelselection();
  } else if (open(Setting)) {
    BackFromSetting();
  } else if (open(Quit)) {
    NoBtnClick();
  } else if (open(CampaignComplete)) {
    BackFromCampaignComplete();
  } else {
    return;
  }
  in->takeBackPress();
}

void Menu_Manager::click() {
  if (AudioSource* s = BtnClick.get()) s->Play();
}

// The click plays at once when the sequence runs; the one-second wait only keeps the sequence
// alive, and nothing follows it.
Sequence Menu_Manager::BtnClickSound() {
  click();
  co_await waitSeconds(1);
}

void Menu_Manager::OnPlayclick() {
  click();
  openLevels(MainMenu);
}

// The campaign-complete panel is chosen only if it is set and the campaign is over; otherwise the
// level selection opens, so a menu without that panel still works. The panel passed in is hidden
// last and must not be the one being opened, or it would end up hidden.
void Menu_Manager::openLevels(const Ref<GameObject>& from) {
  const bool over = CampaignComplete && CampaignDone::campaignOver(world().prefs());
  show(over ? CampaignComplete : LevelSelection, true);
  show(from, false);
}

// Shows the level selection directly, because openLevels would pick the campaign-complete panel
// again while the campaign is over.
void Menu_Manager::LevelsFromCampaignComplete() {
  click();
  show(LevelSelection, true);
  show(CampaignComplete, false);
}

void Menu_Manager::BackFromCampaignComplete() {
  click();
  show(MainMenu, true);
  show(CampaignComplete, false);
}

void Menu_Manager::NothingToLoad() {
  world().log("nothing to load for campaign level " + std::to_string(world().prefs().getInt(saved::kNewLevels)));
  // The loading screen was shown over the panel that started it, whichever that was.
  show(MainMenu, false);
  // This must come before openLevels, which may show the level selection again; hiding it
  // afterwards would leave no panel open.
  show(LevelSelection, false);
  openLevels(LoadingScreen);
}

void Menu_Manager::BackfromLevelselection() {
  click();
  show(MainMenu, true);
  show(LevelSelection, false);
}

void Menu_Manager::GotoSetting() {
  show(Setting, true);
  show(MainMenu, false);
}

void Menu_Manager::BackFromSetting() {
  click();
  show(MainMenu, true);
  show(Setting, false);
}

void Menu_Manager::Quitt() {
  startSequence(BtnClickSound());
  show(MainMenu, false);
  show(Quit, true);
  // The ad is requested last, when the quit dialog has already replaced the main menu.
  AdFacade::current().showInterstitial();
}

void Menu_Manager::Yes_Btn_Click() {
  click();
  world().requestQuit();
}

void Menu_Manager::NoBtnClick() {
  click();
  show(Quit, false);
  show(MainMenu, true);
}

void Menu_Manager::MoreGames() {
  click();
  BuildSettings::current().openWebPage("developerPage");
}

void Menu_Manager::RateUs() {
  click();
  BuildSettings::current().openWebPage("storeListing");
}

void Menu_Manager::Privacy() {
  click();
  BuildSettings::current().openWebPage("privacyPolicy");
}

// The handler for the button shown while music plays, so despite its name it silences the music:
// it pauses the source and stores 1, which start() reads on the next visit.
void Menu_Manager::MusicOn() {
  showMusicButtons(false);
  if (AudioSource* s = sound.get()) s->Pause();
  world().prefs().setInt(saved::kMenuMusicOff, 1);
}

// The counterpart of MusicOn: it starts the source again and stores 0.
void Menu_Manager::MusicOff() {
  showMusicButtons(true);
  if (AudioSource* s = sound.get()) s->Play();
  world().prefs().setInt(saved::kMenuMusicOff, 0);
}

// Button 0 shows while music plays and button 1 while it is off, so exactly one of a full pair is
// visible. The size checks allow a shorter list.
void Menu_Manager::showMusicButtons(bool playing) {
  if (buttons.size() > 0) show(buttons[0], playing);
  if (buttons.size() > 1) show(buttons[1], !playing);
}

void Menu_Manager::MissionMenu() {
  click();
  world().loadScene(kMissionMenuScene);
}

void Menu_Manager::FiringRange() {
  click();
  world().loadScene(kRangeScene);
}

// The number is stored before the loading screen appears, so whatever reads the saved level from
// then on sees the new one. For example, level(7) stores 7, logs "player pref value is 7" and then
// shows the loading screen.
void Menu_Manager::level(int n) {
  // A campaign level, not a mission: it plays the stored level and moves the campaign on.
  UserInterface::missionRun = false;
  world().prefs().setInt(saved::kNewLevels, n);
  // Level 12 has always logged its line without the space.
  world().log(n == 12 ? "player pref value is12" : "player pref value is " + std::to_string(n));
  startlevel();
}

void Menu_Manager::startlevel() {
  click();
  show(LoadingScreen, true);
}

// The strings are the names by which fields and handlers are reached from outside the code, so
// renaming a method leaves its string as it is. Helpers such as openLevels and level(int) are not
// listed; the levels have one entry each, level1 to level20.
SNIPER_BIND(Menu_Manager) {
  bind<Menu_Manager>("Menu_Manager")
      .field("MainMenu", &Menu_Manager::MainMenu)
      .field("LevelSelection", &Menu_Manager::LevelSelection)
      .field("Setting", &Menu_Manager::Setting)
      .field("Quit", &Menu_Manager::Quit)
      .field("LoadingScreen", &Menu_Manager::LoadingScreen)
      .field("CampaignComplete", &Menu_Manager::CampaignComplete)
      .field("BtnClick", &Menu_Manager::BtnClick)
      .field("sound", &Menu_Manager::sound)
      .field("coinss", &Menu_Manager::coinss)
      .field("coinsss", &Menu_Manager::coinsss)
      .field("buttons", &Menu_Manager::buttons)
      .op("OnPlayclick", &Menu_Manager::OnPlayclick)
      .op("BackfromLevelselection", &Menu_Manager::BackfromLevelselection)
      .op("GotoSetting", &Menu_Manager::GotoSetting)
      .op("BackFromSetting", &Menu_Manager::BackFromSetting)
      .op("Quitt", &Menu_Manager::Quitt)
      .op("Yes_Btn_Click", &Menu_Manager::Yes_Btn_Click)
      .op("NoBtnClick", &Menu_Manager::NoBtnClick)
      .op("MoreGames", &Menu_Manager::MoreGames)
      .op("RateUs", &Menu_Manager::RateUs)
      .op("Privacy", &Menu_Manager::Privacy)
      .op("MusicOn", &Menu_Manager::MusicOn)
      .op("MusicOff", &Menu_Manager::MusicOff)
      .op("startlevel", &Menu_Manager::startlevel)
      .op("LevelsFromCampaignComplete", &Menu_Manager::LevelsFromCampaignComplete)
      .op("BackFromCampaignComplete", &Menu_Manager::BackFromCampaignComplete)
      .op("NothingToLoad", &Menu_Manager::NothingToLoad)
      .op("MissionMenu", &Menu_Manager::MissionMenu)
      .op("FiringRange", &Menu_Manager::FiringRange)
      .op("level1", &Menu_Manager::level1)
      .op("level2", &Menu_Manager::level2)
      .op("level3", &Menu_Manager::level3)
      .op("level4", &Menu_Manager::level4)
      .op("level5", &Menu_Manager::level5)
      .op("level6", &Menu_Manager::level6)
      .op("level7", &Menu_Manager::level7)
      .op("level8", &Menu_Manager::level8)
      .op("level9", &Menu_Manager::level9)
      .op("level10", &Menu_Manager::level10)
      .op("level11", &Menu_Manager::level11)
      .op("level12", &Menu_Manager::level12)
      .op("level13", &Menu_Manager::level13)
      .op("level14", &Menu_Manager::level14)
      .op("level15", &Menu_Manager::level15)
      .op("level16", &Menu_Manager::level16)
      .op("level17", &Menu_Manager::level17)
      .op("level18", &Menu_Manager::level18)
      .op("level19", &Menu_Manager::level19)
      .op("level20", &Menu_Manager::level20);
}

}  // namespace sniper
