// Base class of every component. The World calls the virtual callbacks in its frame order (see world.hpp):
//   awake        once, when the object is first active in a live scene (even if this component is disabled)
//   onEnable     each time the component becomes enabled and its object active
//   start        once, before the first update, only while enabled
//   fixedUpdate  every physics step;  update  every frame;  animationStep  after the animators ran;
//   lateUpdate   after every update;  onGUI  twice a frame (layout pass, then paint pass)
//   onCollisionEnter / onTriggerEnter / onTriggerExit   contact notifications after a physics step
//   onDisable    each time it stops being enabled and active;  onDestroy  when destroyed (if it was awoken)
// and, outside play, checkSetup: asked by `sniper check-content` of every component of a built scene that has not
// come to life, it notes what the component would miss when the scene plays (setup_report.hpp).
//
// The World only calls the per-frame callbacks a class overrides: callbackMask<T>() tells which, from the class
// itself, when the component is made.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/assert.hpp"
#include "platform/core/object.hpp"
#include "platform/core/sequence.hpp"

namespace sniper {

class GameObject;
class Transform;
class World;
struct TypeInfo;
struct Collision;
class Collider;
class ComponentIndex;
class Component;
class SetupReport;

// The per-frame callbacks, as bits of a mask.
inline constexpr std::uint8_t kFixedUpdateCallback = 1;
inline constexpr std::uint8_t kUpdateCallback = 2;
inline constexpr std::uint8_t kAnimationStepCallback = 4;
inline constexpr std::uint8_t kLateUpdateCallback = 8;
inline constexpr std::uint8_t kGuiCallback = 16;
inline constexpr std::uint8_t kAllCallbacks = 31;

namespace detail {
template <class T>
void stampClass(Component& c);
}

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const {
    SNIPER_ASSERT(owner_, "a component used before it was added to an object");
    return *owner_;
  }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The registered type of this component, or null for an unregistered class.
  const TypeInfo* typeInfo() const { return type_; }
  // The id of the component's own (most derived) class, for type tests (type_id.hpp); -1 when not known.
  int typeId() const { return typeId_; }

  template <class T>
  T* getComponent() const;

  // Delayed calls of one of this component's registered operations, in game time. They go on while the object is
  // inactive and stop when the component is destroyed.
  void invoke(std::string_view operation, float delaySeconds);
  void invokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  // Timed sequences: runs the coroutine at once up to its first wait. It stops when the object is deactivated or
  // destroyed.
  void startSequence(Sequence sequence);
  void stopAllSequences();

  // Engine callbacks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void animationStep() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Notes in `report` whatever this component's set-up lacks for the scene to play as meant: the objects it will
  // look up by name, the references it cannot do without. Never called while the game runs.
  virtual void checkSetup(SetupReport& report) const { (void)report; }

 private:
  friend class World;
  friend class GameObject;
  friend class ComponentIndex;
  template <class T>
  friend void detail::stampClass(Component& c);

  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  int typeId_ = -1;
  std::uint64_t order_ = 0;  // when it was added; components run in their objects' order, then in this order
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // onEnable was the last of onEnable/onDisable delivered
  std::uint8_t callbacks_ = kAllCallbacks;
  // The World's lists this component belongs to (listed) and those that still hold an entry for it (present).
  std::uint8_t frameListed_ = 0;
  std::uint8_t framePresent_ = 0;
  std::uint64_t typeListed_ = 0;
  std::uint64_t typePresent_ = 0;
};

namespace detail {
// True when T takes a callback unchanged from Component. A callback the test cannot see (declared private, or
// overloaded) counts as overridden, which only costs an empty call.
template <class T>
concept InheritsFixedUpdate = requires {
  { &T::fixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsUpdate = requires {
  { &T::update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsAnimationStep = requires {
  { &T::animationStep } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
  { &T::lateUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsGui = requires {
  { &T::onGUI } -> std::same_as<void (Component::*)()>;
};
}  // namespace detail

// The per-frame callbacks class T overrides.
template <class T>
constexpr std::uint8_t callbackMask() {
  std::uint8_t m = 0;
  if (!detail::InheritsFixedUpdate<T>) m |= kFixedUpdateCallback;
  if (!detail::InheritsUpdate<T>) m |= kUpdateCallback;
  if (!detail::InheritsAnimationStep<T>) m |= kAnimationStepCallback;
  if (!detail::InheritsLateUpdate<T>) m |= kLateUpdateCallback;
  if (!detail::InheritsGui<T>) m |= kGuiCallback;
  return m;
}

}  // namespace sniper
