// The sound side of the asset catalogue: clips are stored as their sample rate and raw float samples, so a clip read
// back from the cache is bit for bit the clip its recipe made.
#include "platform/audio/synth.hpp"

#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "platform/audio/synth_dsp.hpp"
#include "platform/core/asset_catalogue.hpp"

namespace sniper {
namespace {

struct Sounds {
  Sounds();
  std::mutex mutex;
  int kind;
  std::deque<std::string> names;  // stable storage for the views synthClipNames() hands out
  std::map<std::string, bool, std::less<>> loops;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

AssetBytes encodeClip(const void* asset) {
  const auto& clip = *static_cast<const AudioClip*>(asset);
  const auto samples = clip.samples();
  AssetBytes out(sizeof(std::uint32_t) + samples.size_bytes());
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  std::memcpy(out.data(), &rate, sizeof rate);
  if (!samples.empty()) std::memcpy(out.data() + sizeof rate, samples.data(), samples.size_bytes());
  return out;
}

AssetPtr decodeClip(std::string_view name, std::span<const std::uint8_t> bytes) {
  std::uint32_t rate = 0;
  if (bytes.size() < sizeof rate || (bytes.size() - sizeof rate) % sizeof(float) != 0) return nullptr;
  std::memcpy(&rate, bytes.data(), sizeof rate);
  if (rate == 0 || rate > 384000) return nullptr;
  std::vector<float> samples((bytes.size() - sizeof rate) / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + sizeof rate, bytes.size() - sizeof rate);
  // Not a const clip: the one that asked for it may take its samples over (AudioClip's source).
  return std::make_shared<AudioClip>(std::string(name), std::move(samples), static_cast<int>(rate));
}

Sounds::Sounds() : kind(AssetCatalogue::shared().addKind("sounds", dsp::kKitVersion, {encodeClip, decodeClip})) {}

Sounds& sounds() {
  static Sounds s;
  return s;
}

}  // namespace

bool registerSynthClip(std::string name, std::uint32_t version, bool loops, SynthRecipe recipe) {
  Sounds& s = sounds();
  std::lock_guard lock(s.mutex);
  auto generate = [name, recipe = std::move(recipe)]() -> AssetPtr {
    return std::make_shared<AudioClip>(name, recipe(), dsp::kRate);
  };
  if (!AssetCatalogue::shared().add(s.kind, name, version, std::move(generate))) return false;
  s.names.push_back(name);
  s.loops.emplace(std::move(name), loops);
  return true;
}

std::shared_ptr<const AudioClip> synthClip(std::string_view name) {
  Sounds& s = sounds();
  {
    std::lock_guard lock(s.mutex);
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    if (!s.loops.contains(name)) return nullptr;
  }
  // Made or read when first played or measured, outside the lock, so that two threads can fetch two different clips
  // at once.
  auto clip = std::make_shared<const AudioClip>(std::string(name), [kind = s.kind, n = std::string(name)] {
    // Made above as clips that are not const, so taking the constness off is sound.
    return std::const_pointer_cast<AudioClip>(
        std::static_pointer_cast<const AudioClip>(AssetCatalogue::shared().load(kind, n)));
  });
  std::lock_guard lock(s.mutex);
  return s.clips.emplace(std::string(name), std::move(clip)).first->second;
}

std::vector<std::string_view> synthClipNames() {
  Sounds& s = sounds();
  std::lock_guard lock(s.mutex);
  return {s.names.begin(), s.names.end()};
}

bool synthClipLoops(std::string_view name) {
  Sounds& s = sounds();
  std::lock_guard lock(s.mutex);
  const auto it = s.loops.find(name);
  return it != s.loops.end() && it->second;
}

int synthClipKind() { return sounds().kind; }

std::shared_ptr<const AudioClip> synthesizeClip(std::string_view name) {
  return std::static_pointer_cast<const AudioClip>(AssetCatalogue::shared().generate(sounds().kind, name));
}

}  // namespace sniper
