// GL copies of meshes and textures, made on first use and refreshed when a texture changes (internal to the
// renderer). Entries whose mesh or texture has been released are deleted by prune().
#pragma once

#include <cstdint>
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

  // Instance attributes (locations 3..6, one mat4 per instance) read from `instanceBuffer`; the renderer points
  // them at each batch's first matrix with pointInstances().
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
