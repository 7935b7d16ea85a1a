// The mission menu in the scene "MissionMenu": one component drives its three views over a 3D scene. The title
// (play, store, settings, quit) looks over the city from the menu camera; the rifle shop shows the six rifles of the
// player rig, one at a time, with three stat bars, and sells the five that must be bought with the saved cash; the
// mission map looks down on the city, where a marker per mission zooms the map camera onto the mission's target
// figure and opens its briefing, which types itself out before its play button shows. The rifle chosen in the shop
// is the one the next level starts with (GunHanddle::gunnumber). The sound settings panel sets the two saved
// volumes with a bar, a step up, a step down and an on/off pair each.
//
// The screen flags are class-wide, so they survive the trip to a mission and back: a mission played from the map
// comes back to the map, and a completed mission opens the next mission's briefing by itself.
//
// Index: fields (title, shop, map, briefing, sound and settings), class-wide flags, engine callbacks, handlers.
#pragma once

#include <array>
#include <string>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Camera;
class Image;
class Text;

class menu : public Component {
 public:
  // Title.
  Ref<GameObject> title;
  Ref<GameObject> menuButtonGm;  // the title's button group
  Ref<GameObject> cash;          // the cash display
  Ref<GameObject> shopbtn;
  Ref<GameObject> menuCamera;
  Ref<GameObject> quitGO;  // the quit dialog

  // Rifle shop.
  Ref<GameObject> secondcamera;
  Ref<GameObject> shopManagerGm;
  Ref<GameObject> gun1Detail, gun2Detail, gun3Detail, gun4Detail, gun5Detail, gun6Detail;  // one view per rifle
  Ref<GameObject> y1, y2, y3, y4, y5, y6;  // the highlight of the selected rifle
  Ref<Image> damagePower, rofPower, aPower;
  Ref<GameObject> purchasebtn1, purchasebtn2, purchasebtn3, purchasebtn4, purchasebtn5;  // rifles 2..6
  Ref<GameObject> nextbtn0, nextbtn1, nextbtn2, nextbtn3, nextbtn4, nextbtn5;            // rifles 1..6
  Ref<GameObject> purchased;                                                             // shown in store mode
  Ref<Text> highscroe;                                                                   // the cash balance
  Ref<Text> notenoughmoney;
  Ref<GameObject> inAppGO;  // offered when the cash is short

  // Mission map.
  Ref<GameObject> firstCamera;  // the map camera, with a SmoothFollow
  Ref<GameObject> levelButtonGm;
  Ref<GameObject> L1, L2, L3, L4, L5, L6, L7, L8, L9, L10;  // the map markers
  Ref<GameObject> backToMenu;
  Ref<GameObject> p2, p3, p4, p5, p6;                 // the buttons of missions 2..6
  Ref<GameObject> lock2, lock3, lock4, lock5, lock6;  // their locks
  Ref<GameObject> L11, L22, L33, L44, L55, L66;       // a second image per mission
  Ref<GameObject> level1rotat, level2rotat, level3rotat, level4rotat, level5rotat, level6rotat;  // the rings

  // Mission briefing.
  Ref<GameObject> Mission1DetailGM, Mission2DetailGM, Mission3DetailGM, Mission4DetailGM, Mission5DetailGM,
      Mission6DetailGM;
  Ref<GameObject> comingsoon;
  Ref<GameObject> playbtn1;
  Ref<Text> AllText;
  std::string message1, message2, message3, message4, message5;
  float letterPause = 0.03f;  // seconds of game time per letter
  ClipRef typingSound;
  ClipRef whooshSound;
  Ref<GameObject> Loading;

  // Sound and the settings panel.
  ClipRef click;
  ClipRef errorsound;
  Ref<GameObject> cam;   // music source; interface clips play at its position
  Ref<GameObject> cam2;  // the effects source
  Ref<GameObject> cam3;  // the second music source
  Ref<AudioSource> bg3;  // the menu music of "BG3", paused in the shop
  Ref<Image> musicBar, soundBar;
  Ref<GameObject> musicon, musicoff, soundon, soundoff;
  Ref<GameObject> settingPanel;

