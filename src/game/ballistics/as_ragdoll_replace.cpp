/*
 * Fills LootAtObject with the topmost ancestor at start, keeping an object that was already set.
 */
#include "game/ballistics/as_ragdoll_replace.hpp"

namespace sniper {

void AS_RagdollReplace::start() {
  if (!LootAtObject) LootAtObject = &transform().root().gameObject();
}

SNIPER_BIND(AS_RagdollReplace) {
  bind<AS_RagdollReplace>("AS_RagdollReplace").field("LootAtObject", &AS_RagdollReplace::LootAtObject);
}

}  // namespace sniper
