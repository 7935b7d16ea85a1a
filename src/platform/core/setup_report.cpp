/*
 * Gathers messages about the set-up of an object tree that is already built. checkEveryComponent
 * passes this report to each component's checkSetup, which can look objects up here and note what
 * it misses. Both require helpers write through problem(), so one pass collects all the messages
 * in a single list.
 */
#include "platform/core/setup_report.hpp"

#include "platform/core/component.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene_loader.hpp"

namespace sniper {

SetupReport::SetupReport(std::string fileLabel, std::string sceneName, std::vector<GameObject*> roots)
    : label_(std::move(fileLabel)), scene_(std::move(sceneName)), roots_(std::move(roots)) {}

GameObject* SetupReport::find(std::string_view nameOrPath) const {
  // A slash makes the argument a path from a root; without one, objects at any depth match by
  // name.
  if (nameOrPath.find('/') != std::string_view::npos) return findReferenced(roots_, false, nameOrPath);
  GameObject* found = nullptr;
  for (GameObject* r : roots_) {
    r->visit(true, [&](const GameObject& o) {
      if (o.name() == nameOrPath) found = const_cast<GameObject*>(&o);
      return found == nullptr;
    });
    // Roots are searched in order, so a name held under two roots resolves to the earlier one.
    if (found) break;
  }
  return found;
}

void SetupReport::problem(const Component& c, std::string_view what) {
  const std::string type = c.typeInfo() ? c.typeInfo()->name : std::string("component");
  problems_.push_back("[" + label_ + "] '" + c.gameObject().path() + "': " + type + ": " + std::string(what));
}

GameObject* SetupReport::requireObject(const Component& c, std::string_view name) {
  GameObject* o = find(name);
  if (!o) problem(c, "looks up the object \"" + std::string(name) + "\", which the scene does not hold");
  return o;
}

void SetupReport::requireField(const Component& c, bool set, std::string_view field) {
  if (!set) problem(c, std::string(field) + " is not set");
}

void SetupReport::checkEveryComponent() {
  for (GameObject* r : roots_) {
    r->visit(true, [&](const GameObject& o) {
      for (const auto& c : o.components()) c->checkSetup(*this);
      return true;
    });
  }
}

}  // namespace sniper
