/*
 * Runs a mission's opening along one of two paths, chosen in start by the gate that the subclass
 * supplies. The short path calls GamePlayActive at once; the long one goes through timecall and
 * typingstart to the coroutine type, then waits for an outside call of GamePlayActive. Both paths
 * end in avd, which hands over the rifles and the controls. The flags in opening_ switch single
 * steps on or off along the way.
 */
#include "game/missions/briefing_start_manager.hpp"

#include "game/missions/gameplay_switch.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

constexpr float kTypingAfter = 0.5f;  // seconds from the panel to the first letter
constexpr float kPlayLate = 6.5f;
constexpr float kRiflesAfter = 1;

}  // namespace

BriefingStartManager::BriefingStartManager(Opening opening, float defaultLetterPause)
    : letterPause(defaultLetterPause), opening_(opening) {}

// The source is found here and not in start, because start may go straight to GamePlayActive,
// which pauses it.
void BriefingStartManager::awake() {
  if (GameObject* o = world().find("soundController")) soundController = o->getComponent<AudioSource>();
  if (AudioSource* s = soundController.get()) s->volume = saved::soundVolume(world().prefs());
}

void BriefingStartManager::start() {
  bool& help = helpGate();
  if (!help) {
    GamePlayActive();
    return;
  }
  // The gate is shared by the class and so outlives this object. Clearing it as it is used makes
  // the next start skip the briefing unless something sets it again.
  help = false;
  showObject(playBtn, false);
  invoke("timecall", 0);
  // With a letterPause of 2 the letters come at about 0.5, 2.5, 4.5 and 6.5 s, so a message longer
  // than four letters is still being typed when the button shows.
  if (opening_.showsPlayLate) invoke("startshow", kPlayLate);
  showObject(pause, false);
  if (opening_.hasPanel) showObject(panel, false);
}

void BriefingStartManager::update() {
  if (!opening_.backKeyLeaves) return;
  Input* in = Input::current();
  if (!in || !in->getKeyDown("escape")) return;
  if (GameObject* env = world().find("Environment")) world().destroy(env);
  world().loadScene("Menu");
}

void BriefingStartManager::checkSetup(SetupReport& report) const {
  checkGameplaySwitch(report, *this, gamePlay, player, {gun1, gun2, gun3, gun4, gun5, gun6}, "gun1..gun6");
  report.requireObject(*this, "soundController");
}

void BriefingStartManager::timecall() {
  if (opening_.hasPanel) showObject(panel, true);
  invoke("typingstart", kTypingAfter);
}

void BriefingStartManager::typingstart() { startSequence(type()); }

Sequence BriefingStartManager::type() {
  // The coroutine is suspended between letters, and a change to the message field in that time
  // would upset a loop running over it; the loop therefore walks a copy.
  const std::string letters = message;
  for (char letter : letters) {
    if (Text* t = AllText.get()) {
      t->text += letter;
      if (typingSound) {
        const Vec3 at = cam ? cam->transform().position() : transform().position();
        AudioSource::PlayClipAtPoint(world(), typingSound, at, saved::soundVolume(world().prefs()));
      }
      // Only a text that started empty ends up equal to the message and shows the button.
      if (t->text == message) {
        showObject(playBtn, true);
        if (AudioSource* s = soundController.get()) s->Play();
      }
    }
    co_await waitSeconds(letterPause);
  }
}

void BriefingStartManager::startshow() { showObject(playBtn, true); }

void BriefingStartManager::GamePlayActive() {
  if (AudioSource* s = soundController.get()) s->Pause();
  if (opening_.hasPanel) showObject(panel, false);
  // Scheduled before the manager may deactivate its own object at the end of this method; the
  // rifles and canvas2 depend on this pending call.
  invoke("avd", kRiflesAfter);
  showObject(gamePlay, true);
  showObject(player, true);
  showObject(pause, true);
  if (opening_.endsItself) gameObject().setActive(false);
}

void BriefingStartManager::avd() {
  enableRifles({gun1, gun2, gun3, gun4, gun5, gun6});
  showObject(canvas2, true);
  if (opening_.endsItself) gameObject().setActive(false);
}

// Bound as abstract because helpGate is pure virtual. The strings passed to invoke match the op
// names below, so a rename has to change both.
SNIPER_BIND(BriefingStartManager) {
  bindAbstract<BriefingStartManager>("BriefingStartManager")
      .field("gamePlay", &BriefingStartManager::gamePlay)
      .field("player", &BriefingStartManager::player)
      .field("playBtn", &BriefingStartManager::playBtn)
      .field("gun1", &BriefingStartManager::gun1)
      .field("gun2", &BriefingStartManager::gun2)
      .field("gun3", &BriefingStartManager::gun3)
      .field("gun4", &BriefingStartManager::gun4)
      .field("gun5", &BriefingStartManager::gun5)
      .field("gun6", &BriefingStartManager::gun6)
      .field("cam", &BriefingStartManager::cam)
      .field("canvas2", &BriefingStartManager::canvas2)
      .field("panel", &BriefingStartManager::panel)
      .field("pause", &BriefingStartManager::pause)
      .field("AllText", &BriefingStartManager::AllText)
      .field("message", &BriefingStartManager::message)
      .field("letterPause", &BriefingStartManager::letterPause)
      .field("typingSound", &BriefingStartManager::typingSound)
      .field("soundController", &BriefingStartManager::soundController)
      .op("timecall", &BriefingStartManager::timecall)
      .op("typingstart", &BriefingStartManager::typingstart)
      .op("startshow", &BriefingStartManager::startshow)
      .op("GamePlayActive", &BriefingStartManager::GamePlayActive)
      .op("avd", &BriefingStartManager::avd);
}

}  // namespace sniper
