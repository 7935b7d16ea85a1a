/*
 * Keeps the table of bound types, reachable by name and by C++ type, and answers lookups from it.
 * Binder functions only queue up when registered; the first lookup runs them, and they fill the
 * table through add() and addStatic(). Searches for a field or operation then climb from a type to
 * its bases. An operation called by name goes through findOp() to its stored function, and
 * convertArg() turns the loosely typed argument into the parameter type.
 */
#include "platform/core/registry.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>

#include "platform/core/assert.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_traits_refs.hpp"

namespace sniper {
namespace {

// A function-local static is created on first use, so static initializers in other source files
// can queue binders whatever order they run in.
std::vector<void (*)()>& pendingBinders() {
  static std::vector<void (*)()> binders;
  return binders;
}

}  // namespace

const FieldDesc* TypeInfo::findField(std::string_view n) const {
  // The search starts at the type itself, so its own field hides an inherited one of the same
  // name.
  for (const TypeInfo* t = this; t; t = t->base()) {
    for (const auto& f : t->fields) {
      if (f.name == n) return &f;
    }
  }
  return nullptr;
}

const OpDesc* TypeInfo::findOp(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base()) {
    for (const auto& o : t->ops) {
      if (o.name == n) return &o;
    }
  }
  return nullptr;
}

const TypeInfo* TypeInfo::base() const {
  // typeid(void) marks a type without a base. A base that was not bound also gives null, which
  // ends the climb there.
  return baseType == std::type_index(typeid(void)) ? nullptr : Registry::get().find(baseType);
}

std::vector<const FieldDesc*> TypeInfo::allFields() const {
  std::vector<const FieldDesc*> out;
  if (const TypeInfo* b = base()) out = b->allFields();
  for (const auto& f : fields) out.push_back(&f);
  return out;
}

Registry& Registry::get() {
  static Registry registry;
  return registry;
}

void Registry::addBinder(void (*binder)()) { pendingBinders().push_back(binder); }

void Registry::ensureBound() {
  // A binder that looks something up comes back here; the flag makes that inner call return, and
  // it sees just the types bound so far.
  if (binding_) return;
  auto& pending = pendingBinders();
  if (pending.empty()) return;
  binding_ = true;
  // Binders may be added while running (none should be), so work on a moved-out copy.
  while (!pending.empty()) {
    auto batch = std::move(pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before binders can
    // add to it and the loop tests it again.
    pending.clear();
    for (auto* b : batch) b();
  }
  binding_ = false;
}

TypeInfo& Registry::add(std::string name, std::type_index type) {
  SNIPER_ASSERT(!byName_.contains(name), "component type '" + name + "' is bound twice");
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = type;
  TypeInfo* raw = info.get();
  // Each TypeInfo has its own allocation, so the raw pointers in both maps and in Binder stay
  // valid when types_ grows.
  types_.push_back(std::move(info));
  byName_[raw->name] = raw;
  byType_[type] = raw;
  return *raw;
}

void Registry::addStatic(StaticDesc desc) { statics_.push_back(std::move(desc)); }

const TypeInfo* Registry::find(std::string_view name) {
  ensureBound();
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(std::type_index type) {
  ensureBound();
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::types() {
  ensureBound();
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_) out.push_back(t.get());
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
  return out;
}

const std::vector<StaticDesc>& Registry::statics() {
  ensureBound();
  return statics_;
}

void Registry::resetStatics() {
  ensureBound();
  for (const auto& s : statics_) s.reset();
}

bool Registry::call(Component& target, std::string_view operation, const OpArg& arg) {
  const TypeInfo* type = target.typeInfo();
  const OpDesc* op = type ? type->findOp(operation) : nullptr;
  if (!op) return false;
  op->call(target, arg);
  return true;
}

namespace detail {

template <>
int convertArg<int>(const OpArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  if (auto* s = std::get_if<std::string>(&a)) {
    int v = 0;
    // Reads a leading number: "12abc" gives 12, while text without one, or a number too large for
    // int, leaves v at 0.
    std::from_chars(s->data(), s->data() + s->size(), v);
    return v;
  }
  return 0;
}

template <>
float convertArg<float>(const OpArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&a)) {
    try {
      return std::stof(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

template <>
bool convertArg<bool>(const OpArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "1";
  return convertArg<int>(a) != 0;
}

template <>
std::string convertArg<std::string>(const OpArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
  if (auto* o = std::get_if<GameObject*>(&a)) return *o ? (*o)->name() : std::string();
  return {};
}

template <>
GameObject* convertArg<GameObject*>(const OpArg& a) {
  if (auto* o = std::get_if<GameObject*>(&a)) return *o;
  return nullptr;
}

std::string componentTypeName(const std::type_info& t) {
  if (const TypeInfo* info = Registry::get().find(std::type_index(t))) return info->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : t.name();
  // The demangler allocates its result with malloc, so it needs free(), which also accepts null.
  std::free(demangled);
  if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
  return name;
}

}  // namespace detail
}  // namespace sniper
