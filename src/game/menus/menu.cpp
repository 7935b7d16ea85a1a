// The mission menu (menu.hpp). Sections, in order: engine callbacks, start-up, shop and map, rifles, missions,
// panels and links, sound settings, helpers, and the binding, which lists every field and operation by name.
#include "game/menus/menu.hpp"

#include <algorithm>

#include "game/ads/ad_facade.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/mission_table.hpp"
#include "game/state/rifle_prices.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_list.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/app/build_settings.hpp"
#include "platform/app/os_services.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"
#include "platform/motion/smooth_follow.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {

// These flags are static and outlive a single menu object. startUp reads gunselection and
// levelSelection to choose the view it opens, so a value left set before a scene change decides
// what the next menu shows.
bool menu::gunselection = false;
bool menu::levelSelection = false;
bool menu::store = false;
bool menu::settingDialog = false;
bool menu::quitDialog = false;
bool menu::missionDetailDialog = false;
bool menu::inAppBool = false;
bool menu::animationRun = false;
// Number of the mission whose briefing is open, 0 for none. It picks the typed text in
// startwriting and the scene in PlaybtnClick.
int menu::qwe = 0;
// The cash as last displayed. Purchases do not rely on it; they read the saved balance again.
int menu::totalMcash = 0;

namespace {

// The map view and the title look through a wider lens than a marker's zoom.
constexpr float kOpenFieldOfView = 65;
// At this speed a ring takes 14.4 seconds for a full turn.
constexpr float kRingDegreesPerSecond = 25;
// Paired with mapCameraPosition_ to put the camera back over the map when a briefing is left.
const Vec3 kMapCameraEuler{70, 0, 0};
const Color kOpenMissionColor{0, 1, 0, 1};

// The prices are kRiflePrices (rifle_prices.hpp).
// clang-format off
constexpr std::array<menu::Rifle, 6> kRifles = {{
//   damage  rate of fire  third
    {0.4f,   0.52f,        0.4f},
    {0.6f,   0.62f,        0.5f},
    {0.7f,   0.7f,         0.6f},
    {0.8f,   0.85f,        0.66f},
    {0.9f,   0.9f,         0.86f},
    {0.92f,  0.89f,        0.95f},
}};
// clang-format on

void show(GameObject* o, bool on) {
  // Null is accepted, so the button tables can hold nullptr where a rifle or mission has no such
  // object.
  if (o) o->setActive(on);
}
void show(const Ref<GameObject>& o, bool on) { show(o.get(), on); }

// A mission loads as a campaign level does: with the load ad, and without the map's banners over the level.
void loadMission(World& world, int number) {
  // The number must name a mission in the table, since its entry is read without a test.
  UserInterface::missionRun = true;
  AdFacade::current().showInterstitial();
  world.loadScene(mission(number)->scene);
}

void setFill(const Ref<Image>& image, float amount) {
  if (Image* i = image.get()) i->setFillAmount(amount);
}
// A missing bar reads as 0, so a volume step without a bar starts from silence.
float fillOf(const Ref<Image>& image) {
  const Image* i = image.get();
  return i ? i->fillAmount() : 0.0f;
}

// Null covers both an empty reference and an object without an AudioSource, so callers need a
// single test.
AudioSource* sourceOf(const Ref<GameObject>& o) {
  GameObject* g = o.get();
  return g ? g->getComponent<AudioSource>() : nullptr;
}

void setVolume(const Ref<GameObject>& o, float volume) {
  if (AudioSource* s = sourceOf(o)) s->volume = volume;
}

// Hides or shows a text through its alpha and leaves its object active.
void setAlpha(const Ref<Text>& text, float alpha) {
  if (Text* t = text.get()) t->color.a = alpha;
}

void setImageColor(const Ref<GameObject>& o, Color color) {
  GameObject* g = o.get();
  if (!g) return;
  if (Image* image = g->getComponent<Image>()) image->color = color;
}

// The completion flags of missions 1..6, as the levels leave them.
bool* const kCompletionFlagFields[] = {&UserInterface::level1complete, &UserInterface::level2complete,
                                       &UserInterface::level3complete, &UserInterface::level4complete,
                                       &UserInterface::level5complete, &UserInterface::level6complete};

}  // namespace

// Index 0 is the first rifle, the same counting as GunHanddle::gunnumber.
const std::array<menu::Rifle, 6>& menu::rifles() { return kRifles; }

// Engine callbacks ------------------------------------------------------------------------------------------------

void menu::awake() {
  // Taken before a briefing can move the camera. mission1Backbtnclick returns the camera to this
  // place.
  if (GameObject* c = firstCamera.get()) mapCameraPosition_ = c->transform().position();
  applyVolumes();
  setScreenSleep(kScreenNeverSleep);
  if (GameObject* bg = world().find("BG")) {
    if (AudioSource* s = bg->getComponent<AudioSource>()) s->setEnabled(true);
  }
  // This source is kept in bg3 because the rifle view pauses it and the map view plays it again.
  // If the object is not found, bg3 keeps the value it had and those calls test it first.
  if (GameObject* bg = world().find("BG3")) {
    bg3 = bg->getComponent<AudioSource>();
    if (AudioSource* s = bg3.get()) s->setEnabled(true);
  }
}

// The work sits in startUp because backtomenu runs it again without reloading the scene.
void menu::start() { startUp(); }

