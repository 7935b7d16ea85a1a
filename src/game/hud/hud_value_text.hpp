// A HUD label that shows one of the level's numbers (score, cash, health, campaign level, coins) through a format
// in which "{}" stands for the number ("SCORE {}", "$ {}"). It refreshes every frame, or only when it starts: the
// level badge keeps the level being played even after completion has moved the campaign on. A level scene started
// from the mission menu is a mission to the player: there the campaign level is shown as the mission's number
// through `missionFormat` ("MISSION {}"), when one is set.
//
// Content:
//   {"type": "HudValueText", "value": "TotalScore", "format": "$ {}", "everyFrame": true, "label": null}
//   {"type": "HudValueText", "value": "CampaignLevel", "format": "LEVEL {}", "missionFormat": "MISSION {}"}
#pragma once

#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class HudValueText : public Component {
 public:
  enum class Source { Score, TotalScore, Health, CampaignLevel, Coins };

  Ref<Text> label;  // null: the Text on this object
  Source value = Source::Score;
  std::string format = "{}";
  std::string missionFormat;  // CampaignLevel in a mission run; empty: `format` with the campaign level
  bool everyFrame = true;

  void start() override;
  void update() override;

  void refresh();

  // The number the label shows now.
  int currentValue() const;
  // `format` with its first "{}" replaced by `number` (the format as it is when it has none).
  static std::string formatted(const std::string& format, int number);
};

template <>
struct EnumNames<HudValueText::Source> {
  static constexpr const char* names[] = {"Score", "TotalScore", "Health", "CampaignLevel", "Coins"};
};

}  // namespace sniper
