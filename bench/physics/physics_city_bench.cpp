// Cost of one game frame of physics in a city level: 2,000 static boxes (1,600 buildings, 400 props) on a ground
// plane, 50 kinematic capsule characters walking round street corners, 10 bullets in flight. Per frame: the
// characters' poses go in, one 1/60 s step, then each bullet sweeps the stretch it covered (about 25 m, all hits)
// and looks 40 m ahead (nearest hit); a bullet that struck something or flew a second is replaced by a new shot.
//
// BM_CityFrame_Wrapper runs it through PhysicsWorld; BM_CityFrame_RawBullet does the same with Bullet directly,
// set up the way PhysicsWorld sets Bullet up (sleeping statics, no forced box updates, kinematic bodies meeting
// static colliders so their contacts can be reported). BM_CityFrame_RawBulletDefaults is raw Bullet as it comes
// (kinematic bodies skip static ones, every box refreshed each step), for reference. The wrapper's goal: within
// 1.3x of BM_CityFrame_RawBullet.
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/physics/physics_world.hpp"

namespace {

using namespace sniper;

// The wrapper and raw simulations share these constants, so a change here alters both workloads
// alike and keeps their timings comparable.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kCharacters = 50;
constexpr int kBullets = 10;
constexpr float kMuzzleSpeed = 1500.0f;
constexpr float kLookAhead = 40.0f;
// The test is ++age > kMaxAge, so a shot that strikes nothing is replaced at the end of its 61st
// frame.
constexpr int kMaxAge = 60;
constexpr std::uint32_t kSweepMask = layerMaskFromInt(-738197525);
constexpr int kBulletLayer = 2;
// The building grid ends at z = -487.5 - 9 = -496.5 at the furthest, so the muzzle at z = -520
// stands outside it and no shot starts inside a box.
const glm::vec3 kSniper{0.0f, 80.0f, -520.0f};

struct StaticBox {
  glm::vec3 centre;
  glm::vec3 half;
};

struct Walker {
  glm::vec3 corner;
  float radius;
  float phase;
  float speed;  // rad/s
};

struct City {
  std::vector<StaticBox> boxes;
  std::vector<Walker> walkers;
};

// Built once, on first use, from a fixed seed, then shared read-only. Every simulation therefore
// gets the same town, whichever benchmark runs first. Adding or removing a random draw shifts all
// the values drawn after it and so changes the whole layout.
const City& city() {
  static const City c = [] {
    City out;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // 40 x 40 blocks on a 25 m grid, streets at least 7 m wide.
    for (int i = 0; i < 40; ++i) {
      for (int j = 0; j < 40; ++j) {
        // Multiplying two uniform draws favours low buildings: heights run from 5 to 60 m, but the
        // mean is 5 + 55 * 0.25 = 18.75 m.
        const float h = 5.0f + 55.0f * u(rng) * u(rng);
        const glm::vec3 half{6.0f + 3.0f * u(rng), h * 0.5f, 6.0f + 3.0f * u(rng)};
        // Centres run from -487.5 (index 0) to 487.5 (index 39), which centres the grid on the
        // origin. The centre sits at half the height, so the base rests on the ground plane.
        out.boxes.push_back({{25.0f * i - 487.5f, h * 0.5f, 25.0f * j - 487.5f}, half});
      }
    }
    // Props along the streets: parked cars, kiosks, benches.
    for (int k = 0; k < 400; ++k) {
      const float along = 1000.0f * u(rng) - 500.0f;
      const float street = 25.0f * static_cast<float>(static_cast<int>(u(rng) * 40.0f)) - 500.0f + 2.5f;
      const glm::vec3 half{0.9f + u(rng), 0.5f + u(rng), 1.0f + 1.5f * u(rng)};
      // Odd props line a street that runs along z, even ones a street along x. The even ones swap
      // their x and z half extents, so a prop keeps the same side towards its street either way.
      out.boxes.push_back(k % 2 ? StaticBox{{street, half.y, along}, half}
                                : StaticBox{{along, half.y, street}, {half.z, half.y, half.x}});
    }
    // Walkers round corners near the middle of town, where the shots go.
    for (int k = 0; k < kCharacters; ++k) {
      // Corners are multiples of 25 m, the street crossings: k = 37 gives x = 25 * (7 - 5) = 50
      // and z = 25 * (3 - 2) = 25. Buildings begin at least 12.5 - 9 = 3.5 m from a street line,
      // so a circle of up to 3 m plus the 0.3 m capsule radius stays clear of them.
      const glm::vec3 corner{25.0f * static_cast<float>(k % 10 - 5), 0.0f, 25.0f * static_cast<float>(k / 10 - 2)};
      out.walkers.push_back({corner, 2.0f + u(rng), 6.28f * u(rng), (k % 2 ? 1.0f : -1.0f) * (0.4f + 0.3f * u(rng))});
    }
    return out;
  }();
  return c;
}

// The pose depends only on the walker and the frame number, not on the previous pose. No drift
// builds up, and the simulations and the aiming code agree on where a walker is without sharing
// state.
Pose walkerPose(const Walker& w, int frame) {
  const float a = w.phase + w.speed * kDt * static_cast<float>(frame);
  const glm::vec3 p = w.corner + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * w.radius;
  // Turning by -a about y points the local x axis away from the corner, so the body turns with its
  // path round the circle.
  return {p, glm::angleAxis(-a, glm::vec3(0, 1, 0))};
}

// Aim point of the next shot: chest height on a walker, a little off.
glm::vec3 nextTarget(std::mt19937& rng, int frame) {
  // Both simulations seed their generator with 42 and draw from it only here, so their shots match
  // for as long as bullets are replaced in the same order and frames.
  std::uniform_int_distribution<int> who(0, kCharacters - 1);
  std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
  const Pose p = walkerPose(city().walkers[static_cast<std::size_t>(who(rng))], frame);
  return p.position + glm::vec3(jitter(rng), 1.2f + jitter(rng), jitter(rng));
}

// Belongs to one bullet slot: last is where the previous frame's sweep ended, and age counts the
// frames since the shot that struck nothing.
struct ShotState {
  glm::vec3 last{0.0f};
  int age = 0;
};

// What a run did, to show both sides did the same work.
struct Tally {
  // Running totals since construction, including the first volley and the warm-up frames; runCity
  // subtracts a snapshot to get the timed part.
  std::int64_t shots = 0;
  std::int64_t sweepHits = 0;
  std::int64_t aheadHits = 0;
};

// ---- Through PhysicsWorld ---------------------------------------------------------------------------------------

struct WrapperCity {
  PhysicsWorld world;
  std::vector<BodyId> walkers;
  // bullets, bulletColliders and shots are parallel: index k is the same bullet in all three, and
  // shoot(k) refills all of them.
  std::vector<BodyId> bullets;
  std::vector<ColliderId> bulletColliders;
  std::vector<ShotState> shots;
  // One result buffer serves every sweep, so each bullet's hits must be read before the next
  // bullet is swept.
  std::vector<RayHit> hits;
  std::mt19937 rng{42};
  int frame = 0;
  Tally tally;

