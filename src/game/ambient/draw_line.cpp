/*
 * Follows the main pointer button through press, drag and release, keeping the line in progress in
 * `line`. A press creates the line with both ends at the pointer, and later frames move only point
 * 1. Release empties `line`, so the next press makes a new object.
 */
#include "game/ambient/draw_line.hpp"

#include <string>

#include "platform/input/input.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/line_renderer.hpp"

namespace sniper {
namespace {

constexpr float kWidth = 50.15f;

}  // namespace

void DrawLine::update() {
  const Input* input = world().system<Input>();
  if (!input) return;
  if (input->getMouseButtonDown(0)) {
    Vec3 point;
    // Leaving before `line` is set means the drag and release of this press are ignored too.
    if (!pointerPoint(point)) return;
    if (!line) {
      GameObject& o = world().createObject("Line" + std::to_string(currLines));
      auto& renderer = o.addComponent<LineRenderer>();
      renderer.setSharedMaterial(material);
      renderer.setPositionCount(2);
      renderer.startWidth = kWidth;
      renderer.endWidth = kWidth;
      renderer.useWorldSpace = true;
      line = &renderer;
    }
    mousePos = point;
    line->setPosition(0, mousePos);
    line->setPosition(1, mousePos);
  } else if (input->getMouseButtonUp(0) && line) {
    // `mousePos` is written only on success, so without a camera the line keeps its last end and
    // is still finished.
    if (pointerPoint(mousePos)) line->setPosition(1, mousePos);
    line = nullptr;
    // Counted on release, so the next press names its object with the following number.
    ++currLines;
  } else if (input->getMouseButton(0) && line) {
    if (pointerPoint(mousePos)) line->setPosition(1, mousePos);
  }
}

bool DrawLine::pointerPoint(Vec3& out) const {
  const Camera* camera = Camera::main(world());
  const Input* input = world().system<Input>();
  if (!camera || !input) return false;
  const Vec2 pointer = input->mousePosition();
  out = camera->screenToWorldPoint(Vec3(pointer, 0));
  out.z = 0;
  return true;
}

SNIPER_BIND(DrawLine) {
  bind<DrawLine>("DrawLine")
      .field("line", &DrawLine::line)
      .field("mousePos", &DrawLine::mousePos)
      .field("material", &DrawLine::material)
      .field("currLines", &DrawLine::currLines);
}

}  // namespace sniper
