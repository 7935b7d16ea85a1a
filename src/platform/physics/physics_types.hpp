// Plain value types of the physics service: handles, poses, collider shapes, descriptions of bodies and colliders,
// ray hits and contact events. Nothing here includes Bullet, so scene components can hold these by value.
//
// Units: metres, seconds, kilograms, radians for angular velocity. Rotations are quaternions in the engine's
// left-handed world (+X right, +Y up, +Z forward); the physics service passes them through unchanged.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <variant>
#include <vector>

namespace sniper {

// ---- Layers -------------------------------------------------------------------------------------------------------

inline constexpr int kPhysicsLayerCount = 32;
// Layer 2 is the "ignore raycast" layer: default queries skip it.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
// Bit n set = layer n included. Every layer except the ignore-raycast layer.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// The game writes masks as signed 32-bit ints (e.g. -738197525); this keeps the bit pattern.
constexpr std::uint32_t layerMaskFromInt(std::int32_t bits) { return static_cast<std::uint32_t>(bits); }
constexpr std::uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

// ---- Handles ------------------------------------------------------------------------------------------------------
// A handle is a slot index plus a generation. Destroying a collider or body bumps its slot's generation, so an old
// handle never reaches whatever reuses the slot: calls with a stale or null handle do nothing and getters return
// defaults. `packed()` gives a 64-bit key for maps.

struct ColliderId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = null handle
  explicit operator bool() const { return generation != 0; }
  std::uint64_t packed() const { return (std::uint64_t{generation} << 32) | index; }
  friend bool operator==(ColliderId, ColliderId) = default;
};

struct BodyId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = null handle
  explicit operator bool() const { return generation != 0; }
  std::uint64_t packed() const { return (std::uint64_t{generation} << 32) | index; }
  friend bool operator==(BodyId, BodyId) = default;
};

// ---- Poses and shapes ---------------------------------------------------------------------------------------------

struct Pose {
  glm::vec3 position{0.0f};                    // metres, world space
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // w, x, y, z
};

enum class Axis : std::uint8_t { X, Y, Z };

// All shape sizes are in the collider's own space and get multiplied by the collider's world scale; so does
// `centre`, the shape's offset from the collider's origin.
struct BoxShape {
  glm::vec3 halfExtents{0.5f};
  glm::vec3 centre{0.0f};
  static BoxShape fromSize(glm::vec3 size, glm::vec3 centre = glm::vec3(0.0f)) { return {size * 0.5f, centre}; }
};

struct SphereShape {
  float radius = 0.5f;
  glm::vec3 centre{0.0f};
};

// `height` is the total height, end cap to end cap; a height below 2 * radius gives a sphere.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
  Axis axis = Axis::Y;
  glm::vec3 centre{0.0f};
};

// Triangle mesh, three indices per triangle. Triangles are hit by queries from the side their normal
// (v1 - v0) x (v2 - v0) points to (clockwise as seen from the front in our left-handed world), unless the world's
// `queriesHitBackfaces` is on. Only static colliders or colliders riding on a body (see ColliderDesc).
struct MeshShape {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
};

// Infinite plane through the collider's origin, solid below it. Queries hit it only from the side `normal` faces.
struct PlaneShape {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape, PlaneShape>;

// ---- Descriptions -------------------------------------------------------------------------------------------------

struct ColliderDesc {
  ColliderShape shape = BoxShape{};
  std::uint64_t user = 0;  // the wrapper's handle, handed back in hits and contacts
  int layer = 0;           // 0..31
  bool trigger = false;    // triggers report overlaps but never push anything
  bool enabled = true;
  Pose pose;              // world pose of the collider's origin
  glm::vec3 scale{1.0f};  // world scale
  BodyId body;            // null = static collider
};

enum RotationLock : std::uint8_t {
  kRotationFree = 0,
  kFreezeRotationX = 1,
  kFreezeRotationY = 2,
  kFreezeRotationZ = 4,
  kFreezeRotationAll = 7,
};

struct BodyDesc {
  std::uint64_t user = 0;
  Pose pose;
  float mass = 1.0f;                // kg, > 0
  float drag = 0.0f;                // 1/s, see PhysicsWorld::step for how it is applied
  float angularDrag = 0.05f;        // 1/s
  glm::vec3 velocity{0.0f};         // m/s
  glm::vec3 angularVelocity{0.0f};  // rad/s
  bool useGravity = true;
  bool kinematic = false;
  bool continuous = false;  // swept collision for fast bodies such as bullets
  bool sleepAllowed = true;
  std::uint8_t rotationLock = kRotationFree;  // RotationLock bits, world axes
};

// How addForce / addTorque treat their vector:
//   Force          newtons (N·m for torque), spread over the next step: dv = F / m * dt
//   Acceleration   m/s² (rad/s²), spread over the next step, mass ignored: dv = a * dt
//   Impulse        N·s (N·m·s), applied at once: dv = J / m
//   VelocityChange m/s (rad/s), applied at once, mass ignored
enum class ForceMode : std::uint8_t { Force, Acceleration, Impulse, VelocityChange };

// Whether a query sees trigger colliders.
enum class TriggerQuery : std::uint8_t { UseGlobal, Ignore, Collide };

// ---- Results ------------------------------------------------------------------------------------------------------

// Who a hit or a contact is about. Colliders of one body each report their own handle, layer and trigger flag.
struct ColliderRef {
  ColliderId collider;
  BodyId body;  // null for static colliders
  std::uint64_t colliderUser = 0;
  std::uint64_t bodyUser = 0;  // 0 for static colliders
  std::uint8_t layer = 0;
  bool trigger = false;
};

struct RayHit : ColliderRef {
  glm::vec3 point{0.0f};   // world space
  glm::vec3 normal{0.0f};  // unit surface normal at the hit, facing the ray
  float distance = 0.0f;   // metres from the ray origin
};

enum class ContactPhase : std::uint8_t { Begin, End };

// One touching pair of colliders starting or ending, reported after the step in which it happened. Pairs that
// involve a trigger are trigger enters/exits and never push. `point`, `normal` and `relativeVelocity` are zero in
// end events.
struct ContactEvent {
  ContactPhase phase = ContactPhase::Begin;
  ColliderRef a;
  ColliderRef b;
  bool trigger = false;              // either side is a trigger
  glm::vec3 point{0.0f};             // world space, between the two surfaces
  glm::vec3 normal{0.0f};            // unit, from b towards a
  glm::vec3 relativeVelocity{0.0f};  // velocity of a minus velocity of b before the step, m/s
};

}  // namespace sniper