  WrapperCity() {
    ColliderDesc ground;
    ground.shape = PlaneShape{};
    world.createCollider(ground);
    for (const StaticBox& b : city().boxes) {
      ColliderDesc d;
      d.shape = BoxShape{b.half, {}};
      d.pose.position = b.centre;
      world.createCollider(d);
    }
    for (const Walker& w : city().walkers) {
      BodyDesc bd;
      bd.kinematic = true;
      bd.pose = walkerPose(w, 0);
      const BodyId body = world.createBody(bd);
      ColliderDesc cd;
      // The pose is at the feet, so the 1.8 m capsule is raised by half its height to span 0 to
      // 1.8 m above the ground.
      cd.shape = CapsuleShape{0.3f, 1.8f, Axis::Y, {0.0f, 0.9f, 0.0f}};
      cd.pose = bd.pose;
      cd.body = body;
      world.createCollider(cd);
      walkers.push_back(body);
    }
    bullets.resize(kBullets);
    bulletColliders.resize(kBullets);
    shots.resize(kBullets);
    for (int k = 0; k < kBullets; ++k) shoot(k);
  }

  // Overwrites the slot's ids without releasing what they named, so runFrame() destroys the old
  // collider and body first. The body is created before the collider because the collider's
  // description needs its id.
  void shoot(int k) {
    BodyDesc bd;
    bd.pose.position = kSniper;
    bd.velocity = glm::normalize(nextTarget(rng, frame) - kSniper) * kMuzzleSpeed;
    bullets[static_cast<std::size_t>(k)] = world.createBody(bd);
    ColliderDesc cd;
    cd.shape = SphereShape{0.02f};
    cd.layer = kBulletLayer;
    cd.pose = bd.pose;
    cd.body = bullets[static_cast<std::size_t>(k)];
    bulletColliders[static_cast<std::size_t>(k)] = world.createCollider(cd);
    shots[static_cast<std::size_t>(k)] = {kSniper, 0};
    ++tally.shots;
  }

