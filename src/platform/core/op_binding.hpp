// A call of a named operation on a component of a scene object, as a button or a scene event holds it:
//   {"target": {"ref": "Player"}, "component": "GunHanddle", "op": "SwitchGunTo", "arg": 2}
// The operation and component are checked when the content loads; a target without that component is a load error.
// So is an "arg" that does not fit what the operation takes: a whole number in int range for an int operation, any
// number for a float one, true or false for a bool one, a string for a string one, none for an operation that takes
// nothing (and none for one that takes an object). Without "arg" the widget supplies the argument (a slider passes
// its value) or the operation gets its kind's zero.
#pragma once

#include <string>

#include "platform/core/field_traits_refs.hpp"
#include "platform/core/registry.hpp"

namespace sniper {

struct OpBinding {
  Ref<GameObject> target;
  std::string component;
  std::string op;
  OpArg arg;

  // Runs the call; false when the target is gone or lacks the component.
  bool invoke() const;
};

template <>
struct FieldTraits<OpBinding> {
  static void load(OpBinding& b, const Json& j, LoadContext& ctx);
  static Json save(const OpBinding& b);
  static void copy(OpBinding& dst, const OpBinding& src, const CloneMap& map);
};

}  // namespace sniper