// Works in three steps: a completion flag becomes the next briefing, then the back key is handled,
// then the mission marks are coloured and the newest ring is turned.
void menu::update() {
  // A mission completed from the map opens the next mission's briefing.
  for (int n = 1; n <= 5; ++n) {
    // A flag waits until the map is open and is cleared once used, so one completion opens one
    // briefing. Mission 6 is not polled because no briefing follows it.
    if (!*kCompletionFlagFields[n - 1] || !levelSelection) continue;
    HideTargetGM();
    *kCompletionFlagFields[n - 1] = false;
    // The name is built from the number and must match an operation in the binding below:
    // completing mission 2 gives "mission3btnclick". Mission 1 never comes up here, which matters
    // because its operation takes an argument.
    invoke("mission" + std::to_string(n + 1) + "btnclick", 0.01f);
  }

  if (Input* in = Input::current(); in && in->backPressed()) {
    // The cash panel lies over the other views, so while it is open it takes the back key alone
    // and none of the tests below run.
    if (inAppBool) {
      PlusBtnClickClose();
    } else {
      // Each test reads the flags as the tests before it left them.
      if (!gunselection && !levelSelection && !settingDialog && !missionDetailDialog) ExitBtnClick();
      // The quit test has already run when this clears settingDialog, so one press closes the
      // settings without also opening the quit dialog.
      if (settingDialog && !gunselection && !levelSelection && !missionDetailDialog) settingclosebtnclick();
      // backtomenu clears gunselection and rebuilds the view. levelSelection is false here, so the
      // result is the main menu and the two map tests below fail.
      if (gunselection && !levelSelection && !settingDialog && !missionDetailDialog) {
        backtomenu();
        HideTargetGM();
      }
      // On the map with no briefing open, back leads to the rifle view one second later. The flags
      // keep their values until gunDelay runs.
      if (levelSelection && !gunselection && !settingDialog && !missionDetailDialog) invoke("gunDelay", 1);
      // animationRun stays true until the text is fully typed, so the back key does not close a
      // briefing that is still being written.
      if (levelSelection && missionDetailDialog && !gunselection && !settingDialog && !animationRun) {
        mission1Backbtnclick();
        invoke("AllDetailHide", 2);
      }
    }
  }

  // The newest open mission spins its ring; it and the missions before it (from the second on) show green.
  const std::array<std::array<const Ref<GameObject>*, 3>, 6> marks = {{
      {&L1, &L11, &level1rotat},
      {&L2, &L22, &level2rotat},
      {&L3, &L33, &level3rotat},
      {&L4, &L44, &level4rotat},
      {&L5, &L55, &level5rotat},
      {&L6, &L66, &level6rotat},
  }};
  const std::array<bool*, 6> flags = ringFlags();
  // k becomes the highest mission whose flag is set, or 0 for none. With k at 3, the marks of
  // missions 2 and 3 turn green and only the third ring turns; with k at 1, only mission 1 is
  // coloured.
  int k = 0;
  for (int i = 0; i < 6; ++i) {
    if (*flags[static_cast<size_t>(i)]) k = i + 1;
  }
  if (k >= 1) {
    const int first = k == 1 ? 1 : 2;
    for (int m = first; m <= k; ++m) {
      for (const Ref<GameObject>* o : marks[static_cast<size_t>(m - 1)]) setImageColor(*o, kOpenMissionColor);
    }
    if (GameObject* ring = marks[static_cast<size_t>(k - 1)][2]->get()) {
      // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02
      // seconds turns the ring by half a degree.
      ring->transform().rotate(Vec3(0, 0, 1), kRingDegreesPerSecond * world().deltaTime());
    }
  }
}

void menu::lateUpdate() {
  // On the main menu the markers, briefing panels and back button are hidden again each frame. A
  // delayed ShowTargetGm that fires after the player has left the map therefore has no lasting
  // effect.
  if (!gunselection && !levelSelection) HideTargetGM();
}

// Start-up ----------------------------------------------------------------------------------------------------------

void menu::applyVolumes() {
  // Carries the two saved volumes into the sources and the bars. The bars matter beyond display,
  // because the volume steps start from their fill.
  KeyValueStore& prefs = world().prefs();
  const float music = saved::musicVolume(prefs);
  setVolume(cam, music);
  setVolume(cam3, music);
  setFill(musicBar, music);
  const float sound = saved::soundVolume(prefs);
  setVolume(cam2, sound);
  setFill(soundBar, sound);
  // The icons come last because they look at the source volumes set just above.
  showMusicIcons();
  showSoundIcons();
}

void menu::showMusicIcons() {
  const AudioSource* s = sourceOf(cam);
  // The source's own volume decides; the saved value is used when cam has no source. A volume of
  // exactly 0 shows the off icon, anything else the on icon.
  const bool audible = s ? s->volume != 0 : saved::musicVolume(world().prefs()) != 0;
  show(musicon, audible);
  show(musicoff, !audible);
}

// Follows the same rule as the music icons, with cam2 as the source. soundIncrease and the two
// sound toggles set these icons directly instead.
void menu::showSoundIcons() {
  const AudioSource* s = sourceOf(cam2);
  const bool audible = s ? s->volume != 0 : saved::soundVolume(world().prefs()) != 0;
  show(soundon, audible);
  show(soundoff, !audible);
}

