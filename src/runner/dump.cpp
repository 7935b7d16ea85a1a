/*
 * Reports which screens a running world shows and gathers them with the world's clocks, saved
 * keys, class-wide fields and console lines into one JSON document. The list of screens is worked
 * out afresh from the active state of the scene's objects at each call. A watch that samples
 * during the run collects those lists, and the dump adds what it collected to the screens showing
 * at that moment.
 */
#include "runner/dump.hpp"

#include <algorithm>

#include "game/hud/user_interface.hpp"
#include "game/menus/menu_manager.hpp"
#include "game/missions/first_time.hpp"
#include "game/state/tags.hpp"
#include "platform/core/world.hpp"

namespace sniper {
namespace {

// An unset reference counts as not showing, and so does an object that is itself active under an
// inactive parent.
bool showing(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// The notice a failed level shows: the active card of the group holding the controller's notices (the last one, as
// later cards are drawn over earlier ones, should a scene's panel show more than one).
std::string failureNotice(const UserInterface& ui) {
  // The three cards serve only to find their common group, so the first one that is set and has a
  // parent decides it. The notice returned may be another child of that group, and is empty when
  // none is active.
  for (const Ref<GameObject>* card : {&ui.civiliankilled, &ui.healthEmpty, &ui.attackoncarGO}) {
    if (!*card) continue;
    Transform* group = (*card)->transform().parent();
    if (!group) continue;
    const auto& cards = group->children();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
      if ((*it)->gameObject().activeInHierarchy()) return (*it)->gameObject().name();
    }
    return "";
  }
  return "";
}

}  // namespace

std::vector<std::string> shownScreens(World& world) {
  std::vector<std::string> out;
  const UserInterface* ui = UserInterface::instance.get();
  // With the interface object inactive, its panels are passed over as a whole; the camera, gate
  // and menu checks below still run.
  if (ui && !ui->gameObject().activeInHierarchy()) ui = nullptr;
  if (ui) {
    if (showing(ui->ObjPnl)) out.push_back("briefing");
    if (showing(ui->Gameplay)) out.push_back("hud");
    if (showing(ui->pauseGM)) out.push_back("pause");
    if (showing(ui->LevelCompleteGM)) out.push_back("complete");
    if (showing(ui->LevelFailGM)) {
      out.push_back("failure");
      if (const std::string notice = failureNotice(*ui); !notice.empty()) out.push_back("failure: " + notice);
    }
    if (showing(ui->blood)) out.push_back("blood");
  }
  if (world.findWithTag(tags::kMyActionCam)) out.push_back("bullet camera");
  for (const FirstTime* gate : world.findObjectsOfType<FirstTime>()) {
    if (showing(gate->tapButton)) {
      out.push_back("tap to start");
      // Several gates may be waiting at once, but the screen is listed a single time.
      break;
    }
  }
  if (const Menu_Manager* menu = world.findObjectOfType<Menu_Manager>()) {
    if (showing(menu->MainMenu)) out.push_back("main menu");
    if (showing(menu->LevelSelection)) out.push_back("level select");
    if (showing(menu->Setting)) out.push_back("settings");
    if (showing(menu->Quit)) out.push_back("quit");
    if (showing(menu->CampaignComplete)) out.push_back("campaign complete");
    if (showing(menu->LoadingScreen)) out.push_back("loading");
  }
  return out;
}

void ScreenWatch::sample(World& world) {
  for (std::string& s : shownScreens(world)) {
    // Appending only unseen names keeps the order of first appearance: samples of "briefing", then
    // "hud", then "briefing" again leave "briefing", "hud".
    if (std::find(seen_.begin(), seen_.end(), s) == seen_.end()) seen_.push_back(std::move(s));
  }
}

nlohmann::json makeDump(World& world, const ScreenWatch* watch) {
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& [key, value] : world.prefs().entries()) {
    // Testing for the integer first keeps whole-number keys as JSON integers; the other values are
    // written as floats.
    if (const auto* i = std::get_if<std::int32_t>(&value))
      prefs[key] = *i;
    else
      prefs[key] = std::get<float>(value);
  }
  nlohmann::json statics = nlohmann::json::object();
  for (const auto& s : Registry::get().statics()) statics[s.name] = s.save();
  nlohmann::json dump = {{"scene", world.activeSceneName()},
                         {"time", world.time().time},
                         {"realtime", world.time().realtimeSinceStartup},
                         {"timeScale", world.time().timeScale},
                         {"prefs", std::move(prefs)},
                         {"statics", std::move(statics)},
                         {"log", world.consoleLines()},
                         {"screens", shownScreens(world)}};
  // Without a watch the key is left out altogether, so a reader can tell that from a run in which
  // no screen was seen.
  if (watch) dump["screensSeen"] = watch->seen();
  return dump;
}

}  // namespace sniper
