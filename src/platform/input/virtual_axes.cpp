// The named buttons and axes; see virtual_axes.hpp for the table.
#include "platform/input/virtual_axes.hpp"

#include "platform/core/math.hpp"
#include "platform/input/key_names.hpp"

namespace sniper::input {

namespace {

// Fills the fixed table of axes and computes one smoothing step for those driven by keys. The
// helpers build entries from key names, which become ids once, at construction; a null or unknown
// name leaves kNoKey in its slot. VirtualAxes keeps no current values: the caller holds them and
// passes one to glide() for each step.
AxisDefinition keysAxis(std::string name, const char* neg, const char* altNeg, const char* pos, const char* altPos) {
  AxisDefinition a;
  a.name = std::move(name);
  a.negative = neg ? keyFromName(neg) : kNoKey;
  a.altNegative = altNeg ? keyFromName(altNeg) : kNoKey;
  a.positive = pos ? keyFromName(pos) : kNoKey;
  a.altPositive = altPos ? keyFromName(altPos) : kNoKey;
  return a;
}

// Buttons read as axes jump straight to 0 or 1.
AxisDefinition button(std::string name, const char* pos, const char* altPos) {
  AxisDefinition a = keysAxis(std::move(name), nullptr, nullptr, pos, altPos);
  // At 1000 per second, a step of a millisecond or longer covers the whole way from 0 to 1.
  a.sensitivity = 1000;
  a.gravity = 1000;
  a.snap = false;
  return a;
}

AxisDefinition movement(std::string name, AxisSource source) {
  AxisDefinition a;
  a.name = std::move(name);
  a.source = source;
  a.sensitivity = 0.1f;
  // With no dead zone even a one-pixel move, worth 0.1, counts.
  a.dead = 0;
  return a;
}

}  // namespace

VirtualAxes::VirtualAxes() {
  axes_.push_back(keysAxis("Horizontal", "left", "a", "right", "d"));
  axes_.push_back(keysAxis("Vertical", "down", "s", "up", "w"));
  axes_.push_back(button("Fire1", "left ctrl", "mouse 0"));
  axes_.push_back(button("Fire2", "left alt", "mouse 1"));
  axes_.push_back(button("Fire3", "left shift", "mouse 2"));
  axes_.push_back(button("Jump", "space", nullptr));
  axes_.push_back(button("Submit", "return", "enter"));
  axes_.push_back(button("Cancel", "escape", nullptr));
  axes_.push_back(movement("Mouse X", AxisSource::PointerX));
  axes_.push_back(movement("Mouse Y", AxisSource::PointerY));
  axes_.push_back(movement("Mouse ScrollWheel", AxisSource::ScrollWheel));
}

int VirtualAxes::find(std::string_view name) const {
  for (size_t i = 0; i < axes_.size(); ++i) {
    if (axes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float VirtualAxes::glide(const AxisDefinition& a, float value, float target, float dt) {
  if (target == 0) return moveTowards(value, 0, a.gravity * dt);
  // Drops what is left of the old direction first: from -0.5 towards 1 with sensitivity 3 and dt
  // 0.1 the result is 0.3, not -0.2.
  if (a.snap && value * target < 0) value = 0;
  return moveTowards(value, target, a.sensitivity * dt);
}

}  // namespace sniper::input
