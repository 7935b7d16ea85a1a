// Base of everything in a scene that can be destroyed (objects and components), and `Ref<T>`, the reference that
// game code keeps to them. A destroyed thing reads as absent through every Ref to it, as the game expects: a lookup
// of something gone yields null and the caller skips.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/assert.hpp"

namespace sniper {

struct Liveness {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<Liveness>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once destroyed (even if the memory is still held until the end of the frame).
  bool alive() const { return life_->alive; }
  const std::shared_ptr<Liveness>& liveness() const { return life_; }

 protected:
  friend class World;
  void markDead() { life_->alive = false; }

 private:
  std::shared_ptr<Liveness> life_;
};

// A weak reference to an Object: null when empty or when the object has been destroyed.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->liveness() : nullptr) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    SNIPER_ASSERT(p, "dereferencing a null or destroyed Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  // Raw pointer even after destruction: only for identity (maps of clones), never to dereference.
  T* identity() const { return ptr_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Liveness> life_;
};

}  // namespace sniper
