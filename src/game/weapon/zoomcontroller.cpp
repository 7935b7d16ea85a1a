/*
 * Turns finger movement inside a screen rectangle into 3-degree steps of a dial, passing each step
 * to a rifle and drawing the face at that angle. start() must run before update(), since it sizes
 * the rectangle and looks up the rifle. update() writes rotAngle and xx, which onGUI() reads. With
 * a null rifle the dial still turns but zooms nothing.
 */
#include "game/weapon/zoomcontroller.hpp"

#include <array>

#include "game/hud/user_interface.hpp"
#include "game/missions/gameplay_switch.hpp"
#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/gui/gui.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {
constexpr std::array<const char*, 6> kRifleObjects = {"AssaultRifle08", "AssaultRifle01", "AssaultRifle06",
                                                      "AssaultRifle09", "AssaultRifle10", "AssaultRifle04"};
}

void zoomcontroller::onEnable() {
  if (Gun* g = zoom.get()) g->setEnabled(false);
}

void zoomcontroller::start() {
  const int n = GunHanddle::gunnumber;
  // An index outside the table leaves zoom as it was; a valid index whose object is not found
  // clears it.
  if (n >= 0 && n < static_cast<int>(kRifleObjects.size())) {
    GameObject* rifle = world().find(kRifleObjects[static_cast<size_t>(n)]);
    zoom = rifle ? rifle->getComponent<Gun>() : nullptr;
  }
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  AreaTouch = Rect{0.7f * w, 0.1f * h, 0.2f * w, 0.15f * w};
  if (Gun* g = zoom.get()) g->setEnabled(false);
}

void zoomcontroller::update() {
  Input* in = Input::current();
  if (!in) return;
  const float h = static_cast<float>(Screen::height());
  for (const Touch& t : in->touches()) {
    if (t.phase != TouchPhase::Moved) continue;
    const float y = h - t.position.y;
    if (!(AreaTouch.x <= t.position.x && t.position.x <= AreaTouch.xMax() && AreaTouch.y <= y &&
          y <= AreaTouch.yMax())) {
      continue;
    }
    const Vec2 d = t.deltaPosition;
    // Touch deltas have y up, so a negative d.y is a downward slide. The guard tests the angle
    // before the step: 18 still goes to 21, and 21 goes no further.
    if (d.x > 0 && d.y < 0 && rotAngle <= 20) {
      rotAngle += 3;
      // Both directions agree on the face for an angle: up to 6 shows x2, 9 to 15 shows x3, 18 and
      // 21 show x4.
      xx = rotAngle <= 7 ? x2 : rotAngle <= 15 ? x3 : x4;
      if (Gun* g = zoom.get()) g->ZoomDelta(1);
    } else if (d.x < 0 && d.y > 0 && rotAngle >= 3) {
      rotAngle -= 3;
      xx = rotAngle >= 17 ? x4 : rotAngle >= 8 ? x3 : x2;
      if (Gun* g = zoom.get()) g->ZoomDelta(-1);
    }
  }
}

void zoomcontroller::onGUI() {
  if (world().find("Camera") || UserInterface::pauseBool || UserInterface::levelFailBool ||
      UserInterface::levelCompBool || !Gun::Zooming) {
    return;
  }
  const int w = Screen::width(), h = Screen::height();
  // The pivot is the screen centre, not the picture's own, so the face also travels along an arc
  // as it turns.
  pivotPoint = Vec2(static_cast<float>(w / 2), static_cast<float>(h / 2));
  const auto saved = Gui::matrix();
  Gui::rotateAroundPivot(static_cast<float>(rotAngle), pivotPoint);
  if (xx) Gui::drawTexture(Rect{0.44f * w, 0.05f * h, 0.4f * w, 0.4f * w}, xx);
  Gui::setMatrix(saved);
}

void zoomcontroller::checkSetup(SetupReport& report) const {
  if (gameObject().activeSelf() && !holdsMissionStartManager(report)) {
    report.problem(*this, "the zoom dial is on in a scene without a mission start manager to enable the rifles again");
  }
}

SNIPER_BIND(zoomcontroller) {
  bind<zoomcontroller>("zoomcontroller")
      .field("zoom", &zoomcontroller::zoom)
      .field("xx", &zoomcontroller::xx)
      .field("x2", &zoomcontroller::x2)
      .field("x3", &zoomcontroller::x3)
      .field("x4", &zoomcontroller::x4)
      .field("rotAngle", &zoomcontroller::rotAngle);
}

}  // namespace sniper