  // Instance state.
  int purchase = 0;  // working copy of the cash balance
  std::string message;
  Ref<GameObject> enemyTransform;  // the mission target the map camera follows
  bool level1rotatbool = false, level2rotatbool = false, level3rotatbool = false, level4rotatbool = false,
       level5rotatbool = false, level6rotatbool = false;

  // Class-wide screen state; all clear at program start.
  static bool gunselection;         // the shop is open
  static bool levelSelection;       // the map is open
  static bool store;                // the shop came from the store button, not on the way to a mission
  static bool settingDialog;        // the settings panel is open
  static bool quitDialog;           // the quit dialog is open
  static bool missionDetailDialog;  // a briefing is open
  static bool inAppBool;            // the cash panel is open
  static bool animationRun;         // a briefing is still being typed
  static int qwe;                   // the chosen mission 1..5; 0 after leaving a briefing
  static int totalMcash;            // the cash shown, read at start

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

  // Opening the shop and the map.
  void startbtnclickStore();
  void startbtnclick();
  void startbtnclick2();
  void gunDelay();
  void menustartbtn();
  void backtomenu();
  // Rifles.
  void gun1detailbtnclick() { selectRifle(1); }
  void gun2detailbtnclick() { selectRifle(2); }
  void gun3detailbtnclick() { selectRifle(3); }
  void gun4detailbtnclick() { selectRifle(4); }
  void gun5detailbtnclick() { selectRifle(5); }
  void gun6detailbtnclick() { selectRifle(6); }
  void Purchasebtnclick();
  void PlusBtnClick();
  void PlusBtnClickClose();
  void ShowCashMessage();
  void HideCashMessage();
  void errorbtnclick();
  // Missions.
  void mission1btnclick(int mission);
  void mission2btnclick();
  void mission3btnclick();
  void mission4btnclick();
  void mission5btnclick();
  void mission6btnclick();
  void Mission1DetailFun();
  void Mission2DetailFun();
  void Mission3DetailFun();
  void Mission4DetailFun();
  void Mission5DetailFun();
  void Mission6DetailFun();
  void startwriting();
  void mission1Backbtnclick();
  void le();
  void PlaybtnClick();
  void PlaybtnClicktwo() { playScene(2); }
  void PlaybtnClickthree() { playScene(3); }
  void PlaybtnClickfour() { playScene(4); }
  void PlaybtnClickfive() { playScene(5); }
  void PlaybtnClicksix() { playScene(6); }
  void level6btnclick();
  void ShowTargetGm();
  void HideTargetGM();
  void AllDetailHide();
  void GunHide();
  // Panels and links.
  void SettingBtnClick();
  void settingclosebtnclick();
  void ExitBtnClick();
  void yesbtnclick();
  void nobtnclick();
  void morebtnclick();
  void RateUs();
  void faceBookBtnClick();
  void sharebtnclick();
  // Back to the campaign menu, on the title next time.
  void campaignbtnclick();
  // Sound settings: each acts on its own bar (musicBar or soundBar).
  void MusicIncrease();
  void MusicDecrease();
  void music_on_btn_click();
  void music_off_btn_click();
  void soundIncrease();
  void soundDecrease();
  void sound_on_btn_click();
  void sound_off_btn_click();

  // Rifle table, by index 0..5 (GunHanddle::gunnumber).
  struct Rifle {
    float damage, rateOfFire, third;  // the three bars
  };
  static const std::array<Rifle, 6>& rifles();

 private:
  Vec3 mapCameraPosition_{};
  int ringMission_ = 1;

  void startUp();
  void applyVolumes();
  void selectRifle(int rifle);
  void openMission(int mission);
  void playScene(int mission);
  void playAtCam(const ClipRef& clip, float volume);
  void playAtCam2(const ClipRef& clip, float volume);
  void clickSound();
  void restartTyping();
  void showMusicIcons();
  void clickForMusic();
  void setMusic(float volume);
  void setSound(float volume);
  void showSoundIcons();
  Sequence typeBriefing();
  Camera* mapCamera() const;
  std::array<GameObject*, 6> gunDetails() const;
  std::array<GameObject*, 6> highlights() const;
  std::array<GameObject*, 6> buyButtons() const;  // null at 0: rifle 1 is never bought
  std::array<GameObject*, 6> nextButtons() const;
  std::array<GameObject*, 6> missionDetails() const;
  std::array<bool*, 6> ringFlags();
};

}  // namespace sniper
