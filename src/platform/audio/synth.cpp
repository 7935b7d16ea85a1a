// The catalogue table (name -> recipe) and the cache in front of it.
#include "platform/audio/synth.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "platform/audio/synth_recipes.hpp"

namespace sniper {
namespace {

// Names are string literals, so views of them stay valid for the whole run, and the cache uses
// them as keys. The recipe is a plain function pointer taking no arguments, so a numbered variant
// needs a function of its own.
struct Entry {
  std::string_view name;
  bool loops;
  dsp::Buffer (*recipe)();
};

// Bakes the variant number into a separate function whose address fits Entry::recipe: shot<3> is a
// parameterless function that calls rifleShot(3).
template <int N>
dsp::Buffer shot() {
  return recipes::rifleShot(N);
}

template <int N>
dsp::Buffer caseBounce() {
  return recipes::caseBounce(N);
}

// synthClipNames() returns the names in this order. find() stops at the first match, so a repeated
// name would leave its later row unreachable. The loops flag is only reported to callers and does
// not alter what the recipe produces.
constexpr Entry kCatalogue[] = {
    {"shot_rifle0", false, &shot<0>},
    {"shot_rifle1", false, &shot<1>},
    {"shot_rifle2", false, &shot<2>},
    {"shot_rifle3", false, &shot<3>},
    {"shot_rifle4", false, &shot<4>},
    {"shot_rifle5", false, &shot<5>},
    {"bolt_start", false, &recipes::boltStart},
    {"bolt_end", false, &recipes::boltEnd},
    {"reload_start", false, &recipes::reloadStart},
    {"reload_end", false, &recipes::reloadEnd},
    {"case_bounce0", false, &caseBounce<0>},
    {"case_bounce1", false, &caseBounce<1>},
    {"case_bounce2", false, &caseBounce<2>},
    {"dry_fire", false, &recipes::dryFire},
    {"zoom", false, &recipes::zoomClick},
    {"click", false, &recipes::uiClick},
    {"error", false, &recipes::uiError},
    {"typing", true, &recipes::typingTick},
    {"whoosh", false, &recipes::whoosh},
    {"impact_flesh", false, &recipes::impactFlesh},
    {"impact_hard", false, &recipes::impactHard},
    {"impact_glass", false, &recipes::impactGlass},
    {"explosion", false, &recipes::explosion},
    {"rocket_launch", false, &recipes::rocketLaunch},
    {"cry_male", false, &recipes::cryMale},
    {"cry_female", false, &recipes::cryFemale},
    {"scream", false, &recipes::scream},
    {"heartbeat", true, &recipes::heartbeat},
    {"level_complete", false, &recipes::levelComplete},
    {"level_failed", false, &recipes::levelFailed},
    {"music_menu", true, &recipes::musicMenu},
    {"music_level", true, &recipes::musicLevel},
    {"city_loop", true, &recipes::cityLoop},
    {"helicopter_loop", true, &recipes::helicopterLoop},
    {"car_engine_loop", true, &recipes::carEngineLoop},
    {"siren_loop", true, &recipes::sirenLoop},
    {"drone_loop", true, &recipes::droneLoop},
    {"coin", false, &recipes::coin},
};

const Entry* find(std::string_view name) {
  const auto it =
      std::find_if(std::begin(kCatalogue), std::end(kCatalogue), [&](const Entry& e) { return e.name == name; });
  return it == std::end(kCatalogue) ? nullptr : it;
}

// The mutex guards the map. A null pointer in a slot means the clip has not been made yet.
struct Cache {
  std::mutex mutex;
  std::map<std::string_view, std::shared_ptr<const AudioClip>> clips;
};

// The local static is built on the first call, so a request made during another file's static
// initialisation still finds a constructed cache.
Cache& cache() {
  static Cache c;
  return c;
}

std::shared_ptr<const AudioClip> run(const Entry& e) {
  return std::make_shared<const AudioClip>(std::string(e.name), e.recipe(), dsp::kRate);
}

}  // namespace

// The lock stays held while the recipe runs, so two threads asking for one new name synthesise it
// once. Requests for other names wait meanwhile, even for finished clips. A recipe must not call
// synthClip() itself, because std::mutex is not recursive.
std::shared_ptr<const AudioClip> synthClip(std::string_view name) {
  const Entry* e = find(name);
  if (!e) return nullptr;
  Cache& c = cache();
  std::lock_guard lock(c.mutex);
  // Keyed by the catalogue's own name rather than the argument, whose text may be gone after the
  // call. If the recipe throws, the slot stays null and the next request tries again.
  auto& slot = c.clips[e->name];
  if (!slot) slot = run(*e);
  return slot;
}

std::vector<std::string_view> synthClipNames() {
  std::vector<std::string_view> names;
  for (const Entry& e : kCatalogue) names.push_back(e.name);
  return names;
}

bool synthClipLoops(std::string_view name) {
  const Entry* e = find(name);
  return e && e->loops;
}

std::shared_ptr<const AudioClip> synthesizeClip(std::string_view name) {
  const Entry* e = find(name);
  return e ? run(*e) : nullptr;
}

}  // namespace sniper
