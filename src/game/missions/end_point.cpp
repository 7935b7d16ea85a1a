#include "game/missions/end_point.hpp"

#include <cstdio>
#include <glm/geometric.hpp>

#include "game/ballistics/hit_body.hpp"
#include "game/ballistics/hud_link.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/scene_rules.hpp"
#include "platform/core/setup_report.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {

namespace {

// A target that starts closer than this to its escape point is gone before a player has had a look.
constexpr float kStartsWellAway = 20;

std::string metres(float m) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f m", static_cast<double>(m));
  return buf;
}

}  // namespace

bool EndPoint::enemyescape = false;

void EndPoint::start() {
  enemyescape = false;
  invoke("start1", 2);
}

void EndPoint::start1() {
  if (GameObject* o = world().find("User Interface")) ui = o->getComponent<UserInterface>();
}

void EndPoint::update() {
  if (UserInterface::levelFailBool) return;
  const EscapeRule* rule = sceneRules::escape(world().activeSceneName());
  if (!rule) return;
  for (std::string_view name : rule->targets) {
    if (name.empty()) continue;
    GameObject* target = world().find(name);
    if (!target) continue;
    if (glm::length(target->transform().position() - transform().position()) >= rule->radius) continue;
    enemyescape = true;
    if (rule->failsAtOnce) {
      // The unguarded entry: it fails the level even while the bullet camera runs.
      if (UserInterface* u = controller()) u->LevelFailfun(FailCause::TargetEscaped);
      UserInterface::levelFailBool = true;
      world().log("enemyescape");
    } else {
      invoke("missionFail", rule->failDelay);
    }
    if (rule->then == EscapeRule::Target::Destroyed) world().destroy(target);
    if (rule->then == EscapeRule::Target::Deactivated) {
      target->setActive(false);
      if (!rule->companion.empty()) {
        if (GameObject* c = world().find(rule->companion)) {
          const auto* body = c->getComponent<Hit_Body>();
          if (!body || !body->isEnemyDead) c->setActive(false);
        }
      }
    }
    return;  // the first target that escapes ends this frame's check
  }
}

void EndPoint::checkSetup(SetupReport& report) const {
  report.requireObject(*this, kUserInterfaceObject);
  const EscapeRule* rule = sceneRules::escape(report.scene());
  if (!rule) return;
  if (!rule->companion.empty()) report.requireObject(*this, rule->companion);
  const Vec3 here = transform().position();
  for (std::string_view name : rule->targets) {
    if (name.empty()) continue;
    const std::string target(name);
    const GameObject* o = report.find(name);
    if (!o) {
      report.problem(*this, "the escape target '" + target + "' is not in the scene");
      continue;
    }
    const PathMover* mover = o->getComponentInParent<PathMover>();
    const std::vector<Vec3> points = mover ? mover->waypoints() : std::vector<Vec3>{};
    if (points.empty()) {
      report.problem(*this, "the escape target '" + target + "' walks no route (a PathMover with a path or a route)");
      continue;
    }
    if (const float end = glm::length(points.back() - here); end >= rule->radius) {
      report.problem(*this, "the route of '" + target + "' ends " + metres(end) +
                                " from the escape point, not within " + metres(rule->radius));
    }
    if (const float start = glm::length(points.front() - here); start < kStartsWellAway) {
      report.problem(*this, "the route of '" + target + "' starts " + metres(start) +
                                " from the escape point, closer than " + metres(kStartsWellAway));
    }
  }
}

void EndPoint::missionFail() {
  if (UserInterface* u = controller()) u->LevelFailDelayFun(FailCause::TargetEscaped);
}

// Before start1 has taken the controller, an escape still reaches the level's controller: otherwise the level
// would be marked failed with no failure screen, and could then neither fail nor complete.
UserInterface* EndPoint::controller() const { return ui ? ui.get() : UserInterface::instance.get(); }

SNIPER_BIND(EndPoint) {
  bind<EndPoint>("EndPoint")
      .field("ui", &EndPoint::ui)
      .staticField("enemyescape", &EndPoint::enemyescape)
      .op("start1", &EndPoint::start1)
      .op("missionFail", &EndPoint::missionFail);
}

}  // namespace sniper
