// The mission menu on its shipped scene: the sound settings' bars, steps, on/off pairs and what they do to the
// menu's sources; buying and choosing rifles; the mission locks and the newest mission's ring; the back key through
// every screen; the typed briefing, cut short by leaving it; a completed mission opening the next briefing; and the
// play buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/hud/user_interface.hpp"
#include "game/menus/menu.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_list.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {
namespace {

constexpr float kFrame = 1.0f / 60;

// The saved settings of one install, shared by the worlds of its visits to the menu.
class SharedStore final : public KeyValueStore {
 public:
  explicit SharedStore(KeyValueStore& store) : store_(store) {}
  std::int32_t getInt(std::string_view key) const override { return store_.getInt(key); }
  float getFloat(std::string_view key) const override { return store_.getFloat(key); }
  bool hasKey(std::string_view key) const override { return store_.hasKey(key); }
  void setInt(std::string_view key, std::int32_t value) override { store_.setInt(key, value); }
  void setFloat(std::string_view key, float value) override { store_.setFloat(key, value); }
  std::vector<std::pair<std::string, Value>> entries() const override { return store_.entries(); }

 private:
  KeyValueStore& store_;
};

class MissionMenuTest : public ::testing::Test {
 protected:
  MissionMenuTest() { Registry::get().resetStatics(); }
  ~MissionMenuTest() override {
    world.reset();
    Registry::get().resetStatics();
  }

  // A new world on the same saved settings (a later visit of the menu, or the menu after a level), the class-wide
  // fields kept; the menu scene loads, other scenes are only noted.
  void open() {
    world.reset();
    world = std::make_unique<World>();
    world->setPrefs(std::make_unique<SharedStore>(*store));
    world->addSystem(std::make_unique<Input>());
    audio = &world->addSystem(std::make_unique<AudioSystem>(AudioDevice::openNull())).device();
    world->setSceneLoader([this](World& w, const std::string& name) {
      if (name == kMissionMenuScene) {
        library.loadScene(w, name);
      } else {
        loaded.push_back(name);
      }
      return true;
    });
    world->loadSceneNow(kMissionMenuScene);
    step();
  }
  void step(float seconds = kFrame) {
    for (int i = 0, n = std::max(1, static_cast<int>(seconds / kFrame + 0.5f)); i < n; ++i) world->step(kFrame);
  }
  void back() {
    Input::current()->injectKey("escape", true);
    step();
    Input::current()->injectKey("escape", false);
    step();
  }
  menu& m() { return *world->findObjectOfType<menu>(); }
  KeyValueStore& prefs() { return world->prefs(); }
  static bool on(const Ref<GameObject>& o) { return o && o->activeSelf(); }
  static float fill(const Ref<Image>& i) { return i->fillAmount(); }
  static float volume(const Ref<GameObject>& o) { return o->getComponent<AudioSource>()->volume; }

