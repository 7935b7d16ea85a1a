// How the mission triggers read a contact: the touching object, and the tag of the topmost object of its
// hierarchy (a character's parts answer with the character's root tag).
#pragma once

#include <string>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"

namespace sniper {

inline GameObject& contactObject(const Collision& c) { return c.gameObject ? *c.gameObject : c.collider->gameObject(); }
inline const std::string& rootTag(const GameObject& other) { return other.transform().root().gameObject().tag(); }

}  // namespace sniper
