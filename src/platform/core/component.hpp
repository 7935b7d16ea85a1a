// Base class of every component. The World calls the virtual callbacks in its frame order (see world.hpp):
//   awake        once, when the object is first active in a live scene (even if this component is disabled)
//   onEnable     each time the component becomes enabled and its object active
//   start        once, before the first update, only while enabled
//   fixedUpdate  every physics step;  update  every frame;  animationStep  after the animators ran;
//   lateUpdate   after every update;  onGUI  twice a frame (layout pass, then paint pass)
//   onCollisionEnter / onTriggerEnter / onTriggerExit   contact notifications after a physics step
//   onDisable    each time it stops being enabled and active;  onDestroy  when destroyed (if it was awoken)
#pragma once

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

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // onEnable was the last of onEnable/onDisable delivered
};

}  // namespace sniper
