#include "runner/dump.hpp"

#include "platform/core/world.hpp"

namespace sniper {

nlohmann::json makeDump(World& world) {
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& [key, value] : world.prefs().entries()) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
      prefs[key] = *i;
    else
      prefs[key] = std::get<float>(value);
  }
  nlohmann::json statics = nlohmann::json::object();
  for (const auto& s : Registry::get().statics()) statics[s.name] = s.save();
  return {{"scene", world.activeSceneName()},
          {"time", world.time().time},
          {"realtime", world.time().realtimeSinceStartup},
          {"timeScale", world.time().timeScale},
          {"prefs", std::move(prefs)},
          {"statics", std::move(statics)},
          {"log", world.consoleLines()}};
}

}  // namespace sniper
