// Primitive meshes: sizes, outward winding (what back-face culling keeps) and mesh building from arrays.
#include "platform/render/mesh.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/core/diag.hpp"

namespace sniper::render {
namespace {

// Checks mesh data without drawing it: the built-in primitives against a table of expected bounds,
// then meshes built from arrays, then the coarser versions of the round shapes. Winding is tested
// by comparing the cross product of a triangle's edges with its stored normal and, for closed
// shapes, with the direction out from the origin. Tests that expect a complaint put a diagnostic
// sink in scope first, so the report is captured and can be counted.
struct Expected {
  const char* name;
  glm::vec3 min, max;
  // False for the plane and the quad: they pass through the origin, so a direction from the centre
  // says nothing about which way they face.
  bool closed;
};

TEST(RenderMesh, PrimitivesHaveTheirSizesAndFaceOutwards) {
  const Expected table[] = {
      {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
      {"cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
      {"plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false},
      {"quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, false},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    const auto mesh = Mesh::primitive(e.name);
    ASSERT_TRUE(mesh);
    // Compares pointers, so a second request must return the same mesh and not an equal copy.
    EXPECT_EQ(mesh, Mesh::primitive(e.name)) << "primitives are shared";
    ASSERT_GT(mesh->triangleCount(), 0u);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(mesh->boundsMin()[a], e.min[a], 0.02f);
      EXPECT_NEAR(mesh->boundsMax()[a], e.max[a], 0.02f);
    }
    for (const Vertex& v : mesh->vertices()) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      EXPECT_GE(v.uv.x, 0.0f);
      EXPECT_LE(v.uv.x, 1.0f);
      EXPECT_GE(v.uv.y, 0.0f);
      EXPECT_LE(v.uv.y, 1.0f);
    }
    const auto& vs = mesh->vertices();
    const auto& idx = mesh->indices();
    int wrong = 0;
    for (std::size_t t = 0; t < idx.size(); t += 3) {
      const glm::vec3 a = vs[idx[t]].position, b = vs[idx[t + 1]].position, c = vs[idx[t + 2]].position;
      const glm::vec3 face = glm::cross(b - a, c - a);
      // Zero counts as wrong too, so a triangle with no area fails here as well as one wound
      // backwards.
      if (glm::dot(face, vs[idx[t]].normal) <= 0.0f) ++wrong;
      // Works because the closed shapes are centred on the origin, where a triangle's middle is
      // also its outward direction.
      if (e.closed && glm::dot(face, (a + b + c) / 3.0f) <= 0.0f) ++wrong;  // convex shapes: away from the centre
    }
    EXPECT_EQ(wrong, 0);
  }
  EXPECT_NEAR(Mesh::primitive("quad")->vertices().front().normal.z, -1.0f, 1e-6f) << "the quad faces -Z";
}

TEST(RenderMesh, UnknownPrimitiveIsReported) {
  std::vector<std::string> lines;
  ScopedDiagSink sink([&](std::string_view, std::string_view msg) { lines.emplace_back(msg); });
  EXPECT_EQ(Mesh::primitive("teapot"), nullptr);
  // Stops the test here if nothing was reported, before lines[0] is read.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("teapot"), std::string::npos);
}

TEST(RenderMesh, FromArraysComputesNormalsAndDropsBadIndices) {
  const std::vector<glm::vec3> pos = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // cross(b-a, c-a) = -Z
  // Index 7 is past the three positions, so the second triangle is dropped with one report and the
  // first is kept.
  const std::vector<std::uint32_t> idx = {0, 1, 2, 0, 1, 7};
  int reports = 0;
  ScopedDiagSink sink([&](std::string_view, std::string_view) { ++reports; });
  const auto mesh = Mesh::fromArrays(pos, {}, {}, idx);
  EXPECT_EQ(mesh->triangleCount(), 1u);
  EXPECT_EQ(reports, 1);
  EXPECT_NEAR(mesh->vertices()[0].normal.z, -1.0f, 1e-6f);
  // The radius is taken from the middle of the bounds, (0.5, 0.5, 0), which gives about 0.707;
  // from the origin it would be 1.
  EXPECT_NEAR(mesh->boundingRadius(), glm::length(glm::vec3(0.5f, 0.5f, 0.0f)), 1e-5f);

  // With no indices, the positions are taken in order, three to a triangle.
  const auto unindexed = Mesh::fromArrays(pos, {}, {}, {});
  EXPECT_EQ(unindexed->triangleCount(), 1u);
}

// The round primitives' coarser versions: fewer triangles each, for smaller pixel radii, inscribed in the full shape
// with the same bounding sphere (so culling and the choice of version agree for all of them).
TEST(RenderMesh, RoundPrimitivesComeWithCoarserVersionsOfTheSameShape) {
  for (const char* name : {"sphere", "capsule", "cylinder"}) {
    SCOPED_TRACE(name);
    const auto full = Mesh::primitive(name);
    // Without this, an empty list would skip the loop below and pass unchecked.
    ASSERT_FALSE(full->lods().empty());
    std::size_t triangles = full->triangleCount();
    // Starts above any real limit so the first version passes; after that, triangles and pixel
    // radius must both fall strictly from one version to the next.
    float radius = 1e9f;
    for (const Mesh::Lod& lod : full->lods()) {
      EXPECT_LT(lod.mesh->triangleCount(), triangles);
      EXPECT_LT(lod.maxPixelRadius, radius);
      EXPECT_NEAR(lod.mesh->boundingRadius(), full->boundingRadius(), 1e-4f);
      for (int axis = 0; axis < 3; ++axis) {  // inscribed in the full shape
        EXPECT_LE(lod.mesh->boundsMax()[axis], full->boundsMax()[axis] + 1e-4f);
        EXPECT_GE(lod.mesh->boundsMin()[axis], full->boundsMin()[axis] - 1e-4f);
      }
      triangles = lod.mesh->triangleCount();
      radius = lod.maxPixelRadius;
    }
  }
  EXPECT_TRUE(Mesh::primitive("box")->lods().empty());
}

}  // namespace
}  // namespace sniper::render
