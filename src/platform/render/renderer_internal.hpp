// Pieces of the renderer shared by its source files (internal).
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/render/gl_program.hpp"
#include "platform/render/renderer.hpp"

namespace sniper::render {

inline constexpr int kShaderKindCount = 7;

struct Renderer::Programs {
  std::array<std::unique_ptr<GlProgram>, kShaderKindCount> world;
  std::unique_ptr<GlProgram> sky;
  std::unique_ptr<GlProgram> overlay;
  std::unique_ptr<GlProgram> gui;
};

struct Renderer::OverlayVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 colour;
};

}  // namespace sniper::render
