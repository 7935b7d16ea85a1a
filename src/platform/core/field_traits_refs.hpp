// FieldTraits for references to scene objects, templates and components (see field_traits.hpp for the forms).
#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/field_traits.hpp"
#include "platform/core/game_object.hpp"

namespace sniper {

namespace detail {
std::string componentTypeName(const std::type_info& t);
}

template <class T>
struct FieldTraits<Ref<T>> {
  static_assert(std::is_base_of_v<Object, T>);

  // For a component type, takes the first live component that casts to T, so a base class matches
  // derived ones; finding none throws and never returns null.
  static T* pick(GameObject& o) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return &o;
    } else {
      T* c = o.getComponent<T>();
      if (!c) throw ContentError("object '" + o.path() + "' has no " + detail::componentTypeName(typeid(T)));
      return c;
    }
  }

  static void load(Ref<T>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
    } else if (j.is_object() && j.size() == 1 && j.contains("ref") && j["ref"].is_string()) {
      // The callback keeps the address of v and writes to it later, so the field must not move or
      // die before then.
      ctx.deferObject(j, [&v](GameObject& o) { v = pick(o); });
    } else if (j.is_object() && j.size() == 1 && j.contains("prefab") && j["prefab"].is_string()) {
      v = pick(ctx.templateObject(j["prefab"].template get<std::string>()));
    } else {
      throw ContentError("expected {\"ref\": path}, {\"prefab\": name} or null, got " + describeJson(j));
    }
  }

  // Saves the bare name, for a component that of its owner; load accepts no plain string, so this
  // form cannot be read back.
  static Json save(const Ref<T>& v) {
    T* p = v.get();
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return p->name();
    } else {
      return p->gameObject().name();
    }
  }

  // A target inside the copied hierarchy becomes its copy, one outside stays shared, and a
  // destroyed one becomes null.
  static void copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) { dst = map.remap(src.get()); }
};

}  // namespace sniper
