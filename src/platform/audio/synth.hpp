// The game's sound catalogue. Every sound is synthesised by code on first use, from a fixed seed, so the same name
// gives the same samples on every run and machine; nothing is loaded from disk. The names below are the asset
// names content files refer to, so they are stable. All clips are mono at 44100 Hz; lengths are approximate.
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
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace sniper {

// The clip of that name, synthesised on the first request and shared afterwards; nullptr for an unknown name (the
// caller treats it as a missing optional sound). Safe to call from several threads.
std::shared_ptr<const AudioClip> synthClip(std::string_view name);

// Every catalogue name, in the order listed above.
std::vector<std::string_view> synthClipNames();

// True for the clips made to loop seamlessly (the *_loop clips, both music tracks, typing and heartbeat).
bool synthClipLoops(std::string_view name);

// Runs the recipe again without touching the cache (benchmarks and determinism checks); nullptr for an unknown name.
std::shared_ptr<const AudioClip> synthesizeClip(std::string_view name);

}  // namespace sniper