// Arranges the scene for one of three views: rifles when gunselection is set, the map when only
// levelSelection is set, otherwise the main menu. Then it refreshes owned rifles, cash and mission
// locks from the store. It also runs from backtomenu, so each branch has to hide what another view
// may have left showing.
void menu::startUp() {
  world().setTimeScale(1);
  setAlpha(notenoughmoney, 0);
  show(inAppGO, false);
  show(Loading, false);
  if (Camera* c = mapCamera()) c->setEnabled(false);

  // Completion flags survive only when the menu opens on the map, where update uses them.
  // Otherwise they are dropped, so a later visit to the map does not open a briefing for an old
  // completion.
  if (!levelSelection || gunselection) {
    for (bool* flag : kCompletionFlagFields) *flag = false;
  } else {
    // Back from a mission on the map.
    gunselection = false;
    settingDialog = false;
    missionDetailDialog = false;
    if (Camera* c = mapCamera()) c->setEnabled(true);
  }

  const auto ys = highlights();
  for (size_t i = 0; i < ys.size(); ++i) show(ys[i], i == 0);
  for (GameObject* b : buyButtons()) show(b, false);
  const auto nexts = nextButtons();
  // Starts at 1 because the first rifle needs no purchase, so its next button is not hidden here.
  for (size_t i = 1; i < nexts.size(); ++i) show(nexts[i], false);

  Camera* mapCam = mapCamera();
  // Tested before levelSelection, so the rifle view wins when both flags are set.
  if (gunselection) {
    show(secondcamera, true);
    // A briefing changes the map camera's lens, so each branch resets it.
    if (mapCam) mapCam->fieldOfView = kOpenFieldOfView;
    show(menuCamera, false);
    show(menuButtonGm, false);
    show(shopManagerGm, true);
    show(title, false);
    show(backToMenu, true);
    GunHide();
  } else if (levelSelection) {
    show(firstCamera, true);
    if (mapCam) mapCam->fieldOfView = kOpenFieldOfView;
    show(menuCamera, false);
    show(menuButtonGm, false);
    show(title, false);
    show(backToMenu, true);
    GunHide();
    // Reuses the map button's operation, so coming back this way also plays the click, resumes bg3
    // and enables the map camera.
    menustartbtn();
    show(shopManagerGm, false);
    ShowTargetGm();
    show(secondcamera, false);
    show(levelButtonGm, true);
  } else {
    show(secondcamera, false);
    if (mapCam) mapCam->fieldOfView = kOpenFieldOfView;
    show(menuCamera, true);
    show(menuButtonGm, true);
    show(levelButtonGm, false);
    show(firstCamera, true);
    for (GameObject* l :
         {L1.get(), L2.get(), L3.get(), L4.get(), L5.get(), L6.get(), L7.get(), L8.get(), L9.get(), L10.get()}) {
      show(l, false);
    }
    show(backToMenu, false);
    show(shopManagerGm, false);
    GunHide();
    show(title, true);
    HideTargetGM();
  }

  KeyValueStore& prefs = world().prefs();
  const auto buys = buyButtons();
  // Owned rifles swap their buy button for a next button. Index 0 is skipped because the first
  // rifle is treated as owned without a saved key.
  for (size_t i = 1; i < 6; ++i) {
    if (prefs.getInt(saved::kUnlockGun[i]) == 1) {
      show(buys[i], false);
      show(nexts[i], true);
    }
  }

  setFill(damagePower, kRifles[0].damage);
  setFill(rofPower, kRifles[0].rateOfFire);
  setFill(aPower, kRifles[0].third);
  // Only a resting value: Purchasebtnclick loads the balance into it at each press.
  purchase = 0;
  totalMcash = prefs.getInt(saved::kTotalCash);
  if (Text* t = highscroe.get()) t->text = std::to_string(totalMcash);

  // The newest open mission: the highest whose lock key reads 1, or mission 1.
  ringMission_ = 1;
  for (const Mission& m : missions()) {
    // The last match wins, so this finds the highest mission as long as the table lists them in
    // ascending order. Gaps are ignored: if only mission 4's key reads 1, the result is 4.
    if (!m.lockKey.empty() && prefs.getInt(m.lockKey) == 1) ringMission_ = m.number;
  }
  const std::array<GameObject*, 6> buttons = {nullptr, p2.get(), p3.get(), p4.get(), p5.get(), p6.get()};
  const std::array<GameObject*, 6> locks = {nullptr, lock2.get(), lock3.get(), lock4.get(), lock5.get(), lock6.get()};
  for (int m = 2; m <= 6; ++m) {
    // Missions up to the newest open one all count as open, whatever their own keys say. With 4 as
    // the newest, 2 to 4 show their buttons, and 5 and 6 their locks.
    const bool open = m <= ringMission_;
    show(buttons[static_cast<size_t>(m - 1)], open);
    show(locks[static_cast<size_t>(m - 1)], !open);
  }
  const std::array<bool*, 6> flags = ringFlags();
  // Leaves at most one flag set, the one whose ring update will turn.
  for (size_t i = 0; i < flags.size(); ++i) *flags[i] = static_cast<int>(i) + 1 == ringMission_;
}

// Shop and map ------------------------------------------------------------------------------------------------------

void menu::startbtnclickStore() {
  // Opens the rifle view with the purchased object visible and the first highlight on.
  // startbtnclick opens the same view with that object hidden and also pauses bg3.
  gunselection = true;
  store = true;
  show(title, false);
  clickSound();
  show(menuButtonGm, false);
  show(secondcamera, true);
  show(shopManagerGm, true);
  show(gun1Detail, true);
  show(purchased, true);
  const auto ys = highlights();
  for (size_t i = 0; i < ys.size(); ++i) show(ys[i], i == 0);
  show(menuCamera, false);
  HideTargetGM();
}

void menu::startbtnclick() {
  gunselection = true;
  store = false;
  show(title, false);
  clickSound();
  show(menuButtonGm, false);
  show(secondcamera, true);
  show(shopManagerGm, true);
  show(gun1Detail, true);
  show(nextbtn0, true);
  show(purchased, false);
  show(menuCamera, false);
  HideTargetGM();
  // The music stays paused until backtomenu or menustartbtn plays it again.
  if (AudioSource* s = bg3.get()) s->Pause();
}

// Goes from the map to the rifle view and resets the choice to the first rifle. Unlike the two
// operations above, it clears levelSelection, so startUp would no longer choose the map.
void menu::startbtnclick2() {
  show(comingsoon, false);
  if (AudioSource* s = bg3.get()) s->Pause();
  show(shopbtn, true);
  // Kept in step with the first panel and highlight shown below; otherwise a buy press would apply
  // to the rifle chosen on an earlier visit.
  GunHanddle::gunnumber = 0;
  show(nextbtn0, true);
  clickSound();
  // Turns off the camera component while its object stays active; menustartbtn enables it again.
  if (Camera* c = mapCamera()) c->setEnabled(false);
  gunselection = true;
  levelSelection = false;
  show(menuButtonGm, false);
  show(secondcamera, true);
  show(shopManagerGm, true);
  show(menuCamera, false);
  const auto details = gunDetails();
  const auto ys = highlights();
  for (size_t i = 0; i < 6; ++i) {
    show(details[i], i == 0);
    show(ys[i], i == 0);
  }
  for (GameObject* b : buyButtons()) show(b, false);
  const auto nexts = nextButtons();
  for (size_t i = 1; i < nexts.size(); ++i) show(nexts[i], false);
  HideTargetGM();
}

