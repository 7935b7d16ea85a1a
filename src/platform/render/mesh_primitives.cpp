// The primitive shapes every character, building and prop of the game is made of. Triangles are wound so their
// geometric normal points out of the shape (see mesh.hpp); each builder states its UV layout.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/render/mesh.hpp"

namespace sniper::render {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t add(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }

  // Emits a triangle facing the side its vertex normals point to, whatever order the caller walked the corners in.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3& pa = vertices[a].position;
    const glm::vec3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    if (glm::dot(face, face) < 1e-14f) return;  // degenerate (a pole of a lathe)
    const glm::vec3 n = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, n) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }

  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }

  // A flat rectangle centred at `centre`, spanning `u` and `v` (full extents), with UV (0,0) at centre - u/2 - v/2.
  void face(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 n, int divisions = 1) {
    const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    for (int j = 0; j <= divisions; ++j) {
      for (int i = 0; i <= divisions; ++i) {
        const float s = static_cast<float>(i) / divisions;
        const float t = static_cast<float>(j) / divisions;
        add(centre + u * (s - 0.5f) + v * (t - 0.5f), n, {s, t});
      }
    }
    const std::uint32_t row = static_cast<std::uint32_t>(divisions + 1);
    for (int j = 0; j < divisions; ++j) {
      for (int i = 0; i < divisions; ++i) {
        const std::uint32_t a = base + j * row + i;
        quad(a, a + 1, a + row + 1, a + row);
      }
    }
  }

  // Revolves a profile about the Y axis. Each profile point gives (radius, y), its outward normal in the (r, y)
  // plane and its v coordinate; u runs once around, increasing to the right for a viewer facing the shape.
  struct ProfilePoint {
    float radius, y, normalR, normalY, v;
  };
  void lathe(const std::vector<ProfilePoint>& profile, int segments) {
    const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    for (const ProfilePoint& p : profile) {
      for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / segments;
        const float a = u * 2.0f * kPi;
        const glm::vec3 dir(-std::sin(a), 0.0f, std::cos(a));
        const glm::vec3 n = glm::normalize(dir * p.normalR + glm::vec3(0.0f, p.normalY, 0.0f));
        add(dir * p.radius + glm::vec3(0.0f, p.y, 0.0f), n, {u, p.v});
      }
    }
    const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
      for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(r) * row + s;
        quad(a, a + 1, a + row + 1, a + row);
      }
    }
  }

  // A flat disc at height y facing +Y or -Y, UV mapped from its XZ footprint.
  void disc(float y, float radius, float normalY, int segments) {
    const glm::vec3 n(0.0f, normalY, 0.0f);
    const std::uint32_t centre = add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      const float a = static_cast<float>(s) / segments * 2.0f * kPi;
      const glm::vec3 p(-std::sin(a) * radius, y, std::cos(a) * radius);
      add(p, n, {0.5f + p.x / (2.0f * radius), 0.5f + p.z / (2.0f * radius) * normalY});
    }
    for (int s = 0; s < segments; ++s) triangle(centre, centre + 1 + s, centre + 2 + s);
  }

  std::shared_ptr<Mesh> build() { return std::make_shared<Mesh>(std::move(vertices), std::move(indices)); }
};

// Each face's u axis is the viewer's right and v the viewer's up when looking at that face from outside.
std::shared_ptr<Mesh> makeBox() {
  Builder b;
  const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
  b.face(-Z * 0.5f, X, Y, -Z);
  b.face(Z * 0.5f, -X, Y, Z);
  b.face(X * 0.5f, Z, Y, X);
  b.face(-X * 0.5f, -Z, Y, -X);
  b.face(Y * 0.5f, X, Z, Y);
  b.face(-Y * 0.5f, -X, Z, -Y);
  return b.build();
}

std::vector<Builder::ProfilePoint> hemisphere(float centreY, float radius, bool top, int rings, float v0, float v1) {
  std::vector<Builder::ProfilePoint> out;
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / rings;  // 0 at the equator, 1 at the pole
    const float a = t * kPi * 0.5f;
    const float r = std::cos(a);
    const float y = std::sin(a) * (top ? 1.0f : -1.0f);
    out.push_back({r * radius, centreY + y * radius, r, y, v0 + (v1 - v0) * t});
  }
  if (!top) std::reverse(out.begin(), out.end());
  return out;
}

std::shared_ptr<Mesh> makeSphere(int rings = 12, int segments = 32) {
  Builder b;
  std::vector<Builder::ProfilePoint> profile = hemisphere(0.0f, 0.5f, false, rings, 0.5f, 0.0f);
  const std::vector<Builder::ProfilePoint> upper = hemisphere(0.0f, 0.5f, true, rings, 0.5f, 1.0f);
  profile.insert(profile.end(), upper.begin() + 1, upper.end());
  b.lathe(profile, segments);
  return b.build();
}

// v runs 0 at the bottom to 1 at the top over the full 2 m height.
std::shared_ptr<Mesh> makeCapsule(int rings = 8, int segments = 24) {
  Builder b;
  std::vector<Builder::ProfilePoint> profile = hemisphere(-0.5f, 0.5f, false, rings, 0.25f, 0.0f);
  const std::vector<Builder::ProfilePoint> upper = hemisphere(0.5f, 0.5f, true, rings, 0.75f, 1.0f);
  profile.insert(profile.end(), upper.begin(), upper.end());
  b.lathe(profile, segments);
  return b.build();
}

std::shared_ptr<Mesh> makeCylinder(int segments = 24) {
  Builder b;
  b.lathe({{0.5f, -1.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f, 1.0f}}, segments);
  b.disc(1.0f, 0.5f, 1.0f, segments);
  b.disc(-1.0f, 0.5f, -1.0f, segments);
  return b.build();
}

// A ring of n segments strays from the true circle by r * (1 - cos(pi / n)); each coarser version is used only
// while that stays under half a pixel (radii in pixels of the whole mesh's bounding sphere).
void addRoundLods(Mesh& mesh, std::string_view name) {
  if (name == "sphere") {
    mesh.addLod(24.0f, makeSphere(6, 16));
    mesh.addLod(8.0f, makeSphere(3, 10));
    mesh.addLod(5.0f, makeSphere(2, 8));
    mesh.addLod(3.5f, makeSphere(2, 6));
  } else if (name == "capsule") {
    mesh.addLod(14.0f, makeCapsule(4, 12));
    mesh.addLod(5.0f, makeCapsule(2, 8));
    mesh.addLod(3.5f, makeCapsule(2, 6));
  } else if (name == "cylinder") {
    mesh.addLod(14.0f, makeCylinder(12));
    mesh.addLod(6.0f, makeCylinder(8));
  }
}

std::shared_ptr<Mesh> makePlane() {
  Builder b;
  b.face({0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, 10);
  return b.build();
}

std::shared_ptr<Mesh> makeQuad() {
  Builder b;
  b.face({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  return b.build();
}

}  // namespace

std::shared_ptr<Mesh> Mesh::primitive(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
  std::lock_guard lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> mesh;
  if (name == "box")
    mesh = makeBox();
  else if (name == "sphere")
    mesh = makeSphere();
  else if (name == "capsule")
    mesh = makeCapsule();
  else if (name == "cylinder")
    mesh = makeCylinder();
  else if (name == "plane")
    mesh = makePlane();
  else if (name == "quad")
    mesh = makeQuad();
  if (!mesh) {
    diag("RENDER", "unknown primitive mesh '" + std::string(name) + "'");
    return nullptr;
  }
  addRoundLods(*mesh, name);
  cache.emplace(std::string(name), mesh);
  return mesh;
}

}  // namespace sniper::render