  ContentLibrary library{SNIPER_CONTENT_DIR};
  std::unique_ptr<MemoryStore> store = std::make_unique<MemoryStore>();
  std::unique_ptr<World> world;
  AudioDevice* audio = nullptr;
  std::vector<std::string> loaded;
};

// Sound settings ----------------------------------------------------------------------------------------------------

// A fresh install is heard at full volume; volumes the player saved, silence included, are theirs.
TEST_F(MissionMenuTest, AFreshInstallStartsAtFullVolumeAndSavedSilenceStaysSilent) {
  open();
  EXPECT_EQ(fill(m().musicBar), 1);
  EXPECT_EQ(fill(m().soundBar), 1);
  EXPECT_TRUE(on(m().musicon));
  EXPECT_FALSE(on(m().musicoff));
  EXPECT_TRUE(on(m().soundon));
  EXPECT_FALSE(on(m().soundoff));
  EXPECT_EQ(volume(m().cam), 1);
  EXPECT_EQ(volume(m().cam3), 1);
  EXPECT_EQ(volume(m().cam2), 1);
  EXPECT_FALSE(prefs().hasKey(saved::kMusic)) << "nothing is saved until the player sets it";

  store->setFloat(saved::kMusic, 0);
  store->setFloat(saved::kSound, 0);
  open();
  EXPECT_EQ(fill(m().musicBar), 0);
  EXPECT_EQ(fill(m().soundBar), 0);
  EXPECT_FALSE(on(m().musicon));
  EXPECT_TRUE(on(m().musicoff));
  EXPECT_FALSE(on(m().soundon));
  EXPECT_TRUE(on(m().soundoff));
  EXPECT_EQ(volume(m().cam), 0);
  EXPECT_EQ(volume(m().cam3), 0);
  EXPECT_EQ(volume(m().cam2), 0);
}

TEST_F(MissionMenuTest, VolumeStepsStopAtTheirLimitsAndEverySourceFollowsItsVolume) {
  store->setFloat(saved::kMusic, 0);
  store->setFloat(saved::kSound, 0);
  open();
  for (int i = 0; i < 14; ++i) m().MusicIncrease();
  EXPECT_NEAR(prefs().getFloat(saved::kMusic), 0.994f, 1e-4f);
  EXPECT_TRUE(on(m().musicon));
  m().MusicIncrease();  // above 0.929: no further step
  EXPECT_NEAR(prefs().getFloat(saved::kMusic), 0.994f, 1e-4f);
  EXPECT_FLOAT_EQ(volume(m().cam), prefs().getFloat(saved::kMusic));
  EXPECT_FLOAT_EQ(volume(m().cam3), prefs().getFloat(saved::kMusic));

  // From full, fourteen steps down never reach silence: only the on face does.
  m().music_off_btn_click();
  EXPECT_EQ(prefs().getFloat(saved::kMusic), 1);
  for (int i = 0; i < 15; ++i) m().MusicDecrease();
  EXPECT_NEAR(prefs().getFloat(saved::kMusic), 0.006f, 1e-4f);
  EXPECT_NEAR(volume(m().cam), 0.006f, 1e-4f);
  EXPECT_TRUE(on(m().musicon));
  m().music_on_btn_click();
  EXPECT_EQ(prefs().getFloat(saved::kMusic), 0);
  EXPECT_EQ(volume(m().cam3), 0);
  EXPECT_FALSE(on(m().musicon));
  EXPECT_TRUE(on(m().musicoff));

  // The effects: a step up shows the on face; the off face switches to full, the effects source with it; the on
  // face silences every later click but leaves the effects source as it is.
  m().soundIncrease();
  EXPECT_NEAR(prefs().getFloat(saved::kSound), 0.071f, 1e-5f);
  EXPECT_TRUE(on(m().soundon));
  EXPECT_EQ(volume(m().cam2), 0);
  m().sound_off_btn_click();
  EXPECT_EQ(prefs().getFloat(saved::kSound), 1);
  EXPECT_EQ(volume(m().cam2), 1);
  m().soundDecrease();
  EXPECT_NEAR(fill(m().soundBar), 0.929f, 1e-5f);
  m().sound_on_btn_click();
  EXPECT_EQ(prefs().getFloat(saved::kSound), 0);
  EXPECT_EQ(fill(m().soundBar), 0);
  EXPECT_EQ(volume(m().cam2), 1);
  EXPECT_FALSE(on(m().soundon));
  EXPECT_TRUE(on(m().soundoff));
}

TEST_F(MissionMenuTest, InterfaceSoundsPlayAtTheEffectsVolumeAsItWasBeforeThePress) {
  store->setFloat(saved::kSound, 0.5f);
  open();
  audio->clearPlayLog();
  m().soundDecrease();        // 0.5, then the bar steps down
  m().sound_on_btn_click();   // at the stepped value, then silence
  m().startbtnclick();        // silent
  m().sound_off_btn_click();  // still silent, then full
  m().errorbtnclick();
  std::vector<std::pair<std::string, float>> played;
  for (const PlayRecord& r : audio->playLog()) played.emplace_back(r.clip, r.gain);
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played[0], (std::pair<std::string, float>{"click", 0.5f}));
  EXPECT_EQ(played[1].first, "click");
  EXPECT_NEAR(played[1].second, 0.429f, 1e-5f);
  EXPECT_EQ(played[2], (std::pair<std::string, float>{"click", 0}));
  EXPECT_EQ(played[3], (std::pair<std::string, float>{"click", 0}));
  EXPECT_EQ(played[4], (std::pair<std::string, float>{"error", 1}));
}

TEST_F(MissionMenuTest, MusicRaisedFromSilenceAndLoweredAsOftenIsSilentAgain) {
  open();
  m().music_on_btn_click();
  for (int i = 0; i < 3; ++i) m().MusicIncrease();
  for (int i = 0; i < 3; ++i) m().MusicDecrease();
  EXPECT_EQ(fill(m().musicBar), 0);
  EXPECT_EQ(prefs().getFloat(saved::kMusic), 0);
}