  // The order matters: walkers move before the step so that it sees their new poses, and the
  // bullets are queried after it so that the sweep covers the stretch just flown.
  void runFrame() {
    ++frame;
    for (int i = 0; i < kCharacters; ++i) {
      world.setPose(walkers[static_cast<std::size_t>(i)],
                    walkerPose(city().walkers[static_cast<std::size_t>(i)], frame));
    }
    world.step(kDt);
    benchmark::DoNotOptimize(world.contactEvents().size());
    for (int k = 0; k < kBullets; ++k) {
      const auto kk = static_cast<std::size_t>(k);
      const glm::vec3 p = world.pose(bullets[kk]).position;
      const glm::vec3 dir = glm::normalize(world.velocity(bullets[kk]));
      // A normal frame covers 1500 / 60 = 25 m; the floor of 2 m keeps the ray from shrinking to
      // nothing when a bullet has been stopped.
      const float len = std::max(glm::length(p - shots[kk].last), 2.0f);
      world.raycastAll(hits, p - dir * len, dir, len, kSweepMask);
      const auto ahead = world.raycast(p, dir, kLookAhead, kDefaultRaycastLayers);
      tally.sweepHits += static_cast<std::int64_t>(hits.size());
      tally.aheadHits += ahead ? 1 : 0;
      shots[kk].last = p;
      // The age goes up only when the sweep found nothing, which loses no count because a hit
      // replaces the shot and resets its age.
      if (!hits.empty() || ++shots[kk].age > kMaxAge) {
        world.destroyCollider(bulletColliders[kk]);
        world.destroyBody(bullets[kk]);
        shoot(k);
      }
    }
  }
};

// ---- Raw Bullet -------------------------------------------------------------------------------------------------

struct RawCity {
  // Declaration order is construction order here: the world takes pointers to the four objects
  // above it, so they must come first and are destroyed after it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
  // Bullet's capsule height leaves out the two caps: 1.2 + 2 * 0.3 = 1.8 m, the same overall
  // height as the wrapper's capsule.
  btCapsuleShape walkerShape{0.3f, 1.2f};
  btSphereShape bulletShape{0.02f};
  std::vector<std::unique_ptr<btBoxShape>> boxShapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> walkers;
  std::vector<std::unique_ptr<btRigidBody>> bullets;
  std::vector<ShotState> shots;
  std::mt19937 rng{42};
  int frame = 0;
  bool tuned;
  Tally tally;

  explicit RawCity(bool tunedLikeWrapper) : tuned(tunedLikeWrapper) {
    // With forced updates off, Bullet refreshes the boxes of active objects only. The gain comes
    // from addStatic() putting the statics to sleep; either setting alone would not skip them.
    if (tuned) world.setForceUpdateAllAabbs(false);
    addStatic(&groundShape, btTransform::getIdentity());
    for (const StaticBox& b : city().boxes) {
      boxShapes.push_back(std::make_unique<btBoxShape>(btVector3(b.half.x, b.half.y, b.half.z)));
      addStatic(boxShapes.back().get(), btTransform(btQuaternion::getIdentity(), toBt(b.centre)));
    }
    for (const Walker& w : city().walkers) {
      // Zero mass makes a body that forces do not move, and the null motion state means poses are
      // written straight to the body in runFrame().
      btRigidBody::btRigidBodyConstructionInfo ci(0.0f, nullptr, &walkerShape);
      ci.m_startWorldTransform = walkerTransform(w, 0);
      auto body = std::make_unique<btRigidBody>(ci);
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Keeps the walker active for good. If it fell asleep, its box would no longer be refreshed
      // once forced updates are off.
      body->setActivationState(DISABLE_DEACTIVATION);
      if (tuned) {
        // Bullet's default puts a kinematic body in the static group, which statics mask out. With
        // every group bit set, the walker also matches the other bits in their mask, so the pair
        // is kept.
        world.addRigidBody(body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
      } else {
        world.addRigidBody(body.get());
      }
      walkers.push_back(std::move(body));
    }
    bullets.resize(kBullets);
    shots.resize(kBullets);
    for (int k = 0; k < kBullets; ++k) shoot(k);
  }

  // The world holds raw pointers, and the objects and shapes are declared after it, so they are
  // destroyed before it. Taking them out first keeps the world from being left with dangling
  // pointers.
  ~RawCity() {
    for (auto& b : bullets) world.removeRigidBody(b.get());
    for (auto& w : walkers) world.removeRigidBody(w.get());
    for (auto& s : statics) world.removeCollisionObject(s.get());
  }

  static btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }

  static btTransform walkerTransform(const Walker& w, int frame) {
    const Pose p = walkerPose(w, frame);
    const btTransform root(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w), toBt(p.position));
    // Bullet centres a capsule on its body's origin while walkerPose() gives the feet, hence the
    // 0.9 m lift.
    return root * btTransform(btQuaternion::getIdentity(), btVector3(0, 0.9f, 0));
  }

