// The path mover: timing along the path, pauses, speed changes, loop modes, waypoint events and the enabled flag.
#include "platform/motion/path_mover.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene_loader.hpp"

namespace sniper {
namespace {

// Steps a World in fixed frames of 0.02 s and compares where a walker stands with distance worked
// out as speed times time. The fixture owns one world and one walker; a helper gives that walker a
// path and a PathMover, the test starts it, and run() advances time before positions and flags are
// read. Scene text covers the same mover set up from content, and a small counting component
// records waypoint events.
constexpr float kFrame = 1.0f / 50;

class WaypointCounter : public Component {
 public:
  std::vector<int> reached;  // waypoint of PathMover::lastWaypoint() at each call
  // Records -1 when its own object has no PathMover, as on Killer below, so there only the number
  // of calls tells anything.
  void Reached() { reached.push_back(getComponent<PathMover>() ? getComponent<PathMover>()->lastWaypoint() : -1); }
};

// Makes the op reachable by component and op name, which is how both OpBinding and the scene text
// below refer to it.
SNIPER_BIND(WaypointCounter) { bind<WaypointCounter>("WaypointCounter").op("Reached", &WaypointCounter::Reached); }

class PathMoverTest : public ::testing::Test {
 protected:
  void TearDown() override { Registry::get().resetStatics(); }

  void run(float seconds) {
    // Rounds to the nearest frame count: truncating would lose a whole frame whenever the float
    // quotient lands just under an integer.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world.step(kFrame);
  }

  // A straight path along +z through the given distances, walked at 2 m/s.
  PathMover& mover(std::vector<float> zs, PathLoop loop = PathLoop::Once) {
    // Adds to the shared walker and does not start it, so call it once per test and then use
    // startMoving() or startOnAwake.
    GameObject& p = world.createObject("Path");
    WaypointPath& path = p.addComponent<WaypointPath>();
    for (float z : zs) path.points.push_back({0, 0, z});
    PathMover& m = walker.addComponent<PathMover>();
    m.path = &path;
    m.speed = 2;
    m.loopType = loop;
    return m;
  }
  float z() const { return walker.transform().position().z; }

