/*
 * Gathers two lists of tagged wheels in start, which fixedUpdate then turns by a separate fixed
 * angle per list.
 */
#include "game/ambient/tyrerotation.hpp"

#include "game/state/tags.hpp"

namespace sniper {
namespace {

constexpr float kRightDegreesPerStep = -20;
constexpr float kLeftDegreesPerStep = 12;

std::vector<Ref<GameObject>> tagged(const World& world, std::string_view tag) {
  const std::vector<GameObject*> found = world.findAllWithTag(tag);
  // Stored as Refs because the lists outlive this call and are resolved again on each step.
  return {found.begin(), found.end()};
}

void turn(const std::vector<Ref<GameObject>>& wheels, float degrees) {
  for (const Ref<GameObject>& wheel : wheels) {
    // A wheel that no longer resolves is skipped; its entry stays in the list.
    if (GameObject* o = wheel.get()) o->transform().rotate(Vec3(1, 0, 0), degrees);
  }
}

}  // namespace

void tyrerotation::start() {
  // Assignment replaces whatever the bound fields held before start.
  tyregmRight = tagged(world(), tags::kRightTyre);
  tyregmLeft = tagged(world(), tags::kLeftTyre);
}

void tyrerotation::fixedUpdate() {
  // Exact comparison: even a scale of 0.99 skips the whole step.
  if (world().time().timeScale != 1.0f) return;
  turn(tyregmRight, kRightDegreesPerStep);
  turn(tyregmLeft, kLeftDegreesPerStep);
}

SNIPER_BIND(tyrerotation) {
  bind<tyrerotation>("tyrerotation")
      .field("tyregmRight", &tyrerotation::tyregmRight)
      .field("tyregmLeft", &tyrerotation::tyregmLeft);
}

}  // namespace sniper
