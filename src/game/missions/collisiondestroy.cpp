/*
 * Both contact callbacks hand the component's own object to the world's destroy, without looking
 * at what touched it.
 */
#include "game/missions/collisiondestroy.hpp"

#include "platform/physics/physics_components.hpp"

namespace sniper {

void collisiondestroy::onCollisionEnter(const Collision&) { world().destroy(&gameObject()); }
void collisiondestroy::onTriggerEnter(Collider&) { world().destroy(&gameObject()); }

SNIPER_BIND(collisiondestroy) { bind<collisiondestroy>("collisiondestroy"); }

}  // namespace sniper
