// GL copies of meshes and textures, made on first use and refreshed when a texture changes (internal to the
// renderer). Entries whose mesh or texture has been released are deleted by prune().
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>

#include "platform/render/mesh.hpp"
#include "platform/render/texture.hpp"

namespace sniper::render {

class GpuCache {
 public:
  struct MeshBuffers {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
  };

  // What each instance of a batch carries: its model matrix and its material's colour, so items that differ only in
  // tint share one draw.
  struct Instance {
    glm::mat4 model;
    glm::vec4 colour;
  };
  // Instance attributes (locations 3..6 the matrix, 7 the colour) read from `instanceBuffer`; the renderer points
  // them at each batch's first instance with pointInstances().
  explicit GpuCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const MeshBuffers& mesh(const std::shared_ptr<Mesh>& mesh);
  unsigned texture(const std::shared_ptr<Texture>& texture);
  static void pointInstances(std::size_t firstInstance);  // on the bound VAO
  void prune();

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> owner;
    MeshBuffers buffers;
  };
  struct TextureEntry {
    std::weak_ptr<Texture> owner;
    unsigned id = 0;
    std::uint64_t version = 0;
  };
  unsigned instanceBuffer_;
  std::unordered_map<std::uint64_t, MeshEntry> meshes_;
  std::unordered_map<std::uint64_t, TextureEntry> textures_;
};

}  // namespace sniper::render
