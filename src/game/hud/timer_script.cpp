/*
 * Runs two clocks that do not consult each other. onGUI counts rem_time down, writes it to the
 * label and can fail the level at the end. Calls queued in start show ParentGO, drain the circle
 * in fixed steps and hide ParentGO, whatever time is left.
 */
#include "game/hud/timer_script.hpp"

#include <cmath>

#include "game/hud/user_interface.hpp"
#include "platform/gui/image.hpp"
#include "platform/gui/text.hpp"

namespace sniper {
namespace {

constexpr float kDrainStep = 0.06f;
constexpr float kShowAt = 5;
constexpr float kDrainEvery = 0.95f;
constexpr float kHideAt = 22;
constexpr float kShareOfEachPass = 0.5f;  // two GUI passes a frame
constexpr float kOut = 1;                 // the count stops at a second or less left

}  // namespace

void TimerScript::start() {
  if (GameObject* o = timecicrleimage.get()) circle_ = o->getComponent<Image>();
  if (Image* image = circle_.get()) image->setFillAmount(1);
  // At 0.06 a step a full circle is used up by the 17th step, at 5 + 16 x 0.95 = 20.2 s, shortly
  // before the hiding at 22 s.
  temp = kDrainStep;
  invoke("qwe", kShowAt);
  invokeRepeating("abc", kShowAt, kDrainEvery);
  invoke("mnv", kHideAt);
}

void TimerScript::onGUI() {
  // A timer that begins at 1 or less returns here on every pass, so it writes no text and reports
  // no failure.
  if (rem_time <= kOut) return;
  rem_time -= kShareOfEachPass * world().deltaTime();
  if (Text* label = remtime.get()) label->setText(clockText(rem_time));
  // ranOut_ keeps the failure to one report even if rem_time is raised again and runs down a
  // second time.
  if (rem_time <= kOut && !ranOut_) {
    ranOut_ = true;
    if (UserInterface* ui = UserInterface::instance.get(); ui && failAtZero)
      ui->LevelFailDelayFun(FailCause::OutOfTime);
  }
}

void TimerScript::qwe() {
  if (GameObject* o = ParentGO.get()) o->setActive(true);
}

void TimerScript::abc() {
  if (Image* image = circle_.get()) image->setFillAmount(image->fillAmount() - temp);
}

void TimerScript::mnv() {
  if (GameObject* o = ParentGO.get()) o->setActive(false);
}

std::string TimerScript::clockText(float seconds) {
  // Both parts round down: 65.9 gives 1 and 5, shown as "01:05" after two spaces.
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  const int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  return "  0" + std::to_string(minutes) + (secs < 10 ? ":0" : ":") + std::to_string(secs);
}

SNIPER_BIND(TimerScript) {
  bind<TimerScript>("TimerScript")
      .field("rem_time", &TimerScript::rem_time)
      .field("remtime", &TimerScript::remtime)
      .field("timecicrleimage", &TimerScript::timecicrleimage)
      .field("ParentGO", &TimerScript::ParentGO)
      .field("temp", &TimerScript::temp)
      .field("failAtZero", &TimerScript::failAtZero)
      .op("qwe", &TimerScript::qwe)
      .op("abc", &TimerScript::abc)
      .op("mnv", &TimerScript::mnv);
}

}  // namespace sniper
