// The campaign menu in the scene "Menu": switches between its panels (main, level select, settings, quit
// confirmation, loading), shows the coin balance, opens the store and privacy pages, toggles the menu music, and
// starts a campaign level by writing its number and showing the loading panel. The music toggle is remembered in
// the saved settings ("MenuMusicOff"). The back key steps back from the level select, the settings and the quit
// confirmation to the main menu. The MISSIONS button opens the mission menu, the FIRING RANGE button the range.
//
// The end of the campaign: once level 20 has been completed ("NewLevels" past the last level, CampaignDone), PLAY
// and the way back from a level's next button open the campaign-complete panel, whose buttons lead to the level
// select (every level replayable) or back to the main menu; the loading screen hands back to it too when the stored
// level names nothing to load. With a stored level past 20 but the campaign not finished (a hand-edited store) they
// open the level select instead.
#pragma once

#include <vector>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class Menu_Manager : public Component {
 public:
  Ref<GameObject> MainMenu;
  Ref<GameObject> LevelSelection;
  Ref<GameObject> Setting;
  Ref<GameObject> Quit;
  Ref<GameObject> LoadingScreen;     // carries the loading bar (LoadingNew)
  Ref<GameObject> CampaignComplete;  // the panel that says the campaign is finished
  Ref<AudioSource> BtnClick;
  Ref<AudioSource> sound;  // the menu music
  Ref<Text> coinss;
  Ref<Text> coinsss;
  std::vector<Ref<GameObject>> buttons;  // 0: shown while the music plays, 1: while it is paused

  void start() override;
  void update() override;
  void lateUpdate() override;

  void OnPlayclick();
  void BackfromLevelselection();
  void GotoSetting();
  void BackFromSetting();
  void Quitt();
  void Yes_Btn_Click();
  void NoBtnClick();
  void MoreGames();
  void RateUs();
  void Privacy();
  void MusicOn();
  void MusicOff();
  // Opens the mission menu, with its rifle shop and sound settings.
  void MissionMenu();
  // Opens the firing range, to try the six rifles.
  void FiringRange();
  // The level buttons: write the campaign level number, then startlevel.
  void level1() { level(1); }
  void level2() { level(2); }
  void level3() { level(3); }
  void level4() { level(4); }
  void level5() { level(5); }
  void level6() { level(6); }
  void level7() { level(7); }
  void level8() { level(8); }
  void level9() { level(9); }
  void level10() { level(10); }
  void level11() { level(11); }
  void level12() { level(12); }
  void level13() { level(13); }
  void level14() { level(14); }
  void level15() { level(15); }
  void level16() { level(16); }
  void level17() { level(17); }
  void level18() { level(18); }
  void level19() { level(19); }
  void level20() { level(20); }
  void startlevel();
  // The campaign-complete panel's buttons: the level select, or back to the main menu.
  void LevelsFromCampaignComplete();
  void BackFromCampaignComplete();
  // Bound to the loading screen for a stored level it cannot load: back to the campaign-complete panel once the
  // campaign is over, else to the level select.
  void NothingToLoad();

 private:
  void level(int n);
  void click();
  Sequence BtnClickSound();
  // The campaign-complete panel once the campaign is over, else the level select, in place of `from`.
  void openLevels(const Ref<GameObject>& from);
  // Element 0 while the music plays, element 1 while it is off.
  void showMusicButtons(bool playing);
};

}  // namespace sniper
