// The game's sounds, registered with the engine's synthesiser by the names content files use (so they are stable).
// All clips are mono at 44100 Hz; lengths are approximate.
//
//   shot_rifle0 .. shot_rifle5   rifle shots, light assault rifle (0, 0.8 s) to heavy sniper rifle (5, 2.4 s):
//                                each step deeper, with a longer tail and stronger, later echoes
//   bolt_start                   bolt lifted and drawn back (0.4 s)
//   bolt_end                     bolt pushed forward and locked (0.35 s)
//   reload_start                 magazine released and pulled out (0.5 s)
//   reload_end                   magazine seated, charging handle slammed (0.7 s)
//   case_bounce0 .. case_bounce2 an ejected brass case bouncing on the ground (0.5-0.7 s)
//   dry_fire                     trigger pulled on an empty chamber (0.2 s)
//   zoom                         scope turret clicks (0.18 s)
//   click                        interface button tick (0.07 s)
//   error                        interface "not allowed" buzz (0.34 s)
//   typing                       one typewriter tick; also loops seamlessly while a briefing types (0.1 s)
//   whoosh                       bullet flying past, for the slow-motion bullet camera (1.6 s)
//   impact_flesh                 bullet hitting a body (0.35 s)
//   impact_hard                  bullet hitting stone or metal, with ricochet whine (0.75 s)
//   impact_glass                 a pane shattering (1.1 s)
//   explosion                    large blast with debris and echo (3.4 s)
//   rocket_launch                rocket ignition and roar flying away (2.8 s)
//   cry_male, cry_female         pained vocal cries (1.1 s, 1.0 s)
//   scream                       high terrified scream (1.5 s)
//   heartbeat                    one lub-dub at 75 per minute; loops (0.8 s)
//   level_complete               short bright jingle (2.3 s)
//   level_failed                 short sad jingle (3.5 s)
//   music_menu                   menu music loop, A minor, 90 bpm (32 s)
//   music_level                  in-level music loop, E minor, 120 bpm (32 s)
//   city_loop                    distant traffic ambience loop (12 s)
//   helicopter_loop              hovering helicopter loop (4 s)
//   car_engine_loop              cruising car engine loop (3 s)
//   siren_loop                   police siren wail loop (6 s)
//   drone_loop                   quadcopter drone loop (4 s)
//   coin                         reward pickup ding (0.55 s)
//
// Changing what a recipe makes? Raise its version in the table below: players' caches keep the old clip until then.
// (tests/game/assets/sound_catalogue_test.cpp holds a fingerprint of every clip and names the one to raise.)

#include <cstdint>

#include "game/assets/sound_recipes.hpp"
#include "platform/audio/synth.hpp"

namespace sniper {
namespace {

struct Sound {
  const char* name;
  std::uint32_t version;
  bool loops;
  dsp::Buffer (*recipe)();
};

template <int N>
dsp::Buffer shot() {
  return recipes::rifleShot(N);
}

template <int N>
dsp::Buffer caseBounce() {
  return recipes::caseBounce(N);
}

constexpr Sound kSounds[] = {
    {"shot_rifle0", 1, false, &shot<0>},
    {"shot_rifle1", 1, false, &shot<1>},
    {"shot_rifle2", 1, false, &shot<2>},
    {"shot_rifle3", 1, false, &shot<3>},
    {"shot_rifle4", 1, false, &shot<4>},
    {"shot_rifle5", 1, false, &shot<5>},
    {"bolt_start", 1, false, &recipes::boltStart},
    {"bolt_end", 1, false, &recipes::boltEnd},
    {"reload_start", 1, false, &recipes::reloadStart},
    {"reload_end", 1, false, &recipes::reloadEnd},
    {"case_bounce0", 1, false, &caseBounce<0>},
    {"case_bounce1", 1, false, &caseBounce<1>},
    {"case_bounce2", 1, false, &caseBounce<2>},
    {"dry_fire", 1, false, &recipes::dryFire},
    {"zoom", 1, false, &recipes::zoomClick},
    {"click", 1, false, &recipes::uiClick},
    {"error", 1, false, &recipes::uiError},
    {"typing", 1, true, &recipes::typingTick},
    {"whoosh", 1, false, &recipes::whoosh},
    {"impact_flesh", 1, false, &recipes::impactFlesh},
    {"impact_hard", 1, false, &recipes::impactHard},
    {"impact_glass", 1, false, &recipes::impactGlass},
    {"explosion", 1, false, &recipes::explosion},
    {"rocket_launch", 1, false, &recipes::rocketLaunch},
    {"cry_male", 1, false, &recipes::cryMale},
    {"cry_female", 1, false, &recipes::cryFemale},
    {"scream", 1, false, &recipes::scream},
    {"heartbeat", 1, true, &recipes::heartbeat},
    {"level_complete", 1, false, &recipes::levelComplete},
    {"level_failed", 1, false, &recipes::levelFailed},
    {"music_menu", 1, true, &recipes::musicMenu},
    {"music_level", 1, true, &recipes::musicLevel},
    {"city_loop", 1, true, &recipes::cityLoop},
    {"helicopter_loop", 1, true, &recipes::helicopterLoop},
    {"car_engine_loop", 1, true, &recipes::carEngineLoop},
    {"siren_loop", 1, true, &recipes::sirenLoop},
    {"drone_loop", 1, true, &recipes::droneLoop},
    {"coin", 1, false, &recipes::coin},
};

[[maybe_unused]] const bool kRegistered = [] {
  for (const Sound& s : kSounds) registerSynthClip(s.name, s.version, s.loops, s.recipe);
  return true;
}();

}  // namespace
}  // namespace sniper