TEST_F(MissionMenuTest, TheNextVisitStartsOnTheSavedVolumes) {
  store->setFloat(saved::kSound, 0);
  open();
  m().music_off_btn_click();
  for (int i = 0; i < 3; ++i) m().MusicDecrease();
  m().soundIncrease();
  open();
  EXPECT_NEAR(fill(m().musicBar), 0.787f, 1e-5f);
  EXPECT_NEAR(volume(m().cam), 0.787f, 1e-5f);
  EXPECT_NEAR(volume(m().cam3), 0.787f, 1e-5f);
  EXPECT_NEAR(fill(m().soundBar), 0.071f, 1e-5f);
  EXPECT_NEAR(volume(m().cam2), 0.071f, 1e-5f);
  EXPECT_TRUE(on(m().musicon));
  EXPECT_TRUE(on(m().soundon));
}

// Rifles ------------------------------------------------------------------------------------------------------------

TEST_F(MissionMenuTest, BuyingTakesThePriceAtOnceOrShowsTheCashPanel) {
  struct Case {
    int cash;
    int rifle;  // 2..6
    int price;
    bool bought;
  };
  for (const Case c : {Case{3000, 2, 3000, true}, Case{2999, 2, 3000, false}, Case{35000, 6, 35000, true},
                       Case{34999, 6, 35000, false}}) {
    SCOPED_TRACE(std::to_string(c.cash) + " for rifle " + std::to_string(c.rifle));
    world.reset();
    store = std::make_unique<MemoryStore>();
    Registry::get().resetStatics();
    open();
    prefs().setInt(saved::kTotalCash, c.cash);
    m().startbtnclickStore();
    Registry::get().call(m(), "gun" + std::to_string(c.rifle) + "detailbtnclick");
    const size_t i = static_cast<size_t>(c.rifle - 1);
    const std::array<Ref<GameObject>, 6> buy = {nullptr,          m().purchasebtn1, m().purchasebtn2,
                                                m().purchasebtn3, m().purchasebtn4, m().purchasebtn5};
    const std::array<Ref<GameObject>, 6> next = {m().nextbtn0, m().nextbtn1, m().nextbtn2,
                                                 m().nextbtn3, m().nextbtn4, m().nextbtn5};
    EXPECT_TRUE(on(buy[i]));
    m().Purchasebtnclick();
    const int price = c.price;
    EXPECT_EQ(prefs().getInt(saved::kTotalCash), c.bought ? c.cash - price : c.cash);
    EXPECT_EQ(prefs().getInt(saved::kUnlockGun[i]), c.bought ? 1 : 0);
    EXPECT_EQ(on(buy[i]), !c.bought);
    EXPECT_EQ(on(next[i]), c.bought);
    EXPECT_EQ(menu::inAppBool, !c.bought);
    EXPECT_EQ(on(m().inAppGO), !c.bought);
    EXPECT_EQ(m().notenoughmoney->color.a, c.bought ? 0 : 1);
    if (c.bought) EXPECT_EQ(m().highscroe->text, std::to_string(c.cash - price));
  }
}

TEST_F(MissionMenuTest, CashPaidWhileTheMenuWasOpenCountsAndAnOwnedRifleIsNotOffered) {
  open();
  EXPECT_EQ(m().highscroe->text, "0");
  prefs().setInt(saved::kTotalCash, 7000);  // a level paid in after the menu read the balance
  m().startbtnclick();
  m().gun3detailbtnclick();
  m().Purchasebtnclick();
  EXPECT_EQ(prefs().getInt(saved::kUnlockGun[2]), 1);
  EXPECT_EQ(prefs().getInt(saved::kTotalCash), 0);

  // The next visit hides the buy button of the owned rifle whenever it is selected.
  open();
  m().startbtnclick();
  m().gun3detailbtnclick();
  EXPECT_FALSE(on(m().purchasebtn2));
  EXPECT_TRUE(on(m().nextbtn2));
  m().Purchasebtnclick();  // not offered, and buying it again would be short anyway
  EXPECT_EQ(prefs().getInt(saved::kTotalCash), 0);
}

