// The first-play gate of mission 1's scene. The first time the scene ever starts (the saved "on" still 0) it
// marks the save, hides the people of the scene and holds the start manager off until the player taps the start
// button; every later start lets the manager run at once.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class StartManagerLevelone;

class FirstTime : public Component {
 public:
  Ref<StartManagerLevelone> obj1;       // the scene's start manager, disabled in the scene
  std::vector<Ref<GameObject>> humans;  // the people of the scene
  Ref<GameObject> tapButton;            // the start button: shown only while the gate waits for it

  void start() override;
  // The start manager it holds off and the button that releases it.
  void checkSetup(SetupReport& report) const override;

  // The start button of the first play.
  void tapto();
  // Still waiting for that tap.
  bool waiting() const { return waiting_; }

 private:
  bool waiting_ = false;
  void release();
};

}  // namespace sniper
