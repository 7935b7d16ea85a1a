// Position, rotation and scale of a scene object, and its place in the hierarchy. Every GameObject owns exactly
// one Transform. Positions are metres, angles degrees; "local" values are relative to the parent.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace sniper {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Local pose.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  // Both at once, as one change (the animator poses every part of a character each frame).
  void setLocalPositionAndRotation(Vec3 p, Quat q);
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

  // World pose.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  // Turns the object so that forward points along `dir` (no change for a zero direction).
  void setForward(Vec3 dir);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  // Rotates so that forward points at `target`, with `up` as the upward hint.
  void lookAt(Vec3 target, Vec3 up = Vec3(0, 1, 0));
  void lookAt(const Transform& target, Vec3 up = Vec3(0, 1, 0)) { lookAt(target.position(), up); }
  // Rotates by Euler angles in degrees, about the object's own axes (Self) or the world axes (World).
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotate(Vec3 axis, float angleDegrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float angleDegrees);
  void translate(Vec3 delta, Space space = Space::Self);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Re-parents; with `worldPositionStays` the world pose is kept, else the local pose is. Null detaches. Refuses
  // (and returns false) to parent an object under itself or its own descendant.
  bool setParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  const Transform& root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  // Finds a descendant by a path of child names ("Arm/Hand"); null when absent.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;

  // Change stamps, for services that mirror world poses (physics colliders): every change of a local pose, scale
  // or parent takes a fresh stamp from one counter that only grows. Whoever copied the world pose when the counter
  // read `stamp` has a stale copy exactly when changedSince(stamp) is true for this object or any ancestor.
  static std::uint64_t changeStamp() { return changeCounter_; }
  bool changedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_) {
      if (t->changed_ > stamp) return true;
    }
    return false;
  }

 private:
  friend class World;
  friend class GameObject;
  void detachChild(Transform* c);
  void touch() { changed_ = ++changeCounter_; }

  // Starts at 1 so that a cache stamp of 0 means "nothing cached".
  inline static std::uint64_t changeCounter_ = 1;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  std::uint64_t changed_ = 0;
  // The world position and rotation as last worked out, and the change stamp they were worked out at (0: none). They
  // hold until this object or an ancestor changes; computed exactly as without the cache, so they are the same bits.
  mutable std::uint64_t positionAt_ = 0;
  mutable std::uint64_t rotationAt_ = 0;
  mutable Vec3 worldPosition_{0};
  mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace sniper
