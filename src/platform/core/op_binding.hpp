// A call of a named operation on a component of a scene object, as a button or a scene event holds it:
//   {"target": {"ref": "User Interface"}, "component": "UserInterface", "op": "restart", "arg": 1}
// The operation and component are checked when the content loads; a target without that component is a load error.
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
