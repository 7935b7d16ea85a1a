// An escape point, one in each mission scene where the fleeing target leaves the map. Every frame until the level
// has failed it measures the distance to the scene's watched target (the scene rule says which, how close is an
// escape, and what follows). An escape sets `enemyescape`, which the failure screen answers with its siren.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class UserInterface;

class EndPoint : public Component {
 public:
  Ref<UserInterface> ui;  // taken 2 s after start from "User Interface"

  static bool enemyescape;  // a target reached its escape point

  void start() override;
  void update() override;
  // "User Interface", the rule's companion and each escape target of the scene's rule, whose route must end within
  // the rule's radius of this point and start well away from it.
  void checkSetup(SetupReport& report) const override;

  void start1();
  void missionFail();

 private:
  UserInterface* controller() const;
};

}  // namespace sniper
