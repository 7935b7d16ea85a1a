// The campaign pilot of `--play-campaign`: plays the campaign from wherever the menu stands, the way a player goes
// through it. The autoplay bot plays each level; between levels the pilot taps what a player taps, through the
// buttons' own presses (a locked or hidden button takes none): the complete panel's next button, PLAY on the main
// menu, the newest level on the level select (the one "RedCircle" opens), the close button of a full-screen ad in a
// window. It waits a moment before each tap, as a player reads a panel first. It stops, and the run ends a second
// later, when the campaign-complete panel shows, when a level scene is not built yet (its stand-in shows), or when a
// level is lost: it does not retry.
//
// What it saw goes into the dump as "campaign": {"completed": [the campaign levels whose complete panel showed, in
// order], "after": [the saved keys as they stood when each of those panels showed, by then paid and moved on],
// "stopped": why it stopped ("the campaign is complete", "campaign level 14 is not built yet", "campaign level 5 was
// lost"), or absent while it had not, "level": the campaign level of the last level scene it played}.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class CampaignPilot {
 public:
  // Seconds of run time the pilot looks at a screen before tapping, and stays after it stopped.
  static constexpr double kReadSeconds = 1.0;

  // Once a frame, before the world steps.
  void frame(World& world, double runTime);
  // It has stopped and lingered on the last screen: the run may end.
  bool finished(double runTime) const { return stopped() && runTime >= stoppedAt_ + kReadSeconds; }
  bool stopped() const { return !stopped_.empty(); }
  nlohmann::json report() const;

 private:
  void stop(const std::string& why, double runTime);
  // Taps `button` once it has been the pilot's choice for kReadSeconds; false when it took no press.
  bool tapAfterReading(GameObject* button, double runTime);

  std::vector<int> completed_;
  nlohmann::json after_ = nlohmann::json::array();
  std::string stopped_;
  double stoppedAt_ = 0;
  std::string scene_;       // the scene of the last frame
  int level_ = 0;           // the campaign level of the level scene now played
  bool paid_ = false;       // this level scene's complete panel has been counted
  Ref<GameObject> choice_;  // the button the pilot means to tap next
  double choiceSince_ = 0;
};

}  // namespace sniper