TEST_F(MissionMenuTest, SelectingARifleShowsOnlyItsViewBarsAndButtonAndChoosesItForTheNextLevel) {
  open();
  prefs().setInt(saved::kUnlockGun[4], 1);
  m().startbtnclick();
  for (int rifle = 6; rifle >= 1; --rifle) {
    SCOPED_TRACE(rifle);
    Registry::get().call(m(), "gun" + std::to_string(rifle) + "detailbtnclick");
    const size_t r = static_cast<size_t>(rifle - 1);
    EXPECT_EQ(GunHanddle::gunnumber, rifle - 1);
    const std::array<Ref<GameObject>, 6> details = {m().gun1Detail, m().gun2Detail, m().gun3Detail,
                                                    m().gun4Detail, m().gun5Detail, m().gun6Detail};
    const std::array<Ref<GameObject>, 6> ys = {m().y1, m().y2, m().y3, m().y4, m().y5, m().y6};
    const std::array<Ref<GameObject>, 6> buy = {nullptr,          m().purchasebtn1, m().purchasebtn2,
                                                m().purchasebtn3, m().purchasebtn4, m().purchasebtn5};
    const std::array<Ref<GameObject>, 6> next = {m().nextbtn0, m().nextbtn1, m().nextbtn2,
                                                 m().nextbtn3, m().nextbtn4, m().nextbtn5};
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(on(details[i]), i == r) << i;
      EXPECT_EQ(on(ys[i]), i == r) << i;
      const bool owned = i == 0 || i == 4;
      EXPECT_EQ(on(next[i]), i == r && owned) << i;
      if (i > 0) EXPECT_EQ(on(buy[i]), i == r && !owned) << i;
    }
    // The shop's bars of each rifle: damage, rate of fire and the third bar.
    constexpr std::array<std::array<float, 3>, 6> kBars = {{{0.4f, 0.52f, 0.4f},
                                                            {0.6f, 0.62f, 0.5f},
                                                            {0.7f, 0.7f, 0.6f},
                                                            {0.8f, 0.85f, 0.66f},
                                                            {0.9f, 0.9f, 0.86f},
                                                            {0.92f, 0.89f, 0.95f}}};
    EXPECT_FLOAT_EQ(fill(m().damagePower), kBars[r][0]);
    EXPECT_FLOAT_EQ(fill(m().rofPower), kBars[r][1]);
    EXPECT_FLOAT_EQ(fill(m().aPower), kBars[r][2]);
  }
}

// Map ---------------------------------------------------------------------------------------------------------------

