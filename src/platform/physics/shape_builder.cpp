// Builds Bullet shapes from collider descriptions. Scale is baked into the shape (sizes and mesh vertices) rather
// than set as Bullet local scaling, so ray tests and contacts run on plain shapes.
#include "platform/physics/shape_builder.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/physics/bullet_convert.hpp"

namespace sniper::physics_detail {
namespace {

// Lower limit for every size that goes through checkedSize, in metres. It also keeps the box,
// sphere and capsule volumes above zero.
constexpr float kMinSize = 0.001f;
constexpr float kPi = 3.14159265358979f;
// Bullet's default margin is 4 cm; small things (cartridge cases, bullets) need a thinner one to keep their shape.
constexpr float kDefaultMargin = 0.04f;

// Called on sizes after scaling, so a 0.01 radius at scale 0.05 arrives as 0.0005 and is raised to
// 0.001. Zero, negative, NaN and infinite values end the same way.
float checkedSize(float value, const char* what) {
  if (std::isfinite(value) && value >= kMinSize) return value;
  diag("PHYSICS", std::string("bad collider ") + what + " " + std::to_string(value) + ", using 1 mm");
  return kMinSize;
}

// Box, sphere and capsule sizes are symmetric, so a mirrored scale counts by its magnitude alone.
glm::vec3 absScale(glm::vec3 s) {
  glm::vec3 a = glm::abs(s);
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(a[i])) a[i] = 1.0f;
  }
  return a;
}

// The sign of the scale matters here: a centre at x = 0.5 under scale -2 moves to -1. A NaN or
// infinity in one component spoils the sum, so a single test covers all three, and the whole
// offset falls back to zero.
btVector3 scaledCentre(glm::vec3 centre, glm::vec3 scale) {
  const glm::vec3 c = centre * scale;
  return std::isfinite(c.x + c.y + c.z) ? toBt(c) : btVector3(0, 0, 0);
}

BuiltShape buildBox(const BoxShape& box, glm::vec3 scale) {
  const glm::vec3 s = absScale(scale);
  const btVector3 half(checkedSize(box.halfExtents.x * s.x, "half extent"),
                       checkedSize(box.halfExtents.y * s.y, "half extent"),
                       checkedSize(box.halfExtents.z * s.z, "half extent"));
  auto shape = std::make_unique<btBoxShape>(half);
  const float minHalf = std::min({half.x(), half.y(), half.z()});
  // The margin is capped at a fifth of the thinnest half extent: 0.005 gives 0.001, and from 0.2
  // upwards the default 0.04 applies.
  shape->setMargin(std::min(kDefaultMargin, 0.2f * minHalf));
  BuiltShape out;
  out.shape = std::move(shape);
  out.centre = scaledCentre(box.centre, scale);
  // These are half extents, so 2x * 2y * 2z gives the factor 8.
  out.volume = 8.0f * half.x() * half.y() * half.z();
  out.minHalfExtent = minHalf;
  return out;
}

BuiltShape buildSphere(const SphereShape& sphere, glm::vec3 scale) {
  const glm::vec3 s = absScale(scale);
  // A Bullet sphere cannot become an ellipsoid, so the largest axis wins: radius 0.5 under scale
  // (1, 2, 1) becomes 1.
  const float r = checkedSize(sphere.radius * std::max({s.x, s.y, s.z}), "radius");
  BuiltShape out;
  out.shape = std::make_unique<btSphereShape>(r);
  out.round = true;
  out.centre = scaledCentre(sphere.centre, scale);
  out.volume = 4.0f / 3.0f * kPi * r * r * r;
  out.minHalfExtent = r;
  return out;
}

BuiltShape buildCapsule(const CapsuleShape& capsule, glm::vec3 scale) {
  const glm::vec3 s = absScale(scale);
  const int axis = static_cast<int>(capsule.axis);
  // The modulo picks the two axes across the capsule: for axis 1 they are 2 and 0. This needs the
  // Axis values to number X, Y, Z as 0, 1, 2.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = checkedSize(capsule.radius * across, "radius");
  // With radius 0.3, a total height of 1.8 leaves a cylinder of 1.2. A height of 0.5 is less than
  // the two caps, so the cylinder is 0 and the capsule acts as a sphere 0.6 high.
  const float total = std::isfinite(capsule.height * s[axis]) ? capsule.height * s[axis] : 0.0f;
  // Bullet's capsule height is the distance between the cap centres; ours is the total height.
  const float cylinder = std::max(0.0f, total - 2.0f * r);
  BuiltShape out;
  switch (capsule.axis) {
    case Axis::X: out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
    case Axis::Y: out.shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
    case Axis::Z: out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
  }
  out.centre = scaledCentre(capsule.centre, scale);
  out.round = true;
  out.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
  out.minHalfExtent = r;
  return out;
}

