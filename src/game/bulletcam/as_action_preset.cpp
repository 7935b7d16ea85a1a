/*
 * Keeps the hit bookkeeping that presets share and places the action camera around a bullet or
 * above the ground. Initialize finds the camera at start, and cam() yields null when there was
 * none. TargetHited raises HitTarget and OnBulletDestroy reads it, so a hit has to be reported
 * before the flight ends, or its bullet time is cut off.
 */
#include "game/bulletcam/as_action_preset.hpp"

#include "game/bulletcam/as_action_camera.hpp"

namespace sniper {

namespace {
constexpr float kTerrainProbeHeight = 100;  // metres above a point that TerrainFloor looks down from
constexpr float kAboveTerrain = 1;          // metres
}  // namespace

void AS_ActionPreset::start() { Initialize(); }

void AS_ActionPreset::Initialize() { ActionCam = world().findObjectOfType<AS_ActionCamera>(); }

void AS_ActionPreset::Shoot(GameObject&) {}

void AS_ActionPreset::FirstDetected(AS_Bullet&, AS_BulletHiter&, Vec3) {}

void AS_ActionPreset::TargetDetected(AS_Bullet&, AS_BulletHiter&, Vec3) {}

void AS_ActionPreset::TargetHited(AS_Bullet&, AS_BulletHiter&, Vec3) {
  if (AS_ActionCamera* c = cam()) c->HitTarget = true;
}

void AS_ActionPreset::OnBulletDestroy() {
  AS_ActionCamera* c = cam();
  if (!c || c->HitTarget) return;
  // A miss ends the bullet time at once instead of waiting for the takeover to run out.
  c->ClearTarget();
  // ClearTarget leaves the time-scale target alone, so without this the slow motion would go on
  // after the view is back.
  c->TimeSet(1);
}

RaycastHit AS_ActionPreset::PositionOnTerrain(Vec3 position) const {
  RaycastHit result;
  result.point = position;
  if (world().find("Terrain")) {
    if (std::optional<RaycastHit> hit = Physics::raycast(world(), position, -kUp)) result = *hit;
  }
  return result;
}

Vec3 AS_ActionPreset::TerrainFloor(Vec3 position) const {
  // Probes from high above, because a downward ray from a point already under the ground would
  // miss the surface. With ground at y 8, a point at y 5 becomes y 9.
  const RaycastHit ground = PositionOnTerrain(position + kUp * kTerrainProbeHeight);
  if (ground.point.y > position.y) position.y = ground.point.y + kAboveTerrain;
  return position;
}

AS_ActionCamera* AS_ActionPreset::cam() const { return ActionCam.get(); }

// Uses cam() without a null test, so callers check it first.
void AS_ActionPreset::behind(const GameObject& bullet) const {
  const Transform& b = bullet.transform();
  cam()->SetPosition(b.position() - b.forward(), false);
}

void AS_ActionPreset::beside(const GameObject& bullet) const {
  const Transform& b = bullet.transform();
  cam()->SetPosition(b.position() + b.right() - 2.0f * b.forward(), false);
}

SNIPER_BIND(AS_ActionPreset) {
  bind<AS_ActionPreset>("AS_ActionPreset")
      .field("ActionCam", &AS_ActionPreset::ActionCam)
      .op("Initialize", &AS_ActionPreset::Initialize)
      .op("OnBulletDestroy", &AS_ActionPreset::OnBulletDestroy);
}

}  // namespace sniper