  // Must stay above walker, whose initialiser uses it; members are initialised in declaration
  // order.
  World world;
  GameObject& walker = world.createObject("Walker");
};

TEST_F(PathMoverTest, PausesForATimeOrUntilResumed) {
  PathMover& m = mover({0, 20});
  m.startMoving();
  run(1);
  EXPECT_NEAR(z(), 2, 1e-3f);

  // 1.03 s is 51.5 frames. Over the 2 s that follow, 0.97 s of walking remains, giving 2 + 1.94 =
  // 3.94. Resuming on a whole frame would give 3.92 or 3.96, well outside the tolerance.
  m.pause(1.03f);  // runs out part way through a frame
  EXPECT_FALSE(m.isMoving());
  run(1);
  EXPECT_NEAR(z(), 2, 1e-3f);
  run(1);
  EXPECT_NEAR(z(), 2 + 2 * (1 - 0.03f), 1e-3f) << "moves again for exactly the time after the pause";
  EXPECT_TRUE(m.isMoving());

  // Zero means no time limit. The movement still exists while paused, so hasMovement() stays true
  // and only isMoving() turns false.
  m.pause(0);
  run(5);
  EXPECT_NEAR(z(), 3.94f, 1e-3f) << "no limit";
  EXPECT_TRUE(m.hasMovement());
  EXPECT_FALSE(m.isMoving());
  m.resume();
  run(0.5f);
  EXPECT_NEAR(z(), 4.94f, 1e-3f);
}

TEST_F(PathMoverTest, ChangeSpeedRetimesTheRemainingTravel) {
  PathMover& m = mover({0, 10, 20});
  m.startMoving();
  run(5);  // 10 m done, 10 m left: 5 more seconds at 2 m/s
  m.changeSpeed(5);
  EXPECT_EQ(m.speed, 5);
  run(1.96f);
  EXPECT_TRUE(m.hasMovement()) << "10 m at 5 m/s takes 2 s";
  // Three more frames make 2.02 s, one frame past the arrival, so z must stop at 20 and not run on
  // to 20.1.
  run(0.06f);
  EXPECT_FALSE(m.hasMovement());
  EXPECT_NEAR(z(), 20, 1e-4f);

  m.speed = 1;
  EXPECT_EQ(m.currentSpeed(), 5) << "the field alone is the speed of the next movement";
  m.startMoving();
  run(1);
  EXPECT_NEAR(z(), 1, 1e-3f) << "starting over from the first waypoint";
}

TEST_F(PathMoverTest, LoopModesAndTheirWaypoints) {
  // The path is 20 m long with its corner at 10 m. Once needs 10 s and then rests. The open Loop
  // covers 22 m in 11 s, jumping from the end to the start and going 2 m on. PingPong covers 32 m:
  // 20 out, 10 back to the corner and 2 more, which is z = 8.
  const struct {
    PathLoop loop;
    bool closeLoop;
    float seconds;
    Vec3 at;
    bool moving;
    std::vector<int> reached;
  } cases[] = {
      {PathLoop::Once, false, 12, {10, 0, 10}, false, {0, 1, 2}},
      {PathLoop::Loop, false, 11, {0, 0, 2}, true, {0, 1, 2, 0}},
      // 20 m out and 14.14 m back to the start, then 4.06 m on.
      {PathLoop::Loop, true, 19.1f, {0, 0, 38.2f - 20 - std::sqrt(200.0f)}, true, {0, 1, 2, 0}},
      {PathLoop::PingPong, false, 16, {0, 0, 8}, true, {0, 1, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.loop) * 10 + c.closeLoop);
    // A fresh world for each case keeps movers and events of earlier cases out; run() steps the
    // fixture's world, hence the separate loop below.
    World w;
    GameObject& p = w.createObject("Path");
    p.addComponent<WaypointPath>().points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    GameObject& o = w.createObject("Walker");
    WaypointCounter& counter = o.addComponent<WaypointCounter>();
    PathMover& m = o.addComponent<PathMover>();
    m.path = p.getComponent<WaypointPath>();
    m.speed = 2;
    m.loopType = c.loop;
    m.closeLoop = c.closeLoop;
    // Events are in place before the start because waypoint 0 is reported too, as the first entry
    // of each expected list.
    for (int i = 0; i < 3; ++i) m.events.push_back({i, OpBinding{&o, "WaypointCounter", "Reached", {}}});
    m.startMoving();
    for (int i = 0; i < std::lround(c.seconds / kFrame); ++i) w.step(kFrame);
    EXPECT_LT(glm::distance(o.transform().position(), c.at), 1e-3f);
    EXPECT_EQ(m.hasMovement(), c.moving);
    EXPECT_EQ(counter.reached, c.reached);
  }
}

TEST_F(PathMoverTest, OrientsAlongThePath) {
  PathMover& m = mover({0, 10}, PathLoop::PingPong);
  // Begins a quarter turn off the path, so the first check passes only if the mover turns the
  // walker.
  walker.transform().setEulerAngles({0, 90, 0});
  m.startMoving();
  run(1);
  EXPECT_GT(glm::dot(walker.transform().forward(), Vec3(0, 0, 1)), 0.999f);
  // 6 s at 2 m/s is 12 m: 10 out and 2 back, so the walker now faces -z.
  run(5);
  EXPECT_GT(glm::dot(walker.transform().forward(), Vec3(0, 0, -1)), 0.999f) << "on the way back";
}

TEST_F(PathMoverTest, DisabledMoverStandsStillAndStartsOnItsFirstEnable) {
  PathMover& m = mover({0, 20});
  m.startOnAwake = true;
  m.setEnabled(false);
  run(1);
  EXPECT_FALSE(m.hasMovement()) << "start waits for the first enable";
  m.setEnabled(true);
  run(1);
  EXPECT_NEAR(z(), 2, 1e-3f);
  EXPECT_TRUE(m.isMoving());

  // Time spent disabled does not count: the walker goes on from 2 to 4, where catching up would
  // put it at 6.
  m.setEnabled(false);
  EXPECT_FALSE(m.isMoving());
  run(1);
  EXPECT_NEAR(z(), 2, 1e-3f);
  m.setEnabled(true);
  run(1);
  EXPECT_NEAR(z(), 4, 1e-3f) << "carries on from where it stood";
}

TEST_F(PathMoverTest, ContentPathFromChildrenWithAWaypointEventByName) {
  ContentLibrary lib(std::filesystem::temp_directory_path());
  // Route lists no points, so its children serve as waypoints, at world positions (0, 0, 5), (0,
  // 0, 8) and (4, 0, 8). With moveToPath the civilian first walks 5 m from the origin, then 3 + 4
  // m along the path, which at 1 m/s takes 5 s and 7 s.
  lib.loadSceneText(world, "Street.json", R"({"objects": [
    {"name": "Route", "position": [0, 0, 5], "components": [{"type": "WaypointPath"}],
     "children": [{"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [0, 0, 3]},
                  {"name": "C", "position": [4, 0, 3]}]},
    {"name": "Killer", "components": [{"type": "WaypointCounter"}]},
    {"name": "Civilian", "components": [{"type": "PathMover", "path": {"ref": "Route"}, "speed": 1,
        "startOnAwake": true, "moveToPath": true, "loopType": "Once",
        "events": [{"waypoint": 2, "call": {"target": {"ref": "Killer"}, "component": "WaypointCounter",
                                            "op": "Reached"}}]}]}]})");
  GameObject* civilian = world.find("Civilian");
  WaypointCounter* killer = world.find("Killer")->getComponent<WaypointCounter>();
  run(5);
  EXPECT_NEAR(civilian->transform().position().z, 5, 1e-3f) << "walked from the origin to the first waypoint";
  EXPECT_TRUE(killer->reached.empty());
  run(7.1f);
  EXPECT_EQ(killer->reached.size(), 1u);
  EXPECT_LT(glm::distance(civilian->transform().position(), Vec3(4, 0, 8)), 1e-3f);
}

TEST_F(PathMoverTest, ARouteOnTheMoverIsInWorldSpaceAndAPathWinsOverIt) {
  ContentLibrary lib(std::filesystem::temp_directory_path());
  lib.loadSceneText(world, "Street.json", R"({"objects": [
    {"name": "Lane", "components": [{"type": "WaypointPath", "points": [[7, 0, 0], [7, 0, 2]]}]},
    {"name": "Block", "position": [100, 0, 0], "rotation": [0, 90, 0], "children": [
       {"name": "Jogger", "components": [{"type": "PathMover", "route": [[0, 0, 0], [0, 0, 4]], "speed": 2,
                                          "loopType": "PingPong", "startOnAwake": true}]}]},
    {"name": "Driver", "components": [{"type": "PathMover", "path": {"ref": "Lane"}, "route": [[0, 0, 0], [0, 0, 4]],
                                       "speed": 2, "startOnAwake": true}]}]})");
  GameObject* jogger = world.find("Block/Jogger");
  run(1);
  // Under a moved and turned parent the route's points stay where they are in the world.
  EXPECT_LT(glm::distance(jogger->transform().position(), Vec3(0, 0, 2)), 1e-3f);
  // 3 s in total is 6 m on a 4 m route: 4 out and 2 back, hence z = 2 again. Driver, given both a
  // path and a route, has ended on the lane at x = 7.
  run(2);
  EXPECT_LT(glm::distance(jogger->transform().position(), Vec3(0, 0, 2)), 1e-3f) << "on its way back";
  EXPECT_LT(glm::distance(world.find("Driver")->transform().position(), Vec3(7, 0, 2)), 1e-3f);
}

TEST_F(PathMoverTest, MissingPathIsReportedAndSkipped) {
  // Declared before the sink, whose callback holds a reference to it, so it outlives the sink.
  std::vector<std::string> lines;
  ScopedDiagSink sink([&](std::string_view tag, std::string_view msg) { lines.emplace_back(msg); });
  PathMover& m = walker.addComponent<PathMover>();
  m.startMoving();
  // Five frames pass, yet a single line is expected: the missing path is not reported again every
  // frame.
  run(0.1f);
  EXPECT_FALSE(m.hasMovement());
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace sniper
