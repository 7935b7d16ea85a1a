// Type ids and fast type tests for components. Every C++ class asked about gets a small integer id on first use;
// every component carries the id of its own (most derived) class. Whether a component of class D is a T, and where
// its T part sits, only depends on D and T, so componentAs<T>() asks dynamic_cast once per pair and reads the answer
// from a table afterwards. The table is the engine's: use it from the game's thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/core/component.hpp"

namespace sniper {
namespace detail {

int newTypeId();

template <class T>
int typeIdOf() {
  static const int id = newTypeId();
  return id;
}

// For each (component class, asked class) pair seen so far: the offset of the asked part from the component, or
// that there is none.
class CastTable {
 public:
  static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int32_t kNone = kUnknown + 1;

  std::int32_t lookup(int from, int to) const {
    if (from < 0 || static_cast<std::size_t>(from) >= rows_.size()) return kUnknown;
    const std::vector<std::int32_t>& row = rows_[static_cast<std::size_t>(from)];
    return static_cast<std::size_t>(to) < row.size() ? row[static_cast<std::size_t>(to)] : kUnknown;
  }
  void store(int from, int to, std::int32_t offset);

 private:
  std::vector<std::vector<std::int32_t>> rows_;
};

extern CastTable gCastTable;

template <class T>
void stampClass(Component& c) {
  c.typeId_ = typeIdOf<T>();
  c.callbacks_ = callbackMask<T>();
}

}  // namespace detail

// The component as a T (a component class or any other class it derives from), or null: dynamic_cast's answer.
template <class T>
T* componentAs(const Component& component) {
  using U = std::remove_cv_t<T>;
  auto* c = const_cast<Component*>(&component);
  const int from = c->typeId();
  const int to = detail::typeIdOf<U>();
  const std::int32_t offset = detail::gCastTable.lookup(from, to);
  if (offset == detail::CastTable::kUnknown) {
    U* u = dynamic_cast<U*>(c);
    if (from >= 0) {
      detail::gCastTable.store(from, to,
                               u ? static_cast<std::int32_t>(reinterpret_cast<char*>(u) - reinterpret_cast<char*>(c))
                                 : detail::CastTable::kNone);
    }
    return u;
  }
  if (offset == detail::CastTable::kNone) return nullptr;
  if constexpr (std::is_base_of_v<Component, U> && requires(Component * p) { static_cast<U*>(p); }) {
    return static_cast<U*>(c);
  } else {
    return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + offset);
  }
}

// componentAs<T> as a plain function, for lists that are kept per type.
template <class T>
bool componentIs(const Component& component) {
  return componentAs<T>(component) != nullptr;
}

}  // namespace sniper
