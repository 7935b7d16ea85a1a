#include "game/missions/start_manager_levelone.hpp"

#include "game/missions/gameplay_switch.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/image.hpp"

namespace sniper {
namespace {

constexpr float kFirstStep = 2;      // seconds before the picture starts to fade
constexpr float kStepEvery = 0.05f;  // seconds between fade steps
constexpr float kStep = 0.01f;       // opacity per step
constexpr float kPlayAt = 0.35f;     // gameplay starts once the opacity is down to this

}  // namespace

void StartManagerLevelone::start() {
  if (Image* img = imgColor.get()) clrww = img->color;
  invokeRepeating("qwee", kFirstStep, kStepEvery);
  if (GameObject* bg = world().find("BG")) {
    bgmusic = bg->getComponent<AudioSource>();
    if (AudioSource* music = bgmusic.get()) music->volume = saved::musicVolume(world().prefs());
  }
}

void StartManagerLevelone::checkSetup(SetupReport& report) const {
  checkGameplaySwitch(report, *this, gamePlay, player, gun, "gun");
  report.requireField(*this, static_cast<bool>(imgColor), "imgColor");
  report.requireObject(*this, "BG");
}

void StartManagerLevelone::qwee() {
  // A picture that has faded out completely (or started so) does nothing more: such a level never starts.
  if (clrww.a <= 0) return;
  if (clrww.a > kPlayAt) {
    clrww.a -= kStep;
  } else {
    GamePlayActive();
  }
  if (Image* img = imgColor.get()) img->color = clrww;
}

void StartManagerLevelone::GamePlayActive() {
  showObject(gamePlay, true);
  enableRifles(gun);
  showObject(player, true);
  cancelInvoke("qwee");
  world().destroy(&gameObject());
}

SNIPER_BIND(StartManagerLevelone) {
  bind<StartManagerLevelone>("StartManagerLevelone")
      .field("gamePlay", &StartManagerLevelone::gamePlay)
      .field("player", &StartManagerLevelone::player)
      .field("imgColor", &StartManagerLevelone::imgColor)
      .field("clrww", &StartManagerLevelone::clrww)
      .field("gun", &StartManagerLevelone::gun)
      .field("bgmusic", &StartManagerLevelone::bgmusic)
      .op("qwee", &StartManagerLevelone::qwee)
      .op("GamePlayActive", &StartManagerLevelone::GamePlayActive);
}

}  // namespace sniper
