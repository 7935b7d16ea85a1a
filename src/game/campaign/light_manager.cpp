/*
 * Keeps a lamp blinking through two named calls that queue each other, a cycle of 2.5 s: lit at 1
 * s, dark at 2 s, lit again at 3.5 s.
 */
#include "game/campaign/light_manager.hpp"

#include "platform/core/setup_report.hpp"

namespace sniper {

namespace {
constexpr float kFirstAfter = 1;
constexpr float kLit = 1;
constexpr float kDark = 1.5f;
}  // namespace

void LightManager::start() {
  if (GameObject* light = yellowLight.get()) light->setActive(false);
  invoke("LightOn", kFirstAfter);
}

void LightManager::checkSetup(SetupReport& report) const {
  report.requireField(*this, yellowLight.get() != nullptr, "yellowLight");
}

void LightManager::LightOn() {
  if (GameObject* light = yellowLight.get()) light->setActive(true);
  // Queued even when the lamp is missing, so the rhythm goes on and a lamp assigned later joins
  // it.
  invoke("LightOff", kLit);
}

void LightManager::LightOff() {
  if (GameObject* light = yellowLight.get()) light->setActive(false);
  invoke("LightOn", kDark);
}

SNIPER_BIND(LightManager) {
  bind<LightManager>("LightManager")
      .field("yellowLight", &LightManager::yellowLight)
      .op("LightOn", &LightManager::LightOn)
      .op("LightOff", &LightManager::LightOff);
}

}  // namespace sniper
