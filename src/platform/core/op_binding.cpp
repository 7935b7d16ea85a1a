/*
 * Loads, copies and runs bindings that name a target object, a component type and an operation
 * with an optional argument. Loading checks names and argument against the Registry at once, but
 * leaves the target to a deferred step that also confirms it has the component. Invoking looks the
 * component up again by type name.
 */
#include "platform/core/op_binding.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sniper {
namespace {

// The argument a binding carries, checked against what the operation takes, so that a wrong one is a load error
// rather than a silent 0 (or an empty name) at the press of a button. A binding without one leaves the argument to
// its widget (a slider passes its value).
OpArg bindingArg(const OpDesc& op, const std::string& name, const Json* arg) {
  // Only a missing "arg" gets here; an explicit null is a value and is refused by every kind
  // below.
  if (!arg) return std::monostate{};
  const Json& a = *arg;
  const auto wrong = [&](const char* takes) {
    return ContentError(name + " takes " + takes + ", got " + describeJson(a));
  };
  switch (op.arg) {
    case ArgKind::None: throw wrong("no argument");
    case ArgKind::Int:
      // Unsigned values are compared as unsigned, before any narrowing: 3000000000 exceeds
      // 2147483647, is kept out of the signed branch too, and ends in the error. A number written
      // 5.0 is a float to the parser and is refused as well.
      if (a.is_number_unsigned() &&
          a.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return a.get<int>();
      }
      if (a.is_number_integer() && !a.is_number_unsigned()) {
        const auto v = a.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
      }
      throw wrong("a whole number");
    case ArgKind::Float:
      if (a.is_number()) {
        const double v = a.get<double>();
        // The range is checked as a double before the cast: 1e39 is finite there but too large for
        // a float.
        if (std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
      }
      throw wrong("a number");
    case ArgKind::Bool:
      // A boolean travels as the integer 1 or 0.
      if (a.is_boolean()) return a.get<bool>() ? 1 : 0;
      throw wrong("true or false");
    case ArgKind::String:
      if (a.is_string()) return a.get<std::string>();
      throw wrong("a string");
    case ArgKind::Object: throw wrong("an object, which a binding cannot carry");
  }
  throw wrong("an argument of an unknown kind");
}

}  // namespace

// The first live component with a matching type name gets the call; a destroyed target or no match
// gives false.
bool OpBinding::invoke() const {
  GameObject* o = target.get();
  if (!o) return false;
  for (const auto& c : o->components()) {
    if (c->alive() && c->typeInfo() && c->typeInfo()->name == component) {
      return Registry::get().call(*c, op, arg);
    }
  }
  return false;
}

void FieldTraits<OpBinding>::load(OpBinding& b, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) throw ContentError("expected {target, component, op[, arg]}, got " + describeJson(j));
  for (const auto& [key, value] : j.items()) {
    if (key != "target" && key != "component" && key != "op" && key != "arg") {
      throw ContentError("unknown key '" + key + "' in an operation binding");
    }
  }
  if (!j.contains("component") || !j["component"].is_string() || !j.contains("op") || !j["op"].is_string()) {
    throw ContentError("an operation binding needs \"component\" and \"op\"");
  }
  b.component = j["component"].get<std::string>();
  b.op = j["op"].get<std::string>();
  const TypeInfo* type = Registry::get().find(b.component);
  if (!type) throw ContentError("unknown component '" + b.component + "'");
  const OpDesc* op = type->findOp(b.op);
  if (!op) throw ContentError("unknown operation '" + b.op + "' of " + b.component);
  b.arg = bindingArg(*op, b.component + "." + b.op, j.contains("arg") ? &j["arg"] : nullptr);
  if (!j.contains("target")) throw ContentError("an operation binding needs a \"target\"");
  const std::string componentName = b.component;
  // The callback writes through a reference to b, so b must stay at the same address until the
  // deferred step has run. The component name is copied into it.
  ctx.deferObject(j["target"], [&b, componentName](GameObject& o) {
    for (const auto& c : o.components()) {
      if (c->typeInfo() && c->typeInfo()->name == componentName) {
        b.target = &o;
        return;
      }
    }
    throw ContentError("object '" + o.path() + "' has no " + componentName);
  });
}

Json FieldTraits<OpBinding>::save(const OpBinding& b) {
  return Json{{"target", b.target ? Json(b.target->name()) : Json(nullptr)}, {"component", b.component}, {"op", b.op}};
}

void FieldTraits<OpBinding>::copy(OpBinding& dst, const OpBinding& src, const CloneMap& map) {
  dst = src;
  // Must follow the whole assignment, which would otherwise put the source's target back.
  dst.target = map.remap(src.target.get());
}

}  // namespace sniper