// Target of the back key's delayed call in update.
void menu::gunDelay() { startbtnclick2(); }

// Opens the map. It serves both the button and startUp, so it sets the flags itself and does not
// depend on the view before it.
void menu::menustartbtn() {
  clickSound();
  show(shopbtn, false);
  if (AudioSource* s = bg3.get()) s->Play();
  // Showing the firstCamera object is not enough, since startUp and startbtnclick2 switch off the
  // Camera component itself.
  if (Camera* c = mapCamera()) c->setEnabled(true);
  gunselection = false;
  levelSelection = true;
  show(menuCamera, false);
  show(shopManagerGm, false);
  ShowTargetGm();
  show(secondcamera, false);
  show(menuButtonGm, false);
  show(levelButtonGm, true);
  show(firstCamera, true);
}

void menu::backtomenu() {
  clickSound();
  // Must be cleared before startUp, which picks the view from the flags. levelSelection is left as
  // it is: if set, startUp opens the map, otherwise the main menu.
  gunselection = false;
  GunHanddle::gunnumber = 0;
  if (AudioSource* s = bg3.get()) s->Play();
  store = false;
  startUp();
}

// Hides the panels of rifles 2 to 6. The first follows gunselection, so in the rifle view this
// call shows it.
void menu::GunHide() {
  const auto details = gunDetails();
  show(details[0], gunselection);
  for (size_t i = 1; i < details.size(); ++i) show(details[i], false);
}

// Rifles ------------------------------------------------------------------------------------------------------------

void menu::selectRifle(int rifle) {
  // The argument counts from 1 to 6, while the tables, the unlock keys and gunnumber count from 0.
  // Rifle 3 is index 2 and fills the bars with 0.7, 0.7 and 0.6.
  const size_t index = static_cast<size_t>(rifle - 1);
  const auto ys = highlights();
  for (size_t i = 0; i < ys.size(); ++i) show(ys[i], i == index);
  clickSound();
  const auto buys = buyButtons();
  const auto nexts = nextButtons();
  for (size_t i = 0; i < 6; ++i) {
    // The chosen rifle's own buttons are decided below, once its ownership is known.
    if (i == index) continue;
    show(buys[i], false);
    show(nexts[i], false);
  }
  // The first rifle has no buy button and no ownership check, so it can be taken at once.
  if (index == 0) {
    show(nexts[0], true);
  } else {
    // Exactly 1 means owned. Buy and next exclude each other, so the player sees one of the two.
    const bool owned = world().prefs().getInt(saved::kUnlockGun[index]) == 1;
    show(buys[index], !owned);
    show(nexts[index], owned);
  }
  setFill(damagePower, kRifles[index].damage);
  setFill(rofPower, kRifles[index].rateOfFire);
  setFill(aPower, kRifles[index].third);
  // Purchasebtnclick buys whichever rifle this index names.
  GunHanddle::gunnumber = rifle - 1;
  const auto details = gunDetails();
  for (size_t i = 0; i < details.size(); ++i) show(details[i], i == index);
}

// Buys the rifle last chosen. The balance is checked first, then cash and ownership are saved, and
// the buttons and cash text change after that.
void menu::Purchasebtnclick() {
  KeyValueStore& prefs = world().prefs();
  // Read at the press: a level played meanwhile may have paid into the balance.
  purchase = prefs.getInt(saved::kTotalCash);
  const int index = GunHanddle::gunnumber;
  const RiflePrice* rifle = riflePrice(index);
  // An index without a price entry ends here, before cash or ownership is touched.
  if (!rifle) return;
  const size_t i = static_cast<size_t>(index);
  // A balance equal to the price is enough: 500 cash buys a rifle priced 500 and leaves 0, while
  // 499 is refused.
  if (purchase < rifle->price) {
    playAtCam(errorsound, saved::soundVolume(prefs));
    show(inAppGO, true);
    // Routes the back key to closing this panel. The message shown below stays until
    // HideCashMessage or startUp sets its alpha to 0.
    inAppBool = true;
    setAlpha(notenoughmoney, 1);
    return;
  }
  purchase -= rifle->price;
  {
    // Paid and owned in one commit: a kill between the two must not take the cash without the rifle.
    const KeyValueStore::Batch together(prefs);
    prefs.setInt(saved::kTotalCash, purchase);
    prefs.setInt(rifle->unlockKey, 1);
  }
  show(buyButtons()[i], false);
  show(nextButtons()[i], true);
  // Keeps the displayed figure equal to the balance just saved.
  totalMcash = purchase;
  if (Text* t = highscroe.get()) t->text = std::to_string(purchase);
}

void menu::PlusBtnClick() {
  show(inAppGO, true);
  // While this is set, update gives the back key to PlusBtnClickClose.
  inAppBool = true;
}

void menu::PlusBtnClickClose() {
  show(inAppGO, false);
  inAppBool = false;
}

void menu::ShowCashMessage() { setAlpha(notenoughmoney, 1); }
void menu::HideCashMessage() { setAlpha(notenoughmoney, 0); }

void menu::errorbtnclick() { playAtCam(errorsound, saved::soundVolume(world().prefs())); }

// Missions ----------------------------------------------------------------------------------------------------------

void menu::mission1btnclick(int mission) {
  if (GameObject* c = firstCamera.get()) {
    if (SmoothFollow* f = c->getComponent<SmoothFollow>()) f->setEnabled(true);
  }
  // The button's argument chooses the typed text and the scene to play, while the panel, camera
  // target and delay come from mission 1's entry.
  qwe = mission;
  openMission(1);
}

void menu::mission2btnclick() {
  // Typing appends letters to whatever is shown, so leftover text would stand before the new
  // briefing and the finished text would never equal the message. Restarting with an empty message
  // also stops typing still under way.
  if (Text* t = AllText.get()) t->text.clear();
  message.clear();
  restartTyping();
  qwe = 2;
  openMission(2);
}

