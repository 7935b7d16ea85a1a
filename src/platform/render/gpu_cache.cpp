// Uploads: interleaved mesh buffers with the instance matrix attributes, and textures flipped to GL's bottom-up
// rows with their filtering, wrap and mipmaps.
#include "platform/render/gpu_cache.hpp"

#include <algorithm>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/render/gl_api.hpp"
#include "platform/render/gl_context.hpp"

namespace sniper::render {

// Keeps GL copies of meshes and textures, made on first use and found again by the id of their
// source object. A mesh is uploaded once, while a texture is uploaded again whenever its version
// changes. Entries watch their source without keeping it alive, and prune() deletes the GL objects
// of those that have expired. Lookups and pruning need a current context; the destructor skips its
// GL calls when no context is alive.
GpuCache::~GpuCache() {
  if (!glContextAlive()) return;
  for (auto& [id, e] : meshes_) {
    glDeleteVertexArrays(1, &e.buffers.vao);
    glDeleteBuffers(1, &e.buffers.vbo);
    glDeleteBuffers(1, &e.buffers.ebo);
  }
  for (auto& [id, e] : textures_) glDeleteTextures(1, &e.id);
}

// Attribute pointers are recorded in the bound vertex array and refer to the buffer bound to
// GL_ARRAY_BUFFER, so the mesh's array and the instance buffer must both be bound. Moving the base
// lets a draw start at a later instance.
void GpuCache::pointInstances(std::size_t firstInstance) {
  const std::size_t base = firstInstance * sizeof(Instance);
  // A mat4 fills four vec4 attributes, 3 to 6. Column 2 goes to attribute 5, 32 bytes into the
  // instance.
  for (int c = 0; c < 4; ++c) {
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + c * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(base + offsetof(Instance, colour)));
}

const GpuCache::MeshBuffers& GpuCache::mesh(const std::shared_ptr<Mesh>& mesh) {
  auto it = meshes_.find(mesh->id());
  if (it != meshes_.end()) return it->second.buffers;
  MeshEntry e;
  e.owner = mesh;
  MeshBuffers& b = e.buffers;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ebo);
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, mesh->vertices().size() * sizeof(Vertex), mesh->vertices().data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  // The element buffer binding is stored in the vertex array, so it must be made while b.vao is
  // bound and stay until that is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices().size() * sizeof(std::uint32_t), mesh->indices().data(),
               GL_STATIC_DRAW);
  // Attributes 0 to 2 have already recorded the vertex buffer, so this rebinding affects only the
  // instance attributes.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (int a = 3; a <= 7; ++a) {
    glEnableVertexAttribArray(a);
    // Divisor 1 advances these attributes once per instance instead of once per vertex.
    glVertexAttribDivisor(a, 1);
  }
  pointInstances(0);
  glBindVertexArray(0);
  b.indexCount = static_cast<int>(mesh->indices().size());
  return meshes_.emplace(mesh->id(), e).first->second.buffers;
}

unsigned GpuCache::texture(const std::shared_ptr<Texture>& texture) {
  TextureEntry& e = textures_[texture->id()];
  // A hit returns without binding, whereas an upload leaves the texture bound; callers must bind
  // it themselves.
  if (e.id != 0 && e.version == texture->version()) return e.id;
  // A changed texture keeps its GL name, so only the contents are replaced.
  if (e.id == 0) {
    glGenTextures(1, &e.id);
    e.owner = texture;
  }
  e.version = texture->version();
  glBindTexture(GL_TEXTURE_2D, e.id);
  const Image& img = texture->image();
  const int w = img.width(), h = img.height();
  // Rows go bottom-up in GL so that v = 0 is the bottom of the picture.
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
  // With h = 4, output row 0 is copied from picture row 3 and output row 3 from row 0.
  for (int y = 0; y < h; ++y) {
    std::copy_n(img.data() + static_cast<std::size_t>(h - 1 - y) * w * 4, static_cast<std::size_t>(w) * 4,
                rows.data() + static_cast<std::size_t>(y) * w * 4);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An empty image gets 1x1 storage with undefined contents, since null supplies no pixels.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w > 0 ? w : 1, h > 0 ? h : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               w > 0 && h > 0 ? rows.data() : nullptr);
  const TextureSettings& s = texture->settings();
  // Only the minifying filter can use mipmaps. Without them it must be a plain one, or GL treats
  // the texture as incomplete.
  const bool mips = s.mipmaps && s.filter != TextureFilter::Nearest;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
  if (s.filter == TextureFilter::Nearest)
    minFilter = magFilter = GL_NEAREST;
  else if (mips)
    minFilter = s.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  const GLint wrap = s.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return e.id;
}

// Erasing returns the next entry, so the iterator advances by hand only when an entry stays.
void GpuCache::prune() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      glDeleteVertexArrays(1, &it->second.buffers.vao);
      glDeleteBuffers(1, &it->second.buffers.vbo);
      glDeleteBuffers(1, &it->second.buffers.ebo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sniper::render
