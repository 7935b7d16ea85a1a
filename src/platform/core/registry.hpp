// Binding by name. Each component type describes itself once, next to its class, in its own .cpp:
//
//   SNIPER_BIND(Gun) {
//     bind<Gun>("Gun")
//         .field("FireRate", &Gun::FireRate)
//         .op("Shoot", &Gun::Shoot)
//         .staticField("Zooming", &Gun::Zooming);
//   }
//
// Scene files set fields by these names, delayed calls and buttons invoke operations by them, the automation script
// calls them, and the --dump lists the class-wide fields. How a field type reads from and writes to content is
// FieldTraits<T> (field_traits.hpp); engine services add traits for their asset types.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/field_traits.hpp"
#include "platform/core/type_id.hpp"

namespace sniper {

class Component;
class GameObject;

// The optional argument of an operation called by name (a button's argument, a script's value).
using OpArg = std::variant<std::monostate, int, float, std::string, GameObject*>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

struct FieldDesc {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> load;
  std::function<Json(const Component&)> save;
  std::function<void(Component& dst, const Component& src, const CloneMap&)> copy;
};

struct OpDesc {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

struct StaticDesc {
  std::string name;  // "Class.field"
  std::function<Json()> save;
  std::function<void()> reset;  // back to the value it had when the program started
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // null for abstract types
  std::vector<FieldDesc> fields;
  std::vector<OpDesc> ops;

  // Own and inherited members.
  const FieldDesc* findField(std::string_view name) const;
  const OpDesc* findOp(std::string_view name) const;
  const TypeInfo* base() const;
  // All fields, base class first (the order a copy applies them in).
  std::vector<const FieldDesc*> allFields() const;
};

class Registry {
 public:
  static Registry& get();

  const TypeInfo* find(std::string_view name);
  const TypeInfo* find(std::type_index type);
  template <class T>
  const TypeInfo* find() {
    return find(std::type_index(typeid(T)));
  }
  std::vector<const TypeInfo*> types();

  const std::vector<StaticDesc>& statics();
  // Every class-wide field back to its program-start value.
  void resetStatics();

  // Calls a registered operation by name; false (with no call) when the type has no such operation.
  bool call(Component& target, std::string_view operation, const OpArg& arg = {});

  // Used by the binding machinery.
  TypeInfo& add(std::string name, std::type_index type);
  void addStatic(StaticDesc desc);
  static void addBinder(void (*binder)());

 private:
  void ensureBound();
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::vector<StaticDesc> statics_;
  bool binding_ = false;
};

namespace detail {

template <class A>
A convertArg(const OpArg& arg);
template <>
int convertArg<int>(const OpArg&);
template <>
float convertArg<float>(const OpArg&);
template <>
bool convertArg<bool>(const OpArg&);
template <>
std::string convertArg<std::string>(const OpArg&);
template <>
GameObject* convertArg<GameObject*>(const OpArg&);

template <class Sig>
struct OpTraits;

template <class T>
struct OpTraits<void (T::*)()> {
  static constexpr ArgKind kind = ArgKind::None;
  using Arg = void;
};
template <class T, class A>
struct OpTraits<void (T::*)(A)> {
  using Arg = std::remove_cvref_t<A>;
  // An enumeration travels as its number.
  static constexpr ArgKind kind = std::is_same_v<Arg, bool>                        ? ArgKind::Bool
                                  : std::is_integral_v<Arg> || std::is_enum_v<Arg> ? ArgKind::Int
                                  : std::is_floating_point_v<Arg>                  ? ArgKind::Float
                                  : std::is_same_v<Arg, std::string>               ? ArgKind::String
                                                                                   : ArgKind::Object;
};

}  // namespace detail

template <class T>
class Binder {
 public:
  Binder(std::string name, bool concrete) : info_(&Registry::get().add(std::move(name), typeid(T))) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      if (concrete) {
        info_->create = [] {
          auto c = std::make_unique<T>();
          detail::stampClass<T>(*c);
          return std::unique_ptr<Component>(std::move(c));
        };
      }
    }
  }

  template <class B>
  Binder& base() {
    static_assert(std::is_base_of_v<B, T>);
    info_->baseType = typeid(B);
    return *this;
  }

  template <class M>
  Binder& field(std::string name, M T::*member) {
    FieldDesc d;
    d.name = std::move(name);
    d.load = [member](Component& c, const Json& j, LoadContext& ctx) {
      FieldTraits<M>::load(static_cast<T&>(c).*member, j, ctx);
    };
    d.save = [member](const Component& c) { return FieldTraits<M>::save(static_cast<const T&>(c).*member); };
    d.copy = [member](Component& dst, const Component& src, const CloneMap& map) {
      FieldTraits<M>::copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, map);
    };
    info_->fields.push_back(std::move(d));
    return *this;
  }

  template <class Fn>
  Binder& op(std::string name, Fn fn) {
    using Traits = detail::OpTraits<Fn>;
    OpDesc d;
    d.name = std::move(name);
    d.arg = Traits::kind;
    d.call = [fn](Component& c, const OpArg& arg) {
      if constexpr (std::is_void_v<typename Traits::Arg>) {
        (static_cast<T&>(c).*fn)();
      } else if constexpr (std::is_enum_v<typename Traits::Arg>) {
        (static_cast<T&>(c).*fn)(static_cast<typename Traits::Arg>(detail::convertArg<int>(arg)));
      } else {
        (static_cast<T&>(c).*fn)(detail::convertArg<typename Traits::Arg>(arg));
      }
    };
    info_->ops.push_back(std::move(d));
    return *this;
  }

  // A class-wide field: listed in the dump, reset to the value it holds now (program start) by resetStatics().
  template <class V>
  Binder& staticField(std::string_view name, V* field) {
    StaticDesc d;
    d.name = info_->name + "." + std::string(name);
    d.save = [field] { return FieldTraits<V>::save(*field); };
    d.reset = [field, initial = *field] { *field = initial; };
    Registry::get().addStatic(std::move(d));
    return *this;
  }

 private:
  TypeInfo* info_;
};

// Describes a component type that scenes can create.
template <class T>
Binder<T> bind(std::string name) {
  return Binder<T>(std::move(name), true);
}
// Describes a type that scenes cannot create (an abstract base, or a class that only owns class-wide fields).
template <class T>
Binder<T> bindAbstract(std::string name) {
  return Binder<T>(std::move(name), false);
}

namespace detail {
struct BinderRegistration {
  explicit BinderRegistration(void (*fn)()) { Registry::addBinder(fn); }
};
}  // namespace detail

}  // namespace sniper

#define SNIPER_BIND_CONCAT2(a, b) a##b
#define SNIPER_BIND_CONCAT(a, b) SNIPER_BIND_CONCAT2(a, b)
// Runs the block once, before the first lookup in the registry. One per component type, in the type's own .cpp.
#define SNIPER_BIND(Tag)                                                                 \
  static void SNIPER_BIND_CONCAT(sniperBind_, Tag)();                                    \
  [[maybe_unused]] static const ::sniper::detail::BinderRegistration SNIPER_BIND_CONCAT( \
      sniperBinder_, Tag){&SNIPER_BIND_CONCAT(sniperBind_, Tag)};                        \
  static void SNIPER_BIND_CONCAT(sniperBind_, Tag)()