void menu::mission3btnclick() {
  // Must be set by the time the panel opens, since startwriting then picks the text by it.
  qwe = 3;
  openMission(3);
}
void menu::mission4btnclick() {
  qwe = 4;
  openMission(4);
}
void menu::mission5btnclick() {
  qwe = 5;
  openMission(5);
}

// Shows the notice and opens no briefing; qwe and the dialog flags keep their values.
void menu::mission6btnclick() { show(comingsoon, true); }

void menu::openMission(int number) {
  // The number must be in the mission table, since the entry is used without a test. The steps
  // below zoom the camera, give it the marker to follow and schedule the panel, whose opening
  // starts the typing.
  const Mission* m = mission(number);
  show(comingsoon, false);
  show(shopbtn, false);
  playAtCam(whooshSound, saved::soundVolume(world().prefs()));
  missionDetailDialog = true;
  // Holds off the back key until typeBriefing has written the last letter.
  animationRun = true;
  if (Camera* c = mapCamera()) c->fieldOfView = m->fieldOfView;
  // Also closes the briefing panels, so it must come before the new panel is shown.
  HideTargetGM();
  // The name must match a bound operation: mission 3 gives "Mission3DetailFun". The delay comes
  // from the mission's table entry.
  invoke("Mission" + std::to_string(number) + "DetailFun", m->briefingDelay);
  enemyTransform = world().find(m->mapTarget);
  if (GameObject* c = firstCamera.get()) {
    if (SmoothFollow* f = c->getComponent<SmoothFollow>()) f->target = enemyTransform;
  }
}

// This and the five below are called by name from openMission after its delay. Activating the
// panel is what sets off the operations listed in its CallOnEnable.
void menu::Mission1DetailFun() { show(Mission1DetailGM, true); }
void menu::Mission2DetailFun() { show(Mission2DetailGM, true); }
void menu::Mission3DetailFun() { show(Mission3DetailGM, true); }
void menu::Mission4DetailFun() { show(Mission4DetailGM, true); }
void menu::Mission5DetailFun() { show(Mission5DetailGM, true); }
void menu::Mission6DetailFun() { show(Mission6DetailGM, true); }

void menu::startwriting() {
  const std::array<const std::string*, 5> messages = {&message1, &message2, &message3, &message4, &message5};
  // Mission 2 takes message2 from index 1. A number outside 1 to 5 gives an empty message, and
  // nothing is typed.
  message = qwe >= 1 && qwe <= 5 ? *messages[static_cast<size_t>(qwe - 1)] : std::string();
  restartTyping();
}

void menu::restartTyping() {
  // A sequence still running would add its letters to the same text and mix two briefings, so it
  // is stopped before the new one starts.
  stopAllSequences();
  startSequence(typeBriefing());
}

Sequence menu::typeBriefing() {
  // The letters go in only while the briefing is open: leaving it cuts the text short.
  const std::string text = message;
  // Walks a copy, because message is a member that other operations can change while this sequence
  // waits between letters.
  for (char letter : text) {
    if (missionDetailDialog) {
      if (Text* t = AllText.get()) t->text += letter;
      playAtCam(typingSound, saved::soundVolume(world().prefs()));
    }
    const Text* t = AllText.get();
    // The end is recognised by comparing the shown text with the whole message. For "GO" the test
    // fails after "G" and passes after "O", and the play button appears with that last letter.
    // Letters skipped while the briefing was closed leave the text short, so the button stays
    // hidden.
    if (t && t->text == message) {
      animationRun = false;
      show(playbtn1, true);
    }
    co_await waitSeconds(letterPause);
  }
}

// Leaves the briefing of whichever mission is open, not just the first; update calls it for the
// back key too.
void menu::mission1Backbtnclick() {
  show(comingsoon, false);
  show(playbtn1, false);
  // With 0, PlaybtnClick loads no scene and startwriting has no text to type.
  qwe = 0;
  if (Text* t = AllText.get()) t->text.clear();
  // An empty message makes the restart below end at once, so its effect is to stop the current
  // typing.
  message.clear();
  restartTyping();
  invoke("le", 2);
  clickSound();
  missionDetailDialog = false;
  if (Camera* c = mapCamera()) c->fieldOfView = kOpenFieldOfView;
  // The markers and the back button return three seconds later, not together with the camera.
  invoke("ShowTargetGm", 3);
  if (GameObject* c = firstCamera.get()) {
    // The target is dropped before the camera is placed, or the follower could pull it back
    // towards the marker.
    if (SmoothFollow* f = c->getComponent<SmoothFollow>()) f->target = nullptr;
    // The markers are drawn for the map's own view, so the camera goes back to where it looks over the map.
    c->transform().setPositionAndRotation(mapCameraPosition_, quatFromEuler(kMapCameraEuler));
  }
  AllDetailHide();
}

// Clears the briefing text a second time, two seconds after the briefing is left.
void menu::le() {
  if (Text* t = AllText.get()) t->text.clear();
}

void menu::PlaybtnClick() {
  clickSound();
  show(Loading, true);
  // Only missions 1 to 5 have a briefing and load from here; 0 means none is open.
  if (qwe >= 1 && qwe <= 5) loadMission(world(), qwe);
}

// Loads the mission it is given and does not read qwe, so the number has to be one in the table.
void menu::playScene(int number) {
  clickSound();
  show(Loading, true);
  loadMission(world(), number);
}

void menu::level6btnclick() { loadMission(world(), 6); }

// Shows the ten markers whether or not their missions are open; the locks and buttons set by
// startUp tell those apart.
void menu::ShowTargetGm() {
  for (GameObject* l :
       {L1.get(), L2.get(), L3.get(), L4.get(), L5.get(), L6.get(), L7.get(), L8.get(), L9.get(), L10.get()}) {
    show(l, true);
  }
  show(backToMenu, true);
}

