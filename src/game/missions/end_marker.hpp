// The end markers: the first body whose root carries the marker's tag and touches a marker of its class (once per
// level, for every marker of that class) asks the level to fail, handing in the class's cause. Each class keeps its own
// class-wide flag, which other components read.
#pragma once

#include <string_view>

#include "game/state/fail_cause.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class EndMarker : public Component {
 public:
  void start() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;

 protected:
  EndMarker(std::string_view tag, FailCause cause) : tag_(tag), cause_(cause) {}
  // The class-wide flag of the marker's class: set by the first touch.
  virtual bool& touchGate() = 0;

 private:
  std::string_view tag_;
  FailCause cause_;
  void touched(GameObject& other);
};

}  // namespace sniper
