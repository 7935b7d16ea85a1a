// Immediate-mode drawing into the GUI service's paint batch.
#include "platform/gui/gui.hpp"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <optional>

#include "platform/gui/gui_system.hpp"
#include "platform/render/font.hpp"
#include "platform/render/gui_batch.hpp"

namespace sniper {
namespace {

// The system to draw with now; null when there is none or the call is outside the GUI passes.
GuiSystem* active() {
  GuiSystem* s = GuiSystem::current();
  if (!s) return nullptr;
  // Calls that need an open pass go through here; the tint and matrix accessors use
  // GuiSystem::current() directly and work at any time.
  if (!s->inPass()) {
    s->reportDrawOutsidePass();
    return nullptr;
  }
  return s;
}

// The batch to record into with the current matrix set; null outside the paint pass.
render::GuiBatch* paintTarget() {
  GuiSystem* s = active();
  render::GuiBatch* b = s ? s->paintBatch() : nullptr;
  // The matrix is handed over before each draw, so a setMatrix between two draws affects only the
  // second.
  if (b) b->setTransform(s->matrix());
  return b;
}

glm::vec4 tinted(Color c) {
  // Channels multiply: alpha 0.5 under a tint of alpha 0.8 draws at 0.4. Passing Color{}, which is
  // white, yields the tint itself.
  const GuiSystem* s = GuiSystem::current();
  const Color t = s ? s->color() : Color{};
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

render::Rect toRender(Rect r) { return {r.x, r.y, r.width, r.height}; }

// A GUI pixel point in the space rectangles are given in (the matrix undone).
std::optional<Vec2> untransformed(const GuiSystem& s, Vec2 p) {
  const glm::mat3& m = s.matrix();
  if (m == glm::mat3(1.0f)) return p;
  // A matrix that flattens the plane, such as a scale of 0, has no inverse. The empty result makes
  // inside() false, so nothing drawn that way can be touched. The negated test rejects NaN as
  // well.
  if (!(std::abs(glm::determinant(m)) > 1e-12f)) return std::nullopt;
  // Under a scale of 2 about the origin, a touch at (200, 100) is tested as (100, 50).
  const glm::vec3 q = glm::inverse(m) * glm::vec3(p, 1.0f);
  return Vec2(q.x, q.y);
}

bool inside(const GuiSystem& s, Rect r, Vec2 p) {
  const auto q = untransformed(s, p);
  return q && r.contains(*q);
}

// A finger that landed on the rectangle holds it there.
bool held(const GuiSystem& s, Rect r) {
  for (const auto& t : s.immediateTouches()) {
    // Both ends are tested against the current rectangle, so a finger that slides off shows the
    // button released, and sliding back shows it pressed again.
    if (t.landed && !t.gone && inside(s, r, t.start) && inside(s, r, t.position)) return true;
  }
  return false;
}

bool clicked(const GuiSystem& s, Rect r) {
  for (const auto& t : s.immediateTouches()) {
    // lifted is set for an ended touch but not for a cancelled one, so a cancelled touch never
    // clicks.
    if (t.landed && t.lifted && inside(s, r, t.start) && inside(s, r, t.position)) return true;
  }
  return false;
}

void drawBackground(render::GuiBatch& b, Rect r, const GuiStyle& style, bool pressed) {
  const TextureRef& tex = pressed && style.pressedBackground ? style.pressedBackground : style.background;
  if (tex) {
    render::ImageStyle img;
    // backgroundColor also tints a texture, so a style left at its default alpha of 0 draws its
    // background texture fully transparent.
    img.colour = tinted(style.backgroundColor);
    b.drawImage(tex, toRender(r), img);
  } else if (style.backgroundColor.a > 0.0f) {
    b.fillRect(toRender(r), tinted(style.backgroundColor));
  }
}

void drawText(render::GuiBatch& b, Rect r, std::string_view text, const GuiStyle& style) {
  if (text.empty()) return;
  auto font = render::Font::defaultFont(style.bold);
  if (!font) return;
  render::TextStyle ts;
  ts.pixelSize = std::clamp(style.fontSize, 1, 512);
  ts.align = toTextAlign(style.alignment);
  ts.colour = tinted(style.textColor);
  ts.wrap = style.wordWrap;
  ts.clip = style.clip;
  b.drawText(font.get(), text, toRender(r), ts);
}

}  // namespace

Rect fitAspect(Rect area, float aspect) {
  // Besides keeping zero out of the divisions below, this returns the area unchanged for NaN.
  if (!(aspect > 0.0f) || !(area.width > 0.0f) || !(area.height > 0.0f)) return area;
  // Too wide an area is narrowed: 200x100 at aspect 1 becomes 100x100, moved right by 50.
  // Otherwise the height shrinks in the same way.
  if (area.width / area.height > aspect) {
    const float w = area.height * aspect;
    area.x += (area.width - w) * 0.5f;
    area.width = w;
  } else {
    const float h = area.width / aspect;
    area.y += (area.height - h) * 0.5f;
    area.height = h;
  }
  return area;
}

void Gui::drawTexture(Rect position, const TextureRef& texture, ScaleMode mode) {
  render::GuiBatch* b = paintTarget();
  if (!b || !texture || texture->width() <= 0 || texture->height() <= 0) return;
  render::ImageStyle style;
  style.colour = tinted(Color{});
  Rect r = position;
  const float texAspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
  if (mode == ScaleMode::ScaleToFit) {
    r = fitAspect(r, texAspect);
  } else if (mode == ScaleMode::ScaleAndCrop) {
    // Cropping is fitting the other way round: the rectangle's shape, fitted into the texture.
    const float rectAspect = r.height != 0.0f ? r.width / r.height : texAspect;
    // The unit square stands for the whole texture, so the wanted shape is divided by the
    // texture's aspect. A square rectangle on a 2:1 texture gives 0.5, which selects the middle
    // half, x from 0.25 to 0.75. A rectangle of zero height gives 1 and keeps the whole texture.
    style.uv = toRender(fitAspect(Rect{0, 0, 1, 1}, rectAspect / texAspect));
  }
  b->drawImage(texture, toRender(r), style);
}

void Gui::drawTextureWithTexCoords(Rect position, const TextureRef& texture, Rect texCoords) {
  render::GuiBatch* b = paintTarget();
  if (!b || !texture) return;
  render::ImageStyle style;
  style.colour = tinted(Color{});
  style.uv = toRender(texCoords);
  b->drawImage(texture, toRender(position), style);
}

void Gui::drawRect(Rect position, Color color) {
  if (render::GuiBatch* b = paintTarget()) b->fillRect(toRender(position), tinted(color));
}

void Gui::label(Rect position, std::string_view text) { label(position, text, GuiStyle::label()); }

void Gui::label(Rect position, std::string_view text, const GuiStyle& style) {
  if (render::GuiBatch* b = paintTarget()) {
    drawBackground(*b, position, style, false);
    drawText(*b, position, text, style);
  }
}

void Gui::box(Rect position, std::string_view text) { box(position, text, GuiStyle::box()); }

void Gui::box(Rect position, std::string_view text, const GuiStyle& style) { label(position, text, style); }

bool Gui::button(Rect position, std::string_view text) { return button(position, text, GuiStyle::button()); }

bool Gui::button(Rect position, std::string_view text, const GuiStyle& style) {
  GuiSystem* s = active();
  if (!s) return false;
  // The click is answered in the layout pass alone, after guiBegin has refreshed the touches.
  // Since onGUI runs twice a frame, answering in both passes would run the caller's action twice.
  if (s->pass() == GuiPass::Layout) return clicked(*s, position);
  if (render::GuiBatch* b = paintTarget()) {
    // The pressed look follows held() under the current matrix, so the matrix must be the same in
    // both passes for the look and the click to agree.
    drawBackground(*b, position, style, held(*s, position));
    drawText(*b, position, text, style);
  }
  return false;
}

Vec2 Gui::textSize(std::string_view text, const GuiStyle& style, float wrapWidth) {
  auto font = render::Font::defaultFont(style.bold);
  // The font choice and size clamp must match drawText(), or the measured size would differ from
  // the drawn one. The current matrix is not applied to the result.
  return render::measureText(font.get(), text, std::clamp(style.fontSize, 1, 512), wrapWidth);
}

Color Gui::color() {
  const GuiSystem* s = GuiSystem::current();
  return s ? s->color() : Color{};
}

void Gui::setColor(Color tint) {
  // guiBegin and guiEnd both reset the tint to white, so one set outside a pass is lost before
  // anything is drawn with it.
  if (GuiSystem* s = GuiSystem::current()) s->setColor(tint);
}

glm::mat3 Gui::matrix() {
  const GuiSystem* s = GuiSystem::current();
  return s ? s->matrix() : glm::mat3(1.0f);
}

void Gui::setMatrix(const glm::mat3& m) {
  if (GuiSystem* s = GuiSystem::current()) s->setMatrix(m);
}

void Gui::resetMatrix() { setMatrix(glm::mat3(1.0f)); }

void Gui::rotateAroundPivot(float degrees, Vec2 pivot) {
  // The rotation is multiplied on the left, so it acts after the existing matrix and the pivot
  // stays in screen GUI pixels, whatever was set before. Swapping the factors would move the pivot
  // by the earlier transform.
  setMatrix(render::GuiBatch::rotationAbout(degrees, pivot) * matrix());
}

void Gui::scaleAroundPivot(Vec2 scale, Vec2 pivot) {
  glm::mat3 s(1.0f);
  s[0][0] = scale.x;
  s[1][1] = scale.y;
  // glm stores columns first, so s[2] holds the translation, chosen to leave the pivot in place.
  // With scale 2 and pivot 100 it is -100: 100 stays at 100 and 150 goes to 200.
  s[2][0] = pivot.x - scale.x * pivot.x;
  s[2][1] = pivot.y - scale.y * pivot.y;
  setMatrix(s * matrix());
}

}  // namespace sniper
