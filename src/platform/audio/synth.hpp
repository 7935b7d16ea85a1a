// Synthesised sounds by name. The game registers each of its sounds once, with a recipe (a function returning mono
// samples at dsp::kRate, written with the kit in synth_dsp.hpp) and the recipe's version; content files and code
// then ask for clips by name. A clip is made on its first request, or read back from the disk cache when a copy
// made by the same recipe version is there (see asset_catalogue.hpp), and shared for the rest of the run.
// Recipes are deterministic, so a cached clip holds exactly the samples the recipe makes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace sniper {

using SynthRecipe = std::function<std::vector<float>()>;

// Adds a sound. `version` keys its cache file: raise it whenever the recipe's output changes. `loops` marks a clip
// made to loop seamlessly. False (and nothing changes) when the name is taken.
bool registerSynthClip(std::string name, std::uint32_t version, bool loops, SynthRecipe recipe);

// The clip of that name, shared after the first request; nullptr for an unknown name (the caller treats it as a
// missing optional sound). Its samples are made or read from the cache when first played or measured. Safe to call
// from several threads.
std::shared_ptr<const AudioClip> synthClip(std::string_view name);

// Every registered name, in registration order.
std::vector<std::string_view> synthClipNames();

// True for the clips made to loop seamlessly.
bool synthClipLoops(std::string_view name);

// Runs the recipe again, touching no cache (benchmarks and determinism checks); nullptr for an unknown name.
std::shared_ptr<const AudioClip> synthesizeClip(std::string_view name);

// The clips' kind in the asset catalogue (tests that check the disk cache of every clip).
int synthClipKind();

}  // namespace sniper
