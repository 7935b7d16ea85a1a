// What every mission start manager does when the level becomes playable: the gameplay root and the player come on,
// and the rifles, which a mission scene holds with their Gun components off, are enabled.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/setup_report.hpp"

namespace sniper {

// Shows the object, if there is one.
void showObject(const Ref<GameObject>& object, bool shown);
// Enables the Gun component of each rifle object that has one.
void enableRifles(const std::vector<Ref<GameObject>>& rifles);

// The set-up every mission start manager needs (Component::checkSetup): the gameplay root, the player rig and six
// rifles, each holding the Gun it enables; `rifleField` names the field(s) in a problem ("gun", "gun1..gun6").
void checkGameplaySwitch(SetupReport& report, const Component& manager, const Ref<GameObject>& gamePlay,
                         const Ref<GameObject>& player, const std::vector<Ref<GameObject>>& rifles,
                         std::string_view rifleField);
// True when the scene holds a mission start manager, which enables the rifles again when the level becomes playable.
bool holdsMissionStartManager(const SetupReport& report);

}  // namespace sniper
