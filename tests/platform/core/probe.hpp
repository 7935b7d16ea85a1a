// A component that records every engine callback it receives, for the frame-order and lifecycle tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace sniper::test {

inline std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

class Probe : public Component {
 public:
  std::string label = "p";
  Ref<GameObject> other;
  int count = 0;
  static int calls;

  void record(const char* what) { events().push_back(label + ":" + what); }
  void awake() override { record("awake"); }
  void onEnable() override { record("enable"); }
  void start() override { record("start"); }
  void fixedUpdate() override { record("fixed"); }
  void update() override { record("update"); }
  void animationStep() override { record("anim"); }
  void lateUpdate() override { record("late"); }
  void onGUI() override { record(world().guiPass() == GuiPass::Layout ? "gui-layout" : "gui-paint"); }
  void onDisable() override { record("disable"); }
  void onDestroy() override { record("destroy"); }

  void Tick() {
    ++count;
    ++calls;
    record("Tick");
  }
  void Add(int n) { count += n; }
};

// Clears recorded events and the registry's class-wide fields around each test.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { events().clear(); }
  void TearDown() override {
    events().clear();
    Registry::get().resetStatics();
  }
  // The events with a given suffix removed, to keep expectations short.
  static std::vector<std::string> without(std::initializer_list<std::string> drop) {
    std::vector<std::string> out;
    for (const auto& e : events()) {
      bool skip = false;
      for (const auto& d : drop) skip = skip || e.ends_with(":" + d);
      if (!skip) out.push_back(e);
    }
    return out;
  }
  World world;
};

}  // namespace sniper::test
