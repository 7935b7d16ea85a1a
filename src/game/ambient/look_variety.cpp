#include "game/ambient/look_variety.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/core/setup_report.hpp"
#include "platform/render/scene/renderer_component.hpp"

namespace sniper {
namespace {

// FNV-1a over the bytes, continued from `h`.
std::uint64_t mix(std::uint64_t h, std::string_view bytes) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t mix(std::uint64_t h, long long value) {
  return mix(h, std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
}

// A draw in [0, 1) from the running state (splitmix64).
float draw(std::uint64_t& state) {
  state += 0x9e3779b97f4a7c15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

// One of `count` items for a draw in [0, 1).
std::size_t pick(float u, std::size_t count) {
  const auto i = static_cast<std::size_t>(u * static_cast<float>(count));
  return i < count ? i : count - 1;
}

// Gives every renderer at `paths` below `root` one shared material of `colour` (the first one's, copied), so the
// parts still draw together with the other bodies' in one instanced batch.
void recolour(Transform& root, const std::vector<std::string>& paths, Color colour) {
  MaterialRef shared;
  for (const std::string& path : paths) {
    Transform* t = root.find(path);
    if (!t) continue;
    for (RendererComponent* r : t->gameObject().getComponentsInChildren<RendererComponent>(true)) {
      if (!shared) {
        shared = r->sharedMaterial() ? r->sharedMaterial()->clone() : r->material();
        shared->setColour(glm::vec4(colour.r, colour.g, colour.b, colour.a));
      }
      r->setMaterial(shared);
    }
  }
}

}  // namespace

void LookVariety::awake() {
  const Vec3 at = transform().position();
  std::uint64_t state = mix(14695981039346656037ull, gameObject().name());
  state = mix(state, std::llround(at.x * 100));
  state = mix(state, std::llround(at.y * 100));
  state = mix(state, std::llround(at.z * 100));
  state = mix(state, static_cast<long long>(seed));
  // The same number of draws whatever the prefab lists, so changing one list leaves the other choices alone.
  const float skinDraw = draw(state), hairDraw = draw(state), styleDraw = draw(state), broad = draw(state),
              deep = draw(state);
  if (!skinTones.empty()) recolour(transform(), skin, skinTones[pick(skinDraw, skinTones.size())]);
  if (!hairColours.empty()) recolour(transform(), hair, hairColours[pick(hairDraw, hairColours.size())]);
  if (!styles.empty()) {
    const std::size_t chosen = pick(styleDraw, styles.size());
    for (std::size_t i = 0; i < styles.size(); ++i) {
      if (Transform* t = transform().find(styles[i])) t->gameObject().setActive(i == chosen);
    }
  }
  const float across = 1 + buildRange * (2 * broad - 1);
  const float depth = 1 + 0.5f * buildRange * (2 * deep - 1) + 0.5f * (across - 1);
  for (const std::string& path : build) {
    if (Transform* t = transform().find(path)) {
      Vec3 s = t->localScale();
      t->setLocalScale(Vec3(s.x * across, s.y, s.z * depth));
    }
  }
}

void LookVariety::checkSetup(SetupReport& report) const {
  for (const auto* list : {&skin, &hair, &styles, &build}) {
    for (const std::string& path : *list) {
      if (!transform().find(path)) report.problem(*this, "no part '" + path + "'");
    }
  }
}

SNIPER_BIND(LookVariety) {
  bind<LookVariety>("LookVariety")
      .field("skin", &LookVariety::skin)
      .field("skinTones", &LookVariety::skinTones)
      .field("hair", &LookVariety::hair)
      .field("hairColours", &LookVariety::hairColours)
      .field("styles", &LookVariety::styles)
      .field("build", &LookVariety::build)
      .field("buildRange", &LookVariety::buildRange)
      .field("seed", &LookVariety::seed);
}

}  // namespace sniper
