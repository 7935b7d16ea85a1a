// Triangle meshes: vertex positions (metres), normals and UVs, indexed. Like textures they live on the CPU and are
// uploaded by the renderer when first drawn, so a headless run can build and share them freely.
//
// Winding: a triangle (a, b, c) faces the side that cross(b - a, c - a) points to. In this left-handed world that is
// clockwise as seen from the front, which is what back-face culling keeps.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace sniper::render {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};  // (0,0) = bottom left of the texture
};

class Mesh {
 public:
  // Shared, cached primitives (call .clone() semantics are not needed: meshes are never modified in place):
  //   "box"      1 m cube centred on the origin
  //   "sphere"   diameter 1 m, centred
  //   "capsule"  height 2 m, diameter 1 m, along Y, centred
  //   "cylinder" height 2 m, diameter 1 m, along Y, centred, capped
  //   "plane"    10 x 10 m in XZ, normal +Y, UV 0..1 across
  //   "quad"     1 x 1 m in XY centred; its front faces -Z, so a camera looking along +Z sees it with +X to the right
  // Unknown names give nullptr and one diag line.
  static std::shared_ptr<Mesh> primitive(std::string_view name);
  static constexpr std::string_view primitiveNames[] = {"box", "sphere", "capsule", "cylinder", "plane", "quad"};

  // A mesh from parallel arrays. Missing normals are computed (smooth, area weighted); missing UVs are 0. Without
  // indices the vertices are taken three at a time. Indices that point past the vertices are dropped with a diag line.
  static std::shared_ptr<Mesh> fromArrays(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                                          std::span<const glm::vec2> uvs, std::span<const std::uint32_t> indices);
  static std::shared_ptr<Mesh> fromVertices(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }

  // Axis-aligned bounds in mesh space and the radius of a sphere about boundsCentre() that holds every vertex.
  glm::vec3 boundsMin() const { return min_; }
  glm::vec3 boundsMax() const { return max_; }
  glm::vec3 boundsCentre() const { return (min_ + max_) * 0.5f; }
  float boundingRadius() const { return radius_; }

  std::uint64_t id() const { return id_; }

  // Coarser versions of the mesh for when it is small on screen: the renderer draws the first one whose
  // `maxPixelRadius` is at least the item's bounding sphere's radius in pixels. The primitives come with them, cut
  // so their outline stays within half a pixel of the full mesh's.
  struct Lod {
    float maxPixelRadius;
    std::shared_ptr<Mesh> mesh;
  };
  const std::vector<Lod>& lods() const { return lods_; }
  void addLod(float maxPixelRadius, std::shared_ptr<Mesh> mesh) { lods_.push_back({maxPixelRadius, std::move(mesh)}); }

  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  glm::vec3 min_{0.0f};
  glm::vec3 max_{0.0f};
  float radius_ = 0.0f;
  std::uint64_t id_;
  std::vector<Lod> lods_;  // finest first
};

}  // namespace sniper::render