// Does more than hide the markers: it closes the briefing panels and hides the back button. A view
// that needs that button has to show it after this call.
void menu::HideTargetGM() {
  AllDetailHide();
  for (GameObject* l :
       {L1.get(), L2.get(), L3.get(), L4.get(), L5.get(), L6.get(), L7.get(), L8.get(), L9.get(), L10.get()}) {
    show(l, false);
  }
  show(backToMenu, false);
}

// Touches the panels alone. missionDetailDialog and qwe keep their values, so leaving a briefing
// properly goes through mission1Backbtnclick.
void menu::AllDetailHide() {
  for (GameObject* d : missionDetails()) show(d, false);
}

// Panels and links ------------------------------------------------------------------------------------------------

void menu::SettingBtnClick() {
  clickSound();
  // With this set, the back key closes the settings and does not ask about quitting.
  settingDialog = true;
  show(menuButtonGm, false);
  show(title, false);
  show(settingPanel, true);
}

void menu::settingclosebtnclick() {
  clickSound();
  show(settingPanel, false);
  show(menuButtonGm, true);
  show(title, true);
  settingDialog = false;
}

void menu::ExitBtnClick() {
  clickSound();
  // A toggle, because update does not test quitDialog: a second back press on the main menu closes
  // the dialog again.
  quitDialog = !quitDialog;
  show(quitGO, quitDialog);
  for (const Ref<GameObject>* o : {&menuButtonGm, &title, &cash, &shopbtn}) show(*o, !quitDialog);
}

void menu::yesbtnclick() {
  clickSound();
  world().requestQuit();
}

void menu::nobtnclick() {
  clickSound();
  // Set outright and not toggled, so pressing it twice cannot reopen the dialog.
  quitDialog = false;
  show(quitGO, false);
  for (const Ref<GameObject>* o : {&menuButtonGm, &title, &cash, &shopbtn}) show(*o, true);
}

void menu::morebtnclick() {
  clickSound();
  BuildSettings::current().openWebPage("developerPage");
}

void menu::RateUs() { BuildSettings::current().openWebPage("storeListing"); }

void menu::faceBookBtnClick() { BuildSettings::current().openWebPage("socialPage"); }

void menu::sharebtnclick() { clickSound(); }

void menu::campaignbtnclick() {
  clickSound();
  // The flags are static and would survive the scene change. Left set, levelSelection would make
  // the next mission menu open on the map and not on its main menu.
  gunselection = levelSelection = store = false;
  settingDialog = quitDialog = missionDetailDialog = inAppBool = animationRun = false;
  qwe = 0;
  GunHanddle::gunnumber = 0;
  world().loadScene(kMenuScene);
}

// Sound settings ----------------------------------------------------------------------------------------------------

void menu::MusicIncrease() {
  clickForMusic();
  // The step starts from the bar's fill, which applyVolumes took from the saved volume.
  setMusic(saved::volumeStepUp(fillOf(musicBar)));
  // Runs after setMusic because the icons read the volume it has just given to cam.
  showMusicIcons();
}

void menu::MusicDecrease() {
  clickForMusic();
  setMusic(saved::volumeStepDown(fillOf(musicBar)));
}

// Pressed while the on icon is showing, so it mutes the music.
void menu::music_on_btn_click() {
  clickForMusic();
  setMusic(0);
  show(musicon, false);
  show(musicoff, true);
}

void menu::music_off_btn_click() {
  clickForMusic();
  // Returns to full volume; the level before muting is not remembered.
  setMusic(1);
  show(musicon, true);
  show(musicoff, false);
}

void menu::soundIncrease() {
  // The click reads the saved volume before the step, so it plays at the old loudness.
  playAtCam2(click, saved::soundVolume(world().prefs()));
  setSound(saved::volumeStepUp(fillOf(soundBar)));
  show(soundon, true);
  show(soundoff, false);
}

void menu::soundDecrease() {
  playAtCam2(click, saved::soundVolume(world().prefs()));
  setSound(saved::volumeStepDown(fillOf(soundBar)));
}

void menu::sound_on_btn_click() {
  // Played before the volume is saved as 0, or the click would be silent.
  playAtCam(click, saved::soundVolume(world().prefs()));
  setSound(0);
  show(soundon, false);
  show(soundoff, true);
}

void menu::sound_off_btn_click() {
  playAtCam(click, saved::soundVolume(world().prefs()));
  setSound(1);
  // setSound changes the bar and the saved value but not this source, so it is set here.
  setVolume(cam2, 1);
  show(soundon, true);
  show(soundoff, false);
}

// Uses the sound volume, so the music buttons can still be heard when the music is at 0.
void menu::clickForMusic() { playAtCam(click, saved::soundVolume(world().prefs())); }

// The bar, the saved key and the menu's two music sources follow one value, clamped to 0..1 as the bar is.
void menu::setMusic(float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  setFill(musicBar, volume);
  world().prefs().setFloat(saved::kMusic, volume);
  setVolume(cam, volume);
  setVolume(cam3, volume);
}

// Effects played by this menu read the saved value each time, so a change applies from the next
// sound on.
void menu::setSound(float volume) {
  // A step beyond either end is cut before it is shown or saved: 1.05 becomes 1 and -0.05 becomes
  // 0.
  volume = std::clamp(volume, 0.0f, 1.0f);
  setFill(soundBar, volume);
  world().prefs().setFloat(saved::kSound, volume);
}

// Helpers -----------------------------------------------------------------------------------------------------------

void menu::playAtCam(const ClipRef& clip, float volume) {
  if (!clip) return;
  // Without cam the sound is placed at the menu's own object.
  const Vec3 at = cam ? cam->transform().position() : transform().position();
  AudioSource::PlayClipAtPoint(world(), clip, at, volume);
}

// Does the same with cam2 as the place; the sound step buttons use it.
void menu::playAtCam2(const ClipRef& clip, float volume) {
  if (!clip) return;
  const Vec3 at = cam2 ? cam2->transform().position() : transform().position();
  AudioSource::PlayClipAtPoint(world(), clip, at, volume);
}

