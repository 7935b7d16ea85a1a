// Pieces of the renderer shared by its source files (internal).
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>

#include "platform/render/gl_program.hpp"
#include "platform/render/renderer.hpp"

namespace sniper::render {

inline constexpr int kShaderKindCount = 7;

struct Renderer::Programs {
  // World programs by shader kind and feature set (see shader_sources.hpp), built on first use.
  std::unordered_map<unsigned, std::unique_ptr<GlProgram>> world;
  std::unique_ptr<GlProgram> sky;
  std::unique_ptr<GlProgram> overlay;
  std::unique_ptr<GlProgram> gui;
  std::unique_ptr<GlProgram> present;
  std::unique_ptr<GlProgram> shadow;
};

// The mesh to draw for an item whose bounding sphere is `pixelRadius` pixels across on screen.
const std::shared_ptr<Mesh>* meshForSize(const std::shared_ptr<Mesh>& mesh, float pixelRadius);

struct Renderer::OverlayVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 colour;
};

}  // namespace sniper::render
