/*
 * Stores each object's local pose and parent link, and derives world values by walking up the
 * parents. Setters end in touch(), whose fresh stamp tells the position and rotation caches of
 * this object and its descendants that they are stale. World setters convert their argument into
 * the parent's space and store only the local result, so children follow without being updated
 * themselves.
 */
#include "platform/core/transform.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"

namespace sniper {

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = glm::normalize(q);
  touch();
}

void Transform::setLocalPositionAndRotation(Vec3 p, Quat q) {
  localPosition_ = p;
  localRotation_ = glm::normalize(q);
  touch();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  // Stamp 0 means never computed. Otherwise the cached value holds until this object or an
  // ancestor takes a newer stamp: cached at 7, a parent moved at stamp 8 forces a recompute.
  if (positionAt_ == 0 || changedSince(positionAt_)) {
    positionAt_ = changeCounter_;
    worldPosition_ = parent_->transformPoint(localPosition_);
  }
  return worldPosition_;
}

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (rotationAt_ == 0 || changedSince(rotationAt_)) {
    rotationAt_ = changeCounter_;
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  }
  return worldRotation_;
}

// Multiplies scales axis by axis and ignores the rotations between levels, so it is only
// approximate when a rotated child sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  touch();
}

void Transform::setRotation(Quat q) {
  q = glm::normalize(q);
  // World rotation is parent times local, so the parent's inverse goes on the left to solve for
  // local.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  touch();
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::setForward(Vec3 dir) {
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, kUp));
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local =
      glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::transformPoint(Vec3 local) const {
  // Scale, then rotation, then translation, the same order as localToWorldMatrix;
  // inverseTransformPoint undoes them in reverse.
  Vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  p = glm::inverse(localRotation_) * (p - localPosition_);
  // An axis scaled to zero has no inverse, so its coordinate comes back as 0 instead of infinity
  // or NaN.
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::lookAt(Vec3 target, Vec3 up) {
  const Vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, up));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat q = quatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * q);
  } else {
    // Multiplying on the left turns about the world axes; the Self branch multiplies on the right,
    // which turns about the object's own.
    setRotation(q * rotation());
  }
}

void Transform::rotate(Vec3 axis, float angleDegrees, Space space) {
  const Quat q = angleAxis(angleDegrees, axis);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float angleDegrees) {
  const Quat q = angleAxis(angleDegrees, axis);
  // Swings the offset from the pivot: a half turn about Y around (1,0,0) takes (3,0,0) to
  // (-1,0,0). The rotation that follows turns the object by the same amount.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::translate(Vec3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  // A cycle would make every walk up the parents endless.
  if (parent && (parent == this || parent->isChildOf(*this))) return false;
  // The world pose must be read before the links change, since it is derived through the old
  // parent.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  if (parent_) parent_->detachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  touch();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // Local scale is world scale over the parent's: 2 under a parent of 4 gives 0.5. Where the
    // parent's axis is 0, the world value is kept as it is.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    touch();
  }
  owner_->hierarchyChanged();
  return true;
}

void Transform::detachChild(Transform* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

const Transform& Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::child(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Follows the first living child that matches each part and never backtracks: with two children
// named Arm, "Arm/Hand" fails if only the second has a Hand. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->owner_->alive() && c->owner_->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

// Counts a transform as a child of itself, because the walk starts at this.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace sniper
