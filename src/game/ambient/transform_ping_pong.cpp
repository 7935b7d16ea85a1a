#include "game/ambient/transform_ping_pong.hpp"

namespace sniper {
namespace {

constexpr float kFirstSwitch = 0.5f;
constexpr float kSwitchEvery = 3.6f;
constexpr float kReach = 550;       // metres ahead of the prop it heads for
constexpr float kShareRate = 0.3f;  // share of the way covered per second of game time

}  // namespace

void transform_ping_pong::start() { invokeRepeating("switch_direction", kFirstSwitch, kSwitchEvery); }

void transform_ping_pong::update() {
  const Vec3 from = transform().position();
  const Vec3 to = from + Vec3(side ? kReach : -kReach, 0, 0);
  transform().setPosition(lerp(from, to, kShareRate * world().deltaTime()));
}

void transform_ping_pong::switch_direction() { side = !side; }

SNIPER_BIND(transform_ping_pong) {
  bind<transform_ping_pong>("transform_ping_pong")
      .field("side", &transform_ping_pong::side)
      .op("switch_direction", &transform_ping_pong::switch_direction);
}

}  // namespace sniper