  // The static group is removed from the mask, so the boxes and the ground never form pairs with
  // each other. statics owns the object; the shape must outlive it.
  void addStatic(btCollisionShape* shape, const btTransform& t) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(t);
    world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    if (tuned) object->forceActivationState(ISLAND_SLEEPING);
    statics.push_back(std::move(object));
  }

  void shoot(int k) {
    const glm::vec3 v = glm::normalize(nextTarget(rng, frame) - kSniper) * kMuzzleSpeed;
    btVector3 inertia;
    bulletShape.calculateLocalInertia(1.0f, inertia);
    btRigidBody::btRigidBodyConstructionInfo ci(1.0f, nullptr, &bulletShape, inertia);
    ci.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), toBt(kSniper));
    auto& slot = bullets[static_cast<std::size_t>(k)];
    // The assignment deletes the slot's previous body, so that body must already have been removed
    // from the world.
    slot = std::make_unique<btRigidBody>(ci);
    slot->setLinearVelocity(toBt(v));
    world.addRigidBody(slot.get());
    shots[static_cast<std::size_t>(k)] = {kSniper, 0};
    ++tally.shots;
  }

  void runFrame() {
    ++frame;
    for (int i = 0; i < kCharacters; ++i) {
      walkers[static_cast<std::size_t>(i)]->setWorldTransform(
          walkerTransform(city().walkers[static_cast<std::size_t>(i)], frame));
    }
    // Zero substeps selects a variable time step, so each call runs exactly one step of kDt
    // instead of saving up time and perhaps running none.
    world.stepSimulation(kDt, 0, kDt);
    for (int k = 0; k < kBullets; ++k) {
      const auto kk = static_cast<std::size_t>(k);
      btRigidBody* b = bullets[kk].get();
      const btVector3 p = b->getWorldTransform().getOrigin();
      const btVector3 dir = b->getLinearVelocity().normalized();
      const glm::vec3 pg{p.x(), p.y(), p.z()};
      const btScalar len = std::max(glm::length(pg - shots[kk].last), 2.0f);
      btCollisionWorld::AllHitsRayResultCallback all(p - dir * len, p);
      world.rayTest(all.m_rayFromWorld, all.m_rayToWorld, all);
      btCollisionWorld::ClosestRayResultCallback ahead(p, p + dir * kLookAhead);
      world.rayTest(ahead.m_rayFromWorld, ahead.m_rayToWorld, ahead);
      bool struck = false;
      for (int h = 0; h < all.m_collisionObjects.size(); ++h) {
        if (all.m_collisionObjects[h] == b) continue;  // the sweep ends inside the bullet itself
        struck = true;
        ++tally.sweepHits;
      }
      // The conditional operator binds more loosely than &&, so 1 is added only when there is a
      // hit and it is not the bullet itself.
      tally.aheadHits += ahead.hasHit() && ahead.m_collisionObject != b ? 1 : 0;
      shots[kk].last = pg;
      if (struck || ++shots[kk].age > kMaxAge) {
        // Must come before shoot(k), which deletes the body that b points to; b is not used after
        // that.
        world.removeRigidBody(b);
        shoot(k);
      }
    }
  }
};

// Runs either simulation through the two members both provide, runFrame() and tally. The counters
// are averages per timed frame, so similar values across the benchmarks show that they did similar
// work.
template <class Sim, class... Args>
void runCity(benchmark::State& state, Args... args) {
  Sim sim(args...);
  // A shot needs about 520 / 25 = 21 frames to reach the middle of town, so 30 frames also get
  // past the first volley, which is fired all at once.
  for (int i = 0; i < 30; ++i) sim.runFrame();  // let the broadphase settle
  const Tally before = sim.tally;
  for (auto _ : state) sim.runFrame();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["shots/frame"] = static_cast<double>(sim.tally.shots - before.shots) / frames;
  state.counters["sweep_hits/frame"] = static_cast<double>(sim.tally.sweepHits - before.sweepHits) / frames;
  state.counters["ahead_hits/frame"] = static_cast<double>(sim.tally.aheadHits - before.aheadHits) / frames;
}

void BM_CityFrame_Wrapper(benchmark::State& state) { runCity<WrapperCity>(state); }
void BM_CityFrame_RawBullet(benchmark::State& state) { runCity<RawCity>(state, true); }
void BM_CityFrame_RawBulletDefaults(benchmark::State& state) { runCity<RawCity>(state, false); }

BENCHMARK(BM_CityFrame_Wrapper)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_CityFrame_RawBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_CityFrame_RawBulletDefaults)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
