/*
 * Turns one chosen number into label text: refresh finds the label, currentValue reads the number
 * and formatted puts it into the pattern. start refreshes once in either mode, and update repeats
 * it only while everyFrame is set.
 */
#include "game/hud/hud_value_text.hpp"

#include <algorithm>

#include "game/hud/campaign_level_played.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/mission_table.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/text.hpp"

namespace sniper {

void HudValueText::start() { refresh(); }

void HudValueText::update() {
  if (everyFrame) refresh();
}

void HudValueText::refresh() {
  Text* text = label ? label.get() : getComponent<Text>();
  if (!text) return;
  // A mission run whose scene is not in the mission table falls through to the plain format with
  // the campaign level.
  if (value == Source::CampaignLevel && UserInterface::missionRun && !missionFormat.empty()) {
    if (const Mission* m = missionOfScene(world().activeSceneName())) {
      text->setText(formatted(missionFormat, m->number));
      return;
    }
  }
  text->setText(formatted(format, currentValue()));
}

int HudValueText::currentValue() const {
  switch (value) {
    case Source::Score: return UserInterface::score;
    case Source::TotalScore: return UserInterface::totalscore;
    // Drone bullets go on landing after the health is spent; the read-out stops at 0 like the bar.
    case Source::Health: return std::max(0, UserInterface::healthOfPlayer);
    case Source::CampaignLevel: return campaignLevelPlayed(world());
    case Source::Coins: return world().prefs().getInt(saved::kCoins);
  }
  return 0;
}

std::string HudValueText::formatted(const std::string& format, int number) {
  const size_t at = format.find("{}");
  if (at == std::string::npos) return format;
  std::string out = format;
  // The 2 is the length of the braces: "SCORE {}" with 40 becomes "SCORE 40", and a second pair
  // would stay as written.
  out.replace(at, 2, std::to_string(number));
  return out;
}

SNIPER_BIND(HudValueText) {
  bind<HudValueText>("HudValueText")
      .field("label", &HudValueText::label)
      .field("value", &HudValueText::value)
      .field("format", &HudValueText::format)
      .field("missionFormat", &HudValueText::missionFormat)
      .field("everyFrame", &HudValueText::everyFrame);
}

}  // namespace sniper
