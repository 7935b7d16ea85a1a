// Calls operations each time its object becomes active: the mission menu's briefing panels start typing their
// briefing when they open this way, as a button calls an operation when it is pressed.
//
// Content:
//   {"type": "CallOnEnable", "calls": [{"target": {"ref": "Mission Menu"}, "component": "menu", "op": "startwriting"}]}
#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/op_binding.hpp"

namespace sniper {

class CallOnEnable : public Component {
 public:
  std::vector<OpBinding> calls;

  void onEnable() override;
};

}  // namespace sniper
