#include "platform/core/op_binding.hpp"

namespace sniper {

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
  if (!type->findOp(b.op)) throw ContentError("unknown operation '" + b.op + "' of " + b.component);
  b.arg = std::monostate{};
  if (j.contains("arg")) {
    const Json& a = j["arg"];
    if (a.is_number_integer())
      b.arg = a.get<int>();
    else if (a.is_number())
      b.arg = a.get<float>();
    else if (a.is_boolean())
      b.arg = a.get<bool>() ? 1 : 0;
    else if (a.is_string())
      b.arg = a.get<std::string>();
    else
      throw ContentError("an operation argument must be a number, bool or string");
  }
  if (!j.contains("target")) throw ContentError("an operation binding needs a \"target\"");
  const std::string componentName = b.component;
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
  dst.target = map.remap(src.target.get());
}

}  // namespace sniper
