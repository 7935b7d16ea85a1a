/*
 * Runs an opening on a chain of delayed calls. Awake sets the sound volume, start shows the intro
 * camera and schedules the switch to gameplay, and that switch schedules the last step, which
 * enables the rifles and destroys the manager. The references are filled through the bindings,
 * except the sound source, which is looked up by name.
 */
#include "game/missions/start_manager_leveltwo.hpp"

#include "game/missions/gameplay_switch.hpp"
#include "game/state/saved_keys.hpp"

namespace sniper {
namespace {

constexpr float kCarComes = 3;
constexpr float kIntro = 8;        // seconds the intro camera shows the scene
constexpr float kRiflesAfter = 1;  // seconds from gameplay to the rifles

}  // namespace

bool StartManagerLeveltwo::help = false;

void StartManagerLeveltwo::awake() {
  if (GameObject* o = world().find("soundController")) soundController = o->getComponent<AudioSource>();
  if (AudioSource* s = soundController.get()) s->volume = saved::soundVolume(world().prefs());
}

void StartManagerLeveltwo::start() {
  // The flag is static, so it stays true after this manager's object is gone.
  help = true;
  showObject(camerea, true);
  showObject(player, false);
  invoke("carcome", kCarComes);
  // Both delays run from start: carcome at 3 s, gameplay at 8 s.
  invoke("GamePlayActive", kIntro);
}

void StartManagerLeveltwo::checkSetup(SetupReport& report) const {
  checkGameplaySwitch(report, *this, gamePlay, player, {gun1, gun2, gun3, gun4, gun5, gun6}, "gun1..gun6");
  report.requireField(*this, static_cast<bool>(camerea), "camerea");
  report.requireObject(*this, "soundController");
}

void StartManagerLeveltwo::carcome() {}

void StartManagerLeveltwo::GamePlayActive() {
  showObject(gamePlay, true);
  showObject(player, true);
  showObject(camerea, false);
  // Counted from here, so the rifles come on 9 s after start. The manager's object must survive
  // until then.
  invoke("avd", kRiflesAfter);
  showObject(pause, true);
}

void StartManagerLeveltwo::avd() {
  enableRifles({gun1, gun2, gun3, gun4, gun5, gun6});
  showObject(canvas2, true);
  // Goes last: carcome and GamePlayActive have already run by now, so no scheduled call is lost
  // with the object.
  world().destroy(&gameObject());
}

SNIPER_BIND(StartManagerLeveltwo) {
  bind<StartManagerLeveltwo>("StartManagerLeveltwo")
      .field("camerea", &StartManagerLeveltwo::camerea)
      .field("gamePlay", &StartManagerLeveltwo::gamePlay)
      .field("player", &StartManagerLeveltwo::player)
      .field("pause", &StartManagerLeveltwo::pause)
      .field("gun1", &StartManagerLeveltwo::gun1)
      .field("gun2", &StartManagerLeveltwo::gun2)
      .field("gun3", &StartManagerLeveltwo::gun3)
      .field("gun4", &StartManagerLeveltwo::gun4)
      .field("gun5", &StartManagerLeveltwo::gun5)
      .field("gun6", &StartManagerLeveltwo::gun6)
      .field("canvas2", &StartManagerLeveltwo::canvas2)
      .field("soundController", &StartManagerLeveltwo::soundController)
      .staticField("help", &StartManagerLeveltwo::help)
      .op("carcome", &StartManagerLeveltwo::carcome)
      .op("GamePlayActive", &StartManagerLeveltwo::GamePlayActive)
      .op("avd", &StartManagerLeveltwo::avd);
}

}  // namespace sniper