TEST_F(MissionMenuTest, TheHighestOpenMissionSetsTheLocksAndSpinsItsRing) {
  open();
  EXPECT_TRUE(m().level1rotatbool);  // a fresh install: only mission 1
  EXPECT_FALSE(on(m().p2));
  EXPECT_TRUE(on(m().lock2));

  prefs().setInt(saved::kLevel4Lock, 1);  // mission 2's key was never written
  open();
  const std::array<Ref<GameObject>, 5> buttons = {m().p2, m().p3, m().p4, m().p5, m().p6};
  const std::array<Ref<GameObject>, 5> locks = {m().lock2, m().lock3, m().lock4, m().lock5, m().lock6};
  for (size_t i = 0; i < 5; ++i) {
    const bool open = i + 2 <= 4;
    EXPECT_EQ(on(buttons[i]), open) << i + 2;
    EXPECT_EQ(on(locks[i]), !open) << i + 2;
  }
  EXPECT_TRUE(m().level4rotatbool);
  EXPECT_FALSE(m().level1rotatbool || m().level2rotatbool || m().level3rotatbool || m().level5rotatbool ||
               m().level6rotatbool);
  const float before = eulerFromQuat(m().level4rotat->transform().localRotation()).z;
  step(1);
  EXPECT_NEAR(eulerFromQuat(m().level4rotat->transform().localRotation()).z - before, 25, 0.5f);
  EXPECT_EQ(m().level2rotat->getComponent<Image>()->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(m().L44->getComponent<Image>()->color, (Color{0, 1, 0, 1}));
  EXPECT_NE(m().L5->getComponent<Image>()->color, (Color{0, 1, 0, 1}));
}

TEST_F(MissionMenuTest, TheBriefingTypesItselfUnlessItIsLeftAndPlayLoadsTheMission) {
  open();
  m().startbtnclick();
  m().menustartbtn();
  EXPECT_TRUE(world->find("Map Camera")->getComponent<Camera>()->enabled());
  m().mission1btnclick(1);
  EXPECT_EQ(menu::qwe, 1);
  EXPECT_FLOAT_EQ(world->find("Map Camera")->getComponent<Camera>()->fieldOfView, 50);
  step(1);
  EXPECT_FALSE(on(m().Mission1DetailGM));
  step(2.1f);  // the panel opens after 3 s and starts typing
  EXPECT_TRUE(on(m().Mission1DetailGM));
  step(0.5f);
  const std::string part = m().AllText->text;
  EXPECT_FALSE(part.empty());
  EXPECT_EQ(m().message1.rfind(part, 0), 0u);
  EXPECT_TRUE(menu::animationRun);
  back();  // ignored while typing
  EXPECT_TRUE(menu::missionDetailDialog);

  m().mission1Backbtnclick();  // leaving cuts the text short: nothing more is typed
  EXPECT_EQ(menu::qwe, 0);
  step(1);
  EXPECT_EQ(m().AllText->text, "");
  EXPECT_FALSE(on(m().playbtn1));
  EXPECT_FALSE(on(m().Mission1DetailGM));

  // Typed to the end, the play button shows and the back key leaves.
  m().mission4btnclick();
  step(2.1f + m().message4.size() * 2 * kFrame + 0.2f);
  EXPECT_EQ(m().AllText->text, m().message4);
  EXPECT_FALSE(menu::animationRun);
  EXPECT_TRUE(on(m().playbtn1));
  m().PlaybtnClick();
  EXPECT_TRUE(on(m().Loading));
  step();
  EXPECT_EQ(loaded, std::vector<std::string>{"Level4"});
  EXPECT_TRUE(UserInterface::missionRun);
}

TEST_F(MissionMenuTest, PlayWithNoMissionChosenShowsTheOverlayAndLoadsNothing) {
  open();
  m().PlaybtnClick();
  step();
  EXPECT_TRUE(on(m().Loading));
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(UserInterface::missionRun);
  m().mission6btnclick();
  EXPECT_TRUE(on(m().comingsoon));
  m().PlaybtnClicksix();
  step();
  EXPECT_EQ(loaded, std::vector<std::string>{"Level6"});
}

TEST_F(MissionMenuTest, ComingBackFromACompletedMissionOpensTheNextBriefing) {
  open();
  m().startbtnclick();
  m().menustartbtn();
  UserInterface::level1complete = true;  // as the mission set it, then the way back to the menu
  open();
  EXPECT_TRUE(menu::levelSelection);
  EXPECT_TRUE(world->find("Map Camera")->getComponent<Camera>()->enabled());
  step(0.1f);
  EXPECT_FALSE(UserInterface::level1complete);
  EXPECT_EQ(menu::qwe, 2);
  step(3.1f);
  EXPECT_TRUE(on(m().Mission2DetailGM));
}

// The back key --------------------------------------------------------------------------------------------------------

TEST_F(MissionMenuTest, TheBackKeyStepsBackThroughEveryScreen) {
  open();
  // Title: the quit dialog, and again to close it; "no" gives the cash and the shop button back.
  back();
  EXPECT_TRUE(on(m().quitGO));
  EXPECT_FALSE(on(m().cash));
  back();
  EXPECT_FALSE(on(m().quitGO));
  back();
  m().nobtnclick();
  EXPECT_TRUE(on(m().cash));
  EXPECT_TRUE(on(m().shopbtn));
  back();
  EXPECT_TRUE(on(m().quitGO));
  m().nobtnclick();

  // Settings close.
  m().SettingBtnClick();
  back();
  EXPECT_FALSE(menu::settingDialog);
  EXPECT_FALSE(on(m().settingPanel));
  EXPECT_TRUE(on(m().title));
  EXPECT_FALSE(on(m().quitGO));

  // The cash panel takes the back key for itself.
  m().startbtnclickStore();
  m().PlusBtnClick();
  back();
  EXPECT_FALSE(menu::inAppBool);
  EXPECT_TRUE(menu::gunselection);

  // Shop: the title.
  back();
  EXPECT_FALSE(menu::gunselection);
  EXPECT_TRUE(on(m().title));
  EXPECT_TRUE(on(m().menuButtonGm));

  // Map: the shop a second later.
  m().startbtnclick();
  m().menustartbtn();
  back();
  EXPECT_TRUE(menu::levelSelection);
  step(1);
  EXPECT_TRUE(menu::gunselection);
  EXPECT_FALSE(menu::levelSelection);
  EXPECT_EQ(GunHanddle::gunnumber, 0);
  EXPECT_FALSE(world->find("Map Camera")->getComponent<Camera>()->enabled());
}

}  // namespace
}  // namespace sniper
