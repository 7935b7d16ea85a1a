/*
 * Plays a random sound and spawns a puff on each collision, while update ties the pitch to the
 * time scale.
 */
#include "game/weapon/shell_drop.hpp"

#include <algorithm>

#include "platform/physics/physics_components.hpp"

namespace sniper {

void ShellDrop::start() {
  auto* source = getComponent<AudioSource>();
  // Without sounds the source stays null, so the case lands silently but can still leave a puff.
  if (source && !Sounds.empty()) audiosource = source;
}

void ShellDrop::update() {
  if (audiosource) audiosource->pitch = std::max(world().time().timeScale, 0.5f);
}

void ShellDrop::onCollisionEnter(const Collision&) {
  if (audiosource && !Sounds.empty()) {
    const int pick = world().random().range(0, static_cast<int>(Sounds.size()));
    audiosource->PlayOneShot(Sounds[static_cast<size_t>(pick)]);
  }
  if (GameObject* puff = ParticleHit.get()) {
    GameObject* copy = world().instantiate(*puff, transform().position(), transform().rotation());
    // Each collision spawns its own copy, removed after three seconds so that bounces do not pile
    // them up.
    world().destroy(copy, 3);
  }
}

SNIPER_BIND(ShellDrop) {
  bind<ShellDrop>("ShellDrop").field("ParticleHit", &ShellDrop::ParticleHit).field("Sounds", &ShellDrop::Sounds);
}

}  // namespace sniper
