#include "game/missions/enemy.hpp"

#include <algorithm>
#include <cmath>

#include "game/ballistics/hit_body.hpp"
#include "platform/anim/animation.hpp"
#include "platform/anim/animator.hpp"

namespace sniper {

void Enemy::start() { run(); }

// The "Run" clip where the body plays clips; a body posed by "Speed" (the characters) is given its running pace,
// as the walk driver gives a walker its walking pace.
void Enemy::run() {
  GameObject* body = Myself.get();
  if (!body) return;
  if (auto* clips = body->getComponent<Animation>()) clips->crossFade("Run", 0.3f);
  if (auto* animator = body->getComponent<Animator>(); animator && animator->enabled()) {
    animator->setFloat("Speed", Speed);
  }
}

bool Enemy::held() const {
  if (const auto* body = getComponent<Hit_Body>(); body && body->isEnemyDead) return true;
  const auto* animator = getComponent<Animator>();
  return animator && !animator->enabled();
}

void Enemy::update() {
  if (held()) return;
  run();
  if (timethink <= 0) {
    // Whole metres, both ends of the area included; an area given the wrong way round is read the right way.
    auto pick = [&](float a, float b) {
      const int lo = static_cast<int>(std::lround(std::min(a, b)));
      const int hi = static_cast<int>(std::lround(std::max(a, b)));
      return static_cast<float>(world().random().range(lo, hi + 1));
    };
    targetPosition.x = pick(areaMin.x, areaMax.x);
    targetPosition.z = pick(areaMin.y, areaMax.y);
    timethink = world().random().range(100, 500);
  } else {
    --timethink;
  }
  Transform& self = transform();
  const Vec3 here = self.position();
  targetPosition.y = here.y;
  const Vec3 to = targetPosition - here;
  const float distance = glm::length(to);
  if (distance < 1e-4f) return;  // there: nothing to face, nowhere to go
  const float dt = world().deltaTime();
  self.setRotation(slerp(self.rotation(), lookRotation(to / distance), std::min(1.0f, 5 * dt)));
  self.setPosition(here + to * (std::min(distance, Speed * dt) / distance));
}

SNIPER_BIND(Enemy) {
  bind<Enemy>("Enemy")
      .field("Myself", &Enemy::Myself)
      .field("Speed", &Enemy::Speed)
      .field("targetPosition", &Enemy::targetPosition)
      .field("timethink", &Enemy::timethink)
      .field("areaMin", &Enemy::areaMin)
      .field("areaMax", &Enemy::areaMax);
}

}  // namespace sniper
