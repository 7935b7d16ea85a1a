/*
 * Each frame the pilot looks at the world in a fixed order, and the first thing it finds decides
 * the frame: an ad, a level not built, the level's own panels, then the menu's screens. Every tap
 * goes through tapAfterReading, which keeps one candidate button and the time it was first
 * offered. A new scene clears that candidate and the mark that the level was counted, so neither
 * carries over. Once stopped_ holds a reason, frame does nothing more and report hands over what
 * was gathered.
 */
#include "runner/campaign_pilot.hpp"

#include <algorithm>

#include "game/hud/campaign_level_played.hpp"
#include "game/hud/level_not_built.hpp"
#include "game/hud/user_interface.hpp"
#include "game/menus/levelslect.hpp"
#include "game/menus/menu_manager.hpp"
#include "game/state/level_table.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/button.hpp"

namespace sniper {
namespace {

bool showing(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// The active button under `panel` that calls `op` when pressed, or null.
GameObject* buttonCalling(const Ref<GameObject>& panel, std::string_view op) {
  if (!showing(panel)) return nullptr;
  for (Button* b : panel->getComponentsInChildren<Button>()) {
    for (const OpBinding& call : b->onClick) {
      if (call.op == op) return &b->gameObject();
    }
  }
  return nullptr;
}

// A full-screen ad over the game (only a window shows one): true while one is up, with its close button once it
// may be closed.
bool fullScreenAd(World& world, GameObject*& close) {
  close = nullptr;
  GameObject* layer = world.find("House Ads Full Screen");
  if (!layer) return false;
  for (Transform* ad : layer->transform().children()) {
    if (!ad->gameObject().activeInHierarchy()) continue;
    // An ad without a close button still counts as up: close stays null, and frame waits under it
    // instead of pressing the buttons behind.
    if (Button* b = ad->gameObject().getComponentInChildren<Button>()) close = &b->gameObject();
    return true;
  }
  return false;
}

}  // namespace

void CampaignPilot::stop(const std::string& why, double runTime) {
  if (stopped()) return;
  stopped_ = why;
  stoppedAt_ = runTime;
}

// False means the button is missing or took no press; true means it was pressed or is still being
// read. A button first offered at 10.0 gives true until 11.0 and is pressed on the first frame
// from then on.
bool CampaignPilot::tapAfterReading(GameObject* button, double runTime) {
  if (!button) return false;
  if (choice_.get() != button) {
    choice_ = button;
    choiceSince_ = runTime;
  }
  if (runTime < choiceSince_ + kReadSeconds) return true;
  // Forgotten before the press, so a button that stays up afterwards gets a fresh wait rather than
  // a press every frame.
  choice_ = nullptr;
  Button* b = button->getComponent<Button>();
  return b && b->press();
}

void CampaignPilot::frame(World& world, double runTime) {
  if (stopped()) return;
  if (world.activeSceneName() != scene_) {
    scene_ = world.activeSceneName();
    level_ = campaignLevelPlayed(world);
    paid_ = false;
    choice_ = nullptr;
  }
  if (GameObject* close = nullptr; fullScreenAd(world, close)) {
    // The result is dropped: a close button that is not there yet is a reason to wait here, not to
    // stop.
    tapAfterReading(close, runTime);
    return;
  }
  if (world.findObjectOfType<LevelNotBuilt>()) {
    return stop("campaign level " + std::to_string(level_) + " is not built yet", runTime);
  }
  if (UserInterface* ui = world.findObjectOfType<UserInterface>()) {
    if (showing(ui->LevelFailGM)) return stop("campaign level " + std::to_string(level_) + " was lost", runTime);
    if (!showing(ui->LevelCompleteGM)) return;  // the bot plays the level
    // The panel stays up for many frames while the pilot reads it; only the first of them may
    // record the level.
    if (!paid_) {
      // The panel shows once the level has paid and the campaign has moved on, within the same frame.
      paid_ = true;
      completed_.push_back(level_);
      nlohmann::json store = nlohmann::json::object();
      for (const auto& [key, value] : world.prefs().entries()) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
          store[key] = *i;
        else
          store[key] = std::get<float>(value);
      }
      after_.push_back(std::move(store));
    }
    if (!tapAfterReading(buttonCalling(ui->LevelCompleteGM, "nextbtnclick"), runTime)) {
      stop("the complete panel of campaign level " + std::to_string(level_) + " has no next button", runTime);
    }
    return;
  }
  Menu_Manager* menu = world.findObjectOfType<Menu_Manager>();
  if (!menu) return;  // the splash, on its way to the menu
  if (showing(menu->CampaignComplete)) return stop("the campaign is complete", runTime);
  if (showing(menu->LoadingScreen)) return;
  if (showing(menu->LevelSelection)) {
    // The newest level open, as its marker shows it.
    const levelslect* select = menu->LevelSelection->getComponent<levelslect>();
    // The saved value is an index from zero: 0 opens level 1, and a value past the end is held at
    // the last level.
    const int newest = std::clamp(world.prefs().getInt(saved::kRedCircle), 0, kCampaignLevelCount - 1);
    GameObject* button = select && newest < static_cast<int>(select->lvlss.size())
                             ? select->lvlss[static_cast<size_t>(newest)].get()
                             : nullptr;
    if (!tapAfterReading(button, runTime)) {
      stop("the level select takes no press on campaign level " + std::to_string(newest + 1), runTime);
    }
    return;
  }
  if (showing(menu->MainMenu) && !tapAfterReading(buttonCalling(menu->MainMenu, "OnPlayclick"), runTime)) {
    stop("the main menu has no PLAY button", runTime);
  }
}

nlohmann::json CampaignPilot::report() const {
  nlohmann::json j = {{"completed", completed_}, {"after", after_}, {"level", level_}};
  if (stopped()) j["stopped"] = stopped_;
  return j;
}

}  // namespace sniper