void menu::clickSound() { playAtCam(click, saved::soundVolume(world().prefs())); }

// Null when the object or its Camera is missing, so callers test the result.
Camera* menu::mapCamera() const {
  GameObject* c = firstCamera.get();
  return c ? c->getComponent<Camera>() : nullptr;
}

std::array<GameObject*, 6> menu::gunDetails() const {
  return {gun1Detail.get(), gun2Detail.get(), gun3Detail.get(), gun4Detail.get(), gun5Detail.get(), gun6Detail.get()};
}
std::array<GameObject*, 6> menu::highlights() const {
  return {y1.get(), y2.get(), y3.get(), y4.get(), y5.get(), y6.get()};
}
// The empty first slot stands for the first rifle, which is not sold, and lines the table up with
// gunnumber. Index 2 is then purchasebtn2, nextbtn2 and gun3Detail, which belong to the same
// rifle.
std::array<GameObject*, 6> menu::buyButtons() const {
  return {nullptr, purchasebtn1.get(), purchasebtn2.get(), purchasebtn3.get(), purchasebtn4.get(), purchasebtn5.get()};
}
std::array<GameObject*, 6> menu::nextButtons() const {
  return {nextbtn0.get(), nextbtn1.get(), nextbtn2.get(), nextbtn3.get(), nextbtn4.get(), nextbtn5.get()};
}
// Mission n sits at index n - 1.
std::array<GameObject*, 6> menu::missionDetails() const {
  return {Mission1DetailGM.get(), Mission2DetailGM.get(), Mission3DetailGM.get(),
          Mission4DetailGM.get(), Mission5DetailGM.get(), Mission6DetailGM.get()};
}
// Hands out pointers to the members themselves, so startUp can write the flags and update can read
// them through the same table.
std::array<bool*, 6> menu::ringFlags() {
  return {&level1rotatbool, &level2rotatbool, &level3rotatbool, &level4rotatbool, &level5rotatbool, &level6rotatbool};
}

// Binding ---------------------------------------------------------------------------------------------------------

