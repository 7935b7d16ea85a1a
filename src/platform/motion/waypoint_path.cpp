// Waypoints from children or from a point list.
#include "platform/motion/waypoint_path.hpp"

namespace sniper {

std::vector<Vec3> WaypointPath::waypoints() const {
  std::vector<Vec3> out;
  // A point list wins over children when both exist.
  if (!points.empty()) {
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(transform().transformPoint(p));
    return out;
  }
  for (const Transform* child : transform().children()) {
    // Objects no longer alive are skipped, so later children move down one index.
    if (child->gameObject().alive()) out.push_back(child->position());
  }
  return out;
}

float WaypointPath::length(bool closed) const {
  const std::vector<Vec3> w = waypoints();
  float total = 0;
  // No waypoints or a single one give 0. The points (0,0,0), (0,0,40), (25,0,40) give 40 + 25 =
  // 65, and about 112.2 when closed.
  for (size_t i = 1; i < w.size(); ++i) total += glm::distance(w[i - 1], w[i]);
  if (closed && w.size() > 1) total += glm::distance(w.back(), w.front());
  return total;
}

SNIPER_BIND(WaypointPath) { bind<WaypointPath>("WaypointPath").field("points", &WaypointPath::points); }

}  // namespace sniper
