// A named, tagged scene object: a transform, components, children. Objects live in a World, which owns them and
// calls their components' callbacks (see world.hpp for the frame order and lifecycle rules).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_id.hpp"

namespace sniper {

class World;
struct TypeInfo;

inline constexpr int kLayerCount = 32;
inline constexpr const char* kUntagged = "Untagged";

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Layers are 0..31; other values are clamped into range.
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active, in a live scene (templates are never active in the hierarchy). Kept up
  // to date by the World as objects are (de)activated, reparented and destroyed, so it costs nothing to ask.
  bool activeInHierarchy() const { return chainActive_ && inWorld_ && !isTemplate_; }
  // Shows or hides the object; enable/disable callbacks run on every component whose state changes, in this object
  // and its descendants.
  void setActive(bool active);

  bool isTemplate() const { return isTemplate_; }
  bool survivesSceneChange() const { return dontDestroy_; }

  // "Root/Child/Object".
  std::string path() const;

  // Components ------------------------------------------------------------------------------------------------
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    detail::stampClass<T>(*c);
    T& ref = *c;
    attach(std::move(c), nullptr);
    return ref;
  }
  // Adds a component by registered type; null for an unknown type.
  Component* addComponent(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->alive()) {
        if (T* t = componentAs<T>(*c)) return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->alive()) {
        if (T* t = componentAs<T>(*c)) out.push_back(t);
      }
    }
    return out;
  }
  // This object first, then descendants depth first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const GameObject& o) {
      found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const GameObject& o) {
      for (T* t : o.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().getComponent<T>()) return c;
    }
    return nullptr;
  }

  // Calls `fn(object)` for this object and its descendants, depth first, until it returns false.
  template <class Fn>
  bool visit(bool includeInactive, Fn&& fn) const {
    if (!alive()) return true;
    if (!includeInactive && !activeSelf_) return true;
    if (!fn(*this)) return false;
    for (Transform* c : transform_.children()) {
      if (!c->gameObject().visit(includeInactive, fn)) return false;
    }
    return true;
  }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class ComponentIndex;
  void attach(std::unique_ptr<Component> c, const TypeInfo* type);
  void hierarchyChanged();

  World* world_;
  Transform transform_;
  std::string name_;
  std::string tag_ = kUntagged;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool isTemplate_ = false;
  bool dontDestroy_ = false;
  bool inWorld_ = false;     // set once its creation callbacks may run (false while a scene or copy is being built)
  bool lastActive_ = false;  // activeInHierarchy as last delivered to the components
  bool chainActive_ = true;  // active itself and alive, and so is every ancestor
  std::uint64_t order_ = 0;  // when it was made: objects run and are found in this order
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace sniper