SNIPER_BIND(menu) {
  // These names are used by content and by the delayed calls above, some of them built from a
  // number, so renaming one means changing its users too. State worked out at run time, such as
  // bg3, the ring flags and mapCameraPosition_, is not listed.
  bind<menu>("menu")
      .field("title", &menu::title)
      .field("menuButtonGm", &menu::menuButtonGm)
      .field("cash", &menu::cash)
      .field("shopbtn", &menu::shopbtn)
      .field("menuCamera", &menu::menuCamera)
      .field("quitGO", &menu::quitGO)
      .field("secondcamera", &menu::secondcamera)
      .field("shopManagerGm", &menu::shopManagerGm)
      .field("gun1Detail", &menu::gun1Detail)
      .field("gun2Detail", &menu::gun2Detail)
      .field("gun3Detail", &menu::gun3Detail)
      .field("gun4Detail", &menu::gun4Detail)
      .field("gun5Detail", &menu::gun5Detail)
      .field("gun6Detail", &menu::gun6Detail)
      .field("y1", &menu::y1)
      .field("y2", &menu::y2)
      .field("y3", &menu::y3)
      .field("y4", &menu::y4)
      .field("y5", &menu::y5)
      .field("y6", &menu::y6)
      .field("damagePower", &menu::damagePower)
      .field("rofPower", &menu::rofPower)
      .field("aPower", &menu::aPower)
      .field("purchasebtn1", &menu::purchasebtn1)
      .field("purchasebtn2", &menu::purchasebtn2)
      .field("purchasebtn3", &menu::purchasebtn3)
      .field("purchasebtn4", &menu::purchasebtn4)
      .field("purchasebtn5", &menu::purchasebtn5)
      .field("nextbtn0", &menu::nextbtn0)
      .field("nextbtn1", &menu::nextbtn1)
      .field("nextbtn2", &menu::nextbtn2)
      .field("nextbtn3", &menu::nextbtn3)
      .field("nextbtn4", &menu::nextbtn4)
      .field("nextbtn5", &menu::nextbtn5)
      .field("purchased", &menu::purchased)
      .field("highscroe", &menu::highscroe)
      .field("notenoughmoney", &menu::notenoughmoney)
      .field("inAppGO", &menu::inAppGO)
      .field("firstCamera", &menu::firstCamera)
      .field("levelButtonGm", &menu::levelButtonGm)
      .field("L1", &menu::L1)
      .field("L2", &menu::L2)
      .field("L3", &menu::L3)
      .field("L4", &menu::L4)
      .field("L5", &menu::L5)
      .field("L6", &menu::L6)
      .field("L7", &menu::L7)
      .field("L8", &menu::L8)
      .field("L9", &menu::L9)
      .field("L10", &menu::L10)
      .field("backToMenu", &menu::backToMenu)
      .field("p2", &menu::p2)
      .field("p3", &menu::p3)
      .field("p4", &menu::p4)
      .field("p5", &menu::p5)
      .field("p6", &menu::p6)
      .field("lock2", &menu::lock2)
      .field("lock3", &menu::lock3)
      .field("lock4", &menu::lock4)
      .field("lock5", &menu::lock5)
      .field("lock6", &menu::lock6)
      .field("L11", &menu::L11)
      .field("L22", &menu::L22)
      .field("L33", &menu::L33)
      .field("L44", &menu::L44)
      .field("L55", &menu::L55)
      .field("L66", &menu::L66)
      .field("level1rotat", &menu::level1rotat)
      .field("level2rotat", &menu::level2rotat)
      .field("level3rotat", &menu::level3rotat)
      .field("level4rotat", &menu::level4rotat)
      .field("level5rotat", &menu::level5rotat)
      .field("level6rotat", &menu::level6rotat)
      .field("Mission1DetailGM", &menu::Mission1DetailGM)
      .field("Mission2DetailGM", &menu::Mission2DetailGM)
      .field("Mission3DetailGM", &menu::Mission3DetailGM)
      .field("Mission4DetailGM", &menu::Mission4DetailGM)
      .field("Mission5DetailGM", &menu::Mission5DetailGM)
      .field("Mission6DetailGM", &menu::Mission6DetailGM)
      .field("comingsoon", &menu::comingsoon)
      .field("playbtn1", &menu::playbtn1)
      .field("AllText", &menu::AllText)
      .field("message1", &menu::message1)
      .field("message2", &menu::message2)
      .field("message3", &menu::message3)
      .field("message4", &menu::message4)
      .field("message5", &menu::message5)
      .field("letterPause", &menu::letterPause)
      .field("typingSound", &menu::typingSound)
      .field("whooshSound", &menu::whooshSound)
      .field("Loading", &menu::Loading)
      .field("click", &menu::click)
      .field("errorsound", &menu::errorsound)
      .field("cam", &menu::cam)
      .field("cam2", &menu::cam2)
      .field("cam3", &menu::cam3)
      .field("musicBar", &menu::musicBar)
      .field("soundBar", &menu::soundBar)
      .field("musicon", &menu::musicon)
      .field("musicoff", &menu::musicoff)
      .field("soundon", &menu::soundon)
      .field("soundoff", &menu::soundoff)
      .field("settingPanel", &menu::settingPanel)
      .staticField("gunselection", &menu::gunselection)
      .staticField("levelSelection", &menu::levelSelection)
      .staticField("store", &menu::store)
      .staticField("settingDialog", &menu::settingDialog)
      .staticField("quitDialog", &menu::quitDialog)
      .staticField("missionDetailDialog", &menu::missionDetailDialog)
      .staticField("inAppBool", &menu::inAppBool)
      .staticField("animationRun", &menu::animationRun)
      .staticField("qwe", &menu::qwe)
      .staticField("totalMcash", &menu::totalMcash)
      .op("startbtnclickStore", &menu::startbtnclickStore)
      .op("startbtnclick", &menu::startbtnclick)
      .op("startbtnclick2", &menu::startbtnclick2)
      .op("gunDelay", &menu::gunDelay)
      .op("menustartbtn", &menu::menustartbtn)
      .op("backtomenu", &menu::backtomenu)
      .op("gun1detailbtnclick", &menu::gun1detailbtnclick)
      .op("gun2detailbtnclick", &menu::gun2detailbtnclick)
      .op("gun3detailbtnclick", &menu::gun3detailbtnclick)
      .op("gun4detailbtnclick", &menu::gun4detailbtnclick)
      .op("gun5detailbtnclick", &menu::gun5detailbtnclick)
      .op("gun6detailbtnclick", &menu::gun6detailbtnclick)
      .op("Purchasebtnclick", &menu::Purchasebtnclick)
      .op("PlusBtnClick", &menu::PlusBtnClick)
      .op("PlusBtnClickClose", &menu::PlusBtnClickClose)
      .op("ShowCashMessage", &menu::ShowCashMessage)
      .op("HideCashMessage", &menu::HideCashMessage)
      .op("errorbtnclick", &menu::errorbtnclick)
      .op("mission1btnclick", &menu::mission1btnclick)
      .op("mission2btnclick", &menu::mission2btnclick)
      .op("mission3btnclick", &menu::mission3btnclick)
      .op("mission4btnclick", &menu::mission4btnclick)
      .op("mission5btnclick", &menu::mission5btnclick)
      .op("mission6btnclick", &menu::mission6btnclick)
      .op("Mission1DetailFun", &menu::Mission1DetailFun)
      .op("Mission2DetailFun", &menu::Mission2DetailFun)
      .op("Mission3DetailFun", &menu::Mission3DetailFun)
      .op("Mission4DetailFun", &menu::Mission4DetailFun)
      .op("Mission5DetailFun", &menu::Mission5DetailFun)
      .op("Mission6DetailFun", &menu::Mission6DetailFun)
      .op("startwriting", &menu::startwriting)
      .op("mission1Backbtnclick", &menu::mission1Backbtnclick)
      .op("le", &menu::le)
      .op("PlaybtnClick", &menu::PlaybtnClick)
      .op("PlaybtnClicktwo", &menu::PlaybtnClicktwo)
      .op("PlaybtnClickthree", &menu::PlaybtnClickthree)
      .op("PlaybtnClickfour", &menu::PlaybtnClickfour)
      .op("PlaybtnClickfive", &menu::PlaybtnClickfive)
      .op("PlaybtnClicksix", &menu::PlaybtnClicksix)
      .op("level6btnclick", &menu::level6btnclick)
      .op("ShowTargetGm", &menu::ShowTargetGm)
      .op("HideTargetGM", &menu::HideTargetGM)
      .op("AllDetailHide", &menu::AllDetailHide)
      .op("GunHide", &menu::GunHide)
      .op("SettingBtnClick", &menu::SettingBtnClick)
      .op("settingclosebtnclick", &menu::settingclosebtnclick)
      .op("ExitBtnClick", &menu::ExitBtnClick)
      .op("yesbtnclick", &menu::yesbtnclick)
      .op("nobtnclick", &menu::nobtnclick)
      .op("morebtnclick", &menu::morebtnclick)
      .op("RateUs", &menu::RateUs)
      .op("faceBookBtnClick", &menu::faceBookBtnClick)
      .op("sharebtnclick", &menu::sharebtnclick)
      .op("campaignbtnclick", &menu::campaignbtnclick)
      .op("MusicIncrease", &menu::MusicIncrease)
      .op("MusicDecrease", &menu::MusicDecrease)
      .op("music_on_btn_click", &menu::music_on_btn_click)
      .op("music_off_btn_click", &menu::music_off_btn_click)
      .op("soundIncrease", &menu::soundIncrease)
      .op("soundDecrease", &menu::soundDecrease)
      .op("sound_on_btn_click", &menu::sound_on_btn_click)
      .op("sound_off_btn_click", &menu::sound_off_btn_click);
}

}  // namespace sniper
