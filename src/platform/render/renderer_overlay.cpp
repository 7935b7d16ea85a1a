// What is drawn over a camera's world: line strips as camera-facing ribbons, text in the world, and the 2D GUI.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/font.hpp"
#include "platform/render/gl_api.hpp"
#include "platform/render/renderer_internal.hpp"
#include "platform/render/text_layout.hpp"

namespace sniper::render {
namespace {

// World text is rasterised at this em size and scaled into metres: sharp enough up close, one atlas for all sizes.
constexpr int kWorldTextPixels = 48;

// Only the low five bits of the layer pick the mask bit, so layer 33 tests bit 1 and the shift
// stays below 32 whatever the layer.
bool layerVisible(const CameraView& view, int layer) {
  return (view.cullingMask & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
}

}  // namespace

// Shared last step of lines and world text: uploads a plain triangle list and draws it in one
// call. The caller must have applied the viewport. A null material means a white tint, normal
// alpha blending and the passed texture. Depth writes are switched back on and blending off before
// returning, but face culling stays disabled.
void Renderer::drawOverlayTriangles(const CameraView& view, const std::vector<OverlayVertex>& vertices,
                                    const std::shared_ptr<Texture>& texture, const Material* material, const Fog& fog) {
  if (vertices.empty()) return;
  // A depth-only camera's world pass clears depth only where its items reach. These triangles may
  // lie outside that rectangle and would be tested against another camera's depth without this.
  finishDepthClear(view);
  GlProgram& p = *programs_->overlay;
  setFrameUniforms(p, view, nullptr, material && !material->receivesFog() ? Fog{} : fog);
  const bool additive = material && material->kind() == ShaderKind::Additive;
  glUniform4fv(p.uniform("uColour"), 1, glm::value_ptr(material ? material->colour() : glm::vec4(1.0f)));
  glUniform1i(p.uniform("uAdditive"), additive ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  // The material's own texture wins over the passed one.
  glBindTexture(GL_TEXTURE_2D, textureOrWhite(material && material->texture() ? material->texture() : texture));
  glUniform1i(p.uniform("uMainTex"), 0);
  glEnable(GL_BLEND);
  // Additive colour is added to the target while the target's alpha is kept (factors zero and
  // one).
  if (additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Tested but not written: nearer world surfaces hide the overlay, while its transparent parts
  // cannot hide what is drawn later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(OverlayVertex), vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  ++stats_.drawCalls;
  stats_.triangles += static_cast<long long>(vertices.size() / 3);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Turns each strip into a ribbon by pushing every point half a width to both sides, across the
// line of sight. The distance along the strip drives the u coordinate, the width and the colour.
void Renderer::drawLines(const CameraView& view, std::span<const LineStrip> lines, const Fog& fog) {
  applyViewport(view);
  const glm::vec3 camera(view.world[3]);
  const glm::vec3 camRight = glm::normalize(glm::vec3(view.world[0]) + glm::vec3(1e-9f, 0.0f, 0.0f));
  std::vector<OverlayVertex> verts;
  for (const LineStrip& strip : lines) {
    if (strip.points.size() < 2 || !layerVisible(view, strip.layer)) continue;
    // A copy, since a loop appends its first point again; the closing segment then counts towards
    // the length.
    std::vector<glm::vec3> pts = strip.points;
    if (strip.loop) pts.push_back(pts.front());
    const std::size_t n = pts.size();
    std::vector<float> along(n, 0.0f);
    // Running length: segments of 3 and 4 metres give 0, 3, 7, so the middle point gets f = 3/7.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
    // The floor keeps the divisions below finite when all points coincide.
    const float total = std::max(along.back(), 1e-6f);
    std::vector<glm::vec3> left(n), right(n);
    std::vector<glm::vec4> colour(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Inner points take their direction from both neighbours, end points from their single
      // segment. Neighbouring segments share the resulting edge points, so the ribbon has no gaps
      // at bends.
      const glm::vec3 a = pts[i == 0 ? 0 : i - 1], b = pts[i + 1 < n ? i + 1 : n - 1];
      const glm::vec3 tangent = b - a;
      glm::vec3 side = glm::cross(tangent, camera - pts[i]);
      const float len = glm::length(side);
      // The cross product vanishes where the line runs straight at the camera or the neighbours
      // coincide; the camera's right then stands in.
      side = len > 1e-9f ? side / len : camRight;
      const float f = along[i] / total;
      // Widths 0.2 to 0.1 at f = 0.5 give 0.15 across, so 0.075 to each side.
      const float half = 0.5f * (strip.startWidth + (strip.endWidth - strip.startWidth) * f);
      left[i] = pts[i] - side * half;
      right[i] = pts[i] + side * half;
      colour[i] = strip.startColour + (strip.endColour - strip.startColour) * f;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const float u0 = along[i] / total, u1 = along[i + 1] / total;
      const OverlayVertex l0{left[i], {u0, 0.0f}, colour[i]}, r0{right[i], {u0, 1.0f}, colour[i]};
      const OverlayVertex l1{left[i + 1], {u1, 0.0f}, colour[i + 1]}, r1{right[i + 1], {u1, 1.0f}, colour[i + 1]};
      verts.insert(verts.end(), {l0, r0, r1, l0, r1, l1});
    }
    // Strips sharing a material go out together; a strip with its own material flushes what came before.
    const bool last = &strip == &lines.back();
    const bool nextSame = !last && (&strip + 1)->material == strip.material;
    if (last || !nextSame) {
      drawOverlayTriangles(view, verts, nullptr, strip.material.get(), fog);
      verts.clear();
    }
  }
}

// Lays text out in pixels, then maps it through scale and anchor onto the model's z = 0 plane.
// Glyphs are drawn page by page, because one draw binds one atlas texture.
void Renderer::drawText3D(const CameraView& view, std::span<const WorldText> texts, const Fog& fog) {
  applyViewport(view);
  for (const WorldText& t : texts) {
    if (t.text.empty() || !layerVisible(view, t.layer)) continue;
    std::shared_ptr<Font> font = t.font ? t.font : Font::defaultFont();
    if (!font) continue;
    const TextBlock block = layoutText(*font, t.text, kWorldTextPixels, 0.0f, horizontalPart(t.alignment));
    if (block.glyphs.empty()) continue;
    // Metres per layout pixel: a wanted line height of 0.24 over a font line of 60 pixels gives
    // 0.004.
    const float scale = t.lineHeight / std::max(font->lineHeight(kWorldTextPixels), 1.0f);
    // The point of the block that lands on the model's origin. For a centred block 200 pixels
    // wide, x = 100, so its left edge sits 100 scaled pixels to the left.
    glm::vec2 anchor(0.0f);
    switch (horizontalPart(t.anchor)) {
      case HorizontalAlign::Left: break;
      case HorizontalAlign::Centre: anchor.x = block.size.x * 0.5f; break;
      case HorizontalAlign::Right: anchor.x = block.size.x; break;
    }
    switch (verticalPart(t.anchor)) {
      case VerticalAlign::Upper: break;
      case VerticalAlign::Middle: anchor.y = block.size.y * 0.5f; break;
      case VerticalAlign::Lower: anchor.y = block.size.y; break;
    }
    auto place = [&](glm::vec2 p) {
      // Layout y grows downwards and the model's y upwards, hence the minus sign.
      return glm::vec3(t.model * glm::vec4((p.x - anchor.x) * scale, -(p.y - anchor.y) * scale, 0.0f, 1.0f));
    };
    int maxPage = 0;
    for (const PlacedGlyph& g : block.glyphs) maxPage = std::max(maxPage, g.page);
    // A page number without glyphs yields no vertices, and drawOverlayTriangles returns at once.
    for (int page = 0; page <= maxPage; ++page) {
      std::vector<OverlayVertex> verts;
      for (const PlacedGlyph& g : block.glyphs) {
        if (g.page != page) continue;
        const OverlayVertex a{place(g.topLeft), g.uv0, t.colour};
        const OverlayVertex b{place({g.bottomRight.x, g.topLeft.y}), {g.uv1.x, g.uv0.y}, t.colour};
        const OverlayVertex c{place(g.bottomRight), g.uv1, t.colour};
        const OverlayVertex d{place({g.topLeft.x, g.bottomRight.y}), {g.uv0.x, g.uv1.y}, t.colour};
        verts.insert(verts.end(), {a, b, c, a, c, d});
      }
      drawOverlayTriangles(view, verts, font->page(kWorldTextPixels, page), nullptr, fog);
    }
  }
}

void Renderer::drawGui(const GuiBatch& batch) {
  // Comes before the empty test, so it also runs in frames without any GUI.
  presentWorld();
  if (batch.empty()) return;
  // Without a positive size the batch is taken to be in frame pixels, which makes toFrame 1.
  const glm::vec2 screen =
      batch.screenSize().x > 0.0f && batch.screenSize().y > 0.0f ? batch.screenSize() : glm::vec2(frame_);
  const glm::vec2 toFrame = glm::vec2(frame_) / screen;
  glViewport(0, 0, frame_.x, frame_.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GlProgram& p = *programs_->gui;
  p.use();
  glUniform2f(p.uniform("uScreen"), screen.x, screen.y);
  glUniform1i(p.uniform("uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(guiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
  glBufferData(GL_ARRAY_BUFFER, batch.vertices().size() * sizeof(GuiBatch::Vertex), batch.vertices().data(),
               GL_STREAM_DRAW);
  // With the depth test off, command order alone decides what covers what.
  for (const GuiBatch::Command& c : batch.commands()) {
    // A negative width means no clipping; a width of zero still clips, and hides everything.
    if (c.clip.width >= 0.0f) {
      glEnable(GL_SCISSOR_TEST);
      const float x0 = c.clip.x * toFrame.x, x1 = (c.clip.x + c.clip.width) * toFrame.x;
      // Clip rectangles count from the top, GL's scissor from the bottom. In a 1080-pixel frame at
      // scale 1, y 100 and height 50 become 930 to 980.
      const float y1 = frame_.y - c.clip.y * toFrame.y, y0 = frame_.y - (c.clip.y + c.clip.height) * toFrame.y;
      glScissor(static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textureOrWhite(c.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.firstVertex), static_cast<GLsizei>(c.vertexCount));
    ++stats_.drawCalls;
  }
  // The last command may have left the scissor on, which would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace sniper::render
