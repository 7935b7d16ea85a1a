// Turns a collider's shape description and world scale into a Bullet collision shape. Bad sizes from content are
// logged and clamped here, so the rest of the physics service only ever sees usable shapes.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>

#include "platform/physics/physics_types.hpp"

namespace sniper::physics_detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;  // the triangles a mesh shape points into
  btVector3 centre{0.0f, 0.0f, 0.0f};    // offset of the shape in the collider's frame, scale applied
  float volume = 0.0f;                   // m³, weights the parts of a compound body
  float minHalfExtent = 0.0f;            // m, sizes the swept sphere of continuous collision
  bool concave = false;                  // mesh or plane: rides on a body instead of being part of its shape
  bool plane = false;
  bool round = false;                       // sphere or capsule: rays need Bullet's exact convex cast
  glm::vec3 planeNormal{0.0f, 1.0f, 0.0f};  // unit, collider frame
};

// Never fails: a shape that cannot be built (an empty mesh) becomes an empty shape that touches nothing.
BuiltShape buildShape(const ColliderShape& shape, glm::vec3 scale);

}  // namespace sniper::physics_detail
