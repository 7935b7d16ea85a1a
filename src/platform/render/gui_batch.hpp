// The 2D GUI batch: everything drawn over the world in one frame (images, filled rectangles, text), collected as
// triangles on the CPU and handed to Renderer::drawGui. Building a batch needs no GL context, so headless runs can
// do the GUI passes exactly like a windowed run.
//
// GUI coordinates are pixels with the origin at the TOP LEFT of the screen, y down. Positive rotations turn
// clockwise on screen. UV rectangles are in texture coordinates with (0,0) at the bottom left of the picture.
#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/font.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/world_types.hpp"

namespace sniper::render {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

// How much of an image is shown (loading bars, volume bars, dial faces).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal uses Left/Right, Vertical uses Bottom/Top, Radial360 any of the four.
enum class FillOrigin { Bottom, Right, Top, Left };

struct ImageStyle {
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 colour{1.0f};        // tint, multiplies the texture
  float rotationDegrees = 0.0f;  // about `pivot`, clockwise
  glm::vec2 pivot{0.0f};         // GUI pixels
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;  // 0..1
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;  // Radial360
};

struct TextStyle {
  int pixelSize = 16;  // em size in pixels
  TextAlign align = TextAlign::UpperLeft;
  glm::vec4 colour{1.0f};
  bool wrap = false;  // wrap at the rectangle's width
  bool clip = false;  // cut what falls outside the rectangle
  float rotationDegrees = 0.0f;
  glm::vec2 pivot{0.0f};
};

class GuiBatch {
 public:
  struct Vertex {
    glm::vec2 position;  // GUI pixels
    glm::vec2 uv;
    glm::vec4 colour;
  };
  struct Command {
    std::shared_ptr<Texture> texture;  // null: plain colour
    Rect clip;                         // GUI pixels; width < 0 means no clipping
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
  };

  // Starts a new frame's batch for a screen of the given size in pixels; drops everything recorded before.
  void begin(glm::vec2 screenSizePixels);
  glm::vec2 screenSize() const { return screen_; }

  // A transform applied to everything drawn after it (GUI pixels -> GUI pixels), like rotating the GUI about a
  // pivot for a dial; identity after begin().
  void setTransform(const glm::mat3& transform) { transform_ = transform; }
  const glm::mat3& transform() const { return transform_; }
  static glm::mat3 rotationAbout(float degrees, glm::vec2 pivot);

  // Clipping rectangles (screen GUI pixels, not transformed); nested ones intersect.
  void pushClip(Rect rect);
  void popClip();

  void drawImage(const std::shared_ptr<Texture>& texture, Rect rect, const ImageStyle& style = {});
  void fillRect(Rect rect, glm::vec4 colour, float rotationDegrees = 0.0f, glm::vec2 pivot = {});
  // Skipped when font is null (no font installed) or the text is empty.
  void drawText(Font* font, std::string_view utf8, Rect rect, const TextStyle& style = {});

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Command>& commands() const { return commands_; }
  bool empty() const { return vertices_.empty(); }

 private:
  // A text laid out in one of the last frames this batch recorded. Most GUI text stays the same from one frame to
  // the next, and laying it out again each frame (decoding, line breaking, kerning) was most of the cost of
  // drawing it.
  struct LaidOutText {
    const Font* font;
    std::string text;
    int pixelSize;
    float wrapWidth;
    HorizontalAlign align;
    float alignWidth;
    TextBlock block;
    std::uint64_t lastUsed;
  };
  const TextBlock& laidOut(Font& font, std::string_view utf8, int pixelSize, float wrapWidth, HorizontalAlign align,
                           float alignWidth);

  glm::mat3 itemTransform(float rotationDegrees, glm::vec2 pivot) const;
  void emit(const std::shared_ptr<Texture>& texture, const Vertex* vertices, std::size_t count, const glm::mat3& m);

  glm::vec2 screen_{0.0f};
  glm::mat3 transform_{1.0f};
  std::vector<Rect> clips_;
  std::vector<Vertex> vertices_;
  std::vector<Command> commands_;
  std::unordered_multimap<std::size_t, LaidOutText> texts_;  // by the hash of the text
  std::uint64_t frame_ = 0;                                  // batches begun
};

// Size of a text in pixels as drawText would lay it out (wrapWidth > 0 wraps); (0,0) without a font.
glm::vec2 measureText(Font* font, std::string_view utf8, int pixelSize, float wrapWidth = 0.0f);

}  // namespace sniper::render
