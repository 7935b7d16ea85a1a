// Mesh construction from arrays and bounds; the primitive shapes are in mesh_primitives.cpp.
#include "platform/render/mesh.hpp"

#include <algorithm>
#include <atomic>
#include <glm/geometric.hpp>
#include <string>

#include "platform/core/diag.hpp"

namespace sniper::render {
namespace {

// Builds meshes from vertex and index arrays, computes their bounds and gives each constructed
// mesh its own id. fromArrays() fills in missing UVs, indices and normals, then hands over to
// fromVertices(), which drops bad triangles before the constructor measures the result. Ids come
// from one atomic counter that starts at 1, so meshes can be built on several threads without
// sharing an id.
std::uint64_t nextMeshId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), id_(nextMeshId()) {
  // An empty mesh keeps the default bounds, as front() needs at least one vertex.
  if (vertices_.empty()) return;
  min_ = max_ = vertices_.front().position;
  for (const Vertex& v : vertices_) {
    min_ = glm::min(min_, v.position);
    max_ = glm::max(max_, v.position);
  }
  const glm::vec3 centre = boundsCentre();
  for (const Vertex& v : vertices_) radius_ = std::max(radius_, glm::length(v.position - centre));
}

std::shared_ptr<Mesh> Mesh::fromVertices(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  const std::size_t before = indices.size();
  std::vector<std::uint32_t> kept;
  kept.reserve(before);
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (indices[t] < vertices.size() && indices[t + 1] < vertices.size() && indices[t + 2] < vertices.size()) {
      kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
  }
  if (kept.size() != before) {
    // Adding 2 rounds up, so a leftover part counts as one triangle. With 10 indices and one bad
    // triangle, 6 are kept and (10 - 6 + 2) / 3 = 2 are reported.
    diag("RENDER", "mesh: dropped " + std::to_string((before - kept.size() + 2) / 3) +
                       " triangle(s) with out-of-range or incomplete indices");
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(kept));
}

std::shared_ptr<Mesh> Mesh::fromArrays(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                                       std::span<const glm::vec2> uvs, std::span<const std::uint32_t> indices) {
  std::vector<Vertex> vertices(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    vertices[i].position = positions[i];
    vertices[i].uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
  }
  std::vector<std::uint32_t> idx(indices.begin(), indices.end());
  if (idx.empty()) {
    // Without indices, each three positions in turn form a triangle. Eight positions give six
    // indices, and the last two vertices belong to no triangle.
    idx.resize(positions.size() - positions.size() % 3);
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<std::uint32_t>(i);
  }
  // Normals are used only if there is one for each position; otherwise they are all computed.
  const bool haveNormals = normals.size() == positions.size() && !normals.empty();
  if (haveNormals) {
    for (std::size_t i = 0; i < positions.size(); ++i) vertices[i].normal = normals[i];
  } else {
    for (Vertex& v : vertices) v.normal = glm::vec3(0.0f);
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      // Bad indices are still present at this point, because fromVertices() filters them later, so
      // they must be skipped before the vertices are accessed.
      if (idx[t] >= vertices.size() || idx[t + 1] >= vertices.size() || idx[t + 2] >= vertices.size()) continue;
      Vertex& a = vertices[idx[t]];
      Vertex& b = vertices[idx[t + 1]];
      Vertex& c = vertices[idx[t + 2]];
      // The cross product isn't normalised: its length is twice the triangle's area, so larger
      // triangles weigh more in a shared vertex's normal.
      const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      a.normal += n;
      b.normal += n;
      c.normal += n;
    }
    for (Vertex& v : vertices) {
      const float len = glm::length(v.normal);
      // Vertices in no triangle, or only in triangles without area, have a sum near zero. They get
      // an upward normal instead of a division by zero.
      v.normal = len > 1e-12f ? v.normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
  }
  return fromVertices(std::move(vertices), std::move(idx));
}

}  // namespace sniper::render