BuiltShape buildMesh(const MeshShape& mesh, glm::vec3 scale) {
  // Unlike absScale this keeps the signs, because the vertices themselves are multiplied and must
  // really be mirrored.
  glm::vec3 s = scale;
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(s[i])) s[i] = 1.0f;
  }
  // A mirrored scale turns the triangles inside out; swap two corners to keep them facing the same way.
  const bool mirrored = s.x * s.y * s.z < 0.0f;
  auto triangles = std::make_unique<btTriangleMesh>(true, false);
  // Leftover indices count towards the warning, and the loop bound stops short of them: with 7
  // indices, i takes 0 and 3 and the last index is not read.
  std::size_t dropped = mesh.indices.size() % 3;
  const std::size_t n = mesh.vertices.size();
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t i0 = mesh.indices[i];
    const std::uint32_t i1 = mesh.indices[i + 1];
    const std::uint32_t i2 = mesh.indices[i + 2];
    // Must come before the vertex reads below. With an empty vertex list n is 0 and every triangle
    // is dropped.
    if (i0 >= n || i1 >= n || i2 >= n) {
      ++dropped;
      continue;
    }
    const glm::vec3 v0 = mesh.vertices[i0] * s;
    const glm::vec3 v1 = mesh.vertices[i1] * s;
    const glm::vec3 v2 = mesh.vertices[i2] * s;
    if (!std::isfinite(v0.x + v0.y + v0.z + v1.x + v1.y + v1.z + v2.x + v2.y + v2.z)) {
      ++dropped;
      continue;
    }
    // Scale (-1, 1, 1) has a negative product and needs the swap; two negative axes amount to a
    // rotation and do not.
    if (mirrored) {
      triangles->addTriangle(toBt(v0), toBt(v2), toBt(v1));
    } else {
      triangles->addTriangle(toBt(v0), toBt(v1), toBt(v2));
    }
  }
  if (dropped > 0) diag("PHYSICS", "mesh collider: dropped " + std::to_string(dropped) + " broken triangles");
  BuiltShape out;
  out.concave = true;
  // Returns before the triangle tree is built, leaving `mesh` null. `concave` is already set, so
  // the empty shape is still treated as a rider.
  if (triangles->getNumTriangles() == 0) {
    diag("PHYSICS", "mesh collider has no triangles, it will touch nothing");
    out.shape = std::make_unique<btEmptyShape>();
    return out;
  }
  // The Bullet shape keeps only a pointer to the triangles, so both must stay alive together in
  // BuiltShape. Moving the unique_ptr does not move the triangles, so that pointer stays valid.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  out.mesh = std::move(triangles);
  return out;
}

BuiltShape buildPlane(const PlaneShape& plane) {
  glm::vec3 n = plane.normal;
  const float len = glm::length(n);
  // Written as a negated comparison so that a NaN length fails it too; infinity is caught by the
  // second test.
  if (!(len > 1e-6f) || !std::isfinite(len)) {
    diag("PHYSICS", "plane collider with a zero normal, using +Y");
    n = glm::vec3(0.0f, 1.0f, 0.0f);
  } else {
    n /= len;
  }
  BuiltShape out;
  // The zero constant puts the plane through the collider's own origin, so its position comes from
  // the object's transform. Being endless, it takes no scale.
  out.shape = std::make_unique<btStaticPlaneShape>(toBt(n), 0.0f);
  out.concave = true;
  out.plane = true;
  out.planeNormal = n;
  return out;
}

}  // namespace

// The visitor carries the scale because std::visit passes only the shape. A new alternative in
// ColliderShape needs an overload here.
BuiltShape buildShape(const ColliderShape& shape, glm::vec3 scale) {
  struct Visitor {
    glm::vec3 scale;
    BuiltShape operator()(const BoxShape& s) const { return buildBox(s, scale); }
    BuiltShape operator()(const SphereShape& s) const { return buildSphere(s, scale); }
    BuiltShape operator()(const CapsuleShape& s) const { return buildCapsule(s, scale); }
    BuiltShape operator()(const MeshShape& s) const { return buildMesh(s, scale); }
    BuiltShape operator()(const PlaneShape& s) const { return buildPlane(s); }
  };
  return std::visit(Visitor{scale}, shape);
}

}  // namespace sniper::physics_detail
