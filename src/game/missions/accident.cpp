/*
 * Sends solid collisions and trigger contacts through one check of the other object's exact name,
 * so the hydrant may have either kind of collider.
 */
#include "game/missions/accident.hpp"

#include "game/missions/contact.hpp"

namespace sniper {

void Accident::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void Accident::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void Accident::touched(GameObject& other) {
  world().log("OtherName " + other.name());
  if (other.name() != "Hydrant_1") return;
  world().log("ghjfthj");
  if (GameObject* steam = SteamSpray.get()) steam->setActive(true);
  // The name must match the op bound below, so rename both together.
  invoke("activePlayer", 2);
}

void Accident::activePlayer() {
  if (GameObject* d = driver.get()) d->setActive(true);
}

SNIPER_BIND(Accident) {
  bind<Accident>("Accident")
      .field("SteamSpray", &Accident::SteamSpray)
      .field("driver", &Accident::driver)
      .op("activePlayer", &Accident::activePlayer);
}

}  // namespace sniper
