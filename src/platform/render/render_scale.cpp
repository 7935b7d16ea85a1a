// Render scale setting and the governor of the automatic mode.
#include "platform/render/render_scale.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sniper::render {
namespace {

constexpr double kWindowSeconds = 0.5;
constexpr double kLongestFrame = 0.25;
constexpr double kSlow = 1.08;  // mean frame time over budget by this much: scale down
constexpr double kFast = 0.80;  // under budget by this much: scale up
constexpr double kMaxProbeWait = 30.0;

float clampScale(float s) { return std::clamp(s, kMinRenderScale, kMaxRenderScale); }

}  // namespace

std::optional<RenderScaleSetting> RenderScaleSetting::parse(std::string_view text) {
  if (text == "auto") return RenderScaleSetting{};
  // strtof wants a terminated string; from_chars for floats is missing from the browser build's C++ library.
  if (text.empty() || text.size() > 32 || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  const std::string terminated(text);
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(terminated.c_str(), &end);
  if (errno != 0 || end != terminated.c_str() + terminated.size() || !std::isfinite(value)) return std::nullopt;
  if (value < kMinRenderScale || value > kMaxRenderScale) return std::nullopt;
  return RenderScaleSetting{false, value};
}

std::string RenderScaleSetting::toString() const {
  if (automatic) return "auto";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(scale));
  return buf;
}

void RenderScaleGovernor::reset() { *this = RenderScaleGovernor(); }

float RenderScaleGovernor::update(double frameSeconds, double targetSeconds) {
  if (!(frameSeconds > 0) || frameSeconds > kLongestFrame || !(targetSeconds > 0)) return scale_;
  windowSeconds_ += frameSeconds;
  ++windowFrames_;
  if (windowSeconds_ < kWindowSeconds) return scale_;
  const double mean = windowSeconds_ / windowFrames_;
  windowSeconds_ = 0;
  windowFrames_ = 0;
  const double ratio = mean / targetSeconds;
  if (ratio > kSlow) {
    if (probing_) {
      // The step up did not hold: back down, and wait longer before trying again.
      probeWait_ = std::min(probeWait_ * 2.0, kMaxProbeWait);
      probing_ = false;
      scale_ = clampScale(scale_ - kStep);
    } else {
      const auto wanted = static_cast<float>(scale_ * std::sqrt(1.0 / ratio));
      scale_ = clampScale(std::min(wanted, scale_ - kStep));
    }
    onBudgetSeconds_ = 0;
    return scale_;
  }
  if (probing_) {
    probing_ = false;  // the step up held
    probeWait_ = 2.0;
  }
  if (ratio < kFast) {
    const auto wanted = static_cast<float>(scale_ * std::sqrt(0.9 / ratio));
    scale_ = clampScale(std::max(wanted, scale_ + kStep));
    onBudgetSeconds_ = 0;
    return scale_;
  }
  onBudgetSeconds_ += kWindowSeconds;
  if (scale_ < kMaxRenderScale && onBudgetSeconds_ >= probeWait_) {
    scale_ = clampScale(scale_ + kStep);
    probing_ = true;
    onBudgetSeconds_ = 0;
  }
  return scale_;
}

}  // namespace sniper::render
