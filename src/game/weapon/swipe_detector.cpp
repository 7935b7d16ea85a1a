/*
 * Turns a press and release of mouse button 0 into a message index and shows the matching text.
 * The press stores its position and time, and the release passes the offset and elapsed time to
 * classify. The index then stays until another accepted swipe or one of the bound operations
 * replaces it, and onGUI reads it on each pass.
 */
#include "game/weapon/swipe_detector.hpp"

#include <cmath>

#include "platform/gui/gui.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"

namespace sniper {

int SwipeDetector::classify(Vec2 d, float t) const {
  const float dist = glm::length(d);
  // The comparisons are negated so that a NaN distance is rejected too. Past this line dist is
  // above 50, so the division below cannot be by zero. 60 pixels in 0.03 s (2000 per second) pass,
  // in 0.05 s (1200) they fail.
  if (!(t > 0 ? dist / t > mMinVelocity : dist > 0) || !(dist > mMinSwipeDist)) return -1;
  d /= dist;
  const float a = std::acos(std::clamp(glm::dot(d, mXAxis), -1.0f, 1.0f)) * kRad2Deg;
  if (a < mAngleRange) return 2;
  if (180 - a < mAngleRange) return 1;
  const float b = std::acos(std::clamp(glm::dot(d, mYAxis), -1.0f, 1.0f)) * kRad2Deg;
  if (b < mAngleRange) return 3;
  if (180 - b < mAngleRange) return 4;
  // The four 30-degree cones leave gaps between them: a swipe at 45 degrees lands here.
  return 0;
}

void SwipeDetector::update() {
  Input* in = Input::current();
  if (!in) return;
  const float now = static_cast<float>(world().time().time);
  if (in->getMouseButtonDown(0)) {
    mStartPosition = in->mousePosition();
    mSwipeStartTime = now;
  }
  if (in->getMouseButtonUp(0)) {
    const int index = classify(in->mousePosition() - mStartPosition, now - mSwipeStartTime);
    if (index >= 0) mMessageIndex = index;
  }
}

void SwipeDetector::onGUI() {
  const int w = Screen::width(), h = Screen::height();
  const std::string& message = mMessage[static_cast<size_t>(mMessageIndex)];
  Gui::label(Rect{static_cast<float>((w - mMessageWidth) / 2), static_cast<float>((h - mMessageHeight) / 2),
                  static_cast<float>(mMessageWidth), static_cast<float>(mMessageHeight)},
             message);
  if (Text* t = abc.get()) t->text = message;
}

SNIPER_BIND(SwipeDetector) {
  bind<SwipeDetector>("SwipeDetector")
      .field("abc", &SwipeDetector::abc)
      .field("mMessageIndex", &SwipeDetector::mMessageIndex)
      .op("OnSwipeLeft", &SwipeDetector::OnSwipeLeft)
      .op("OnSwipeRight", &SwipeDetector::OnSwipeRight)
      .op("OnSwipeTop", &SwipeDetector::OnSwipeTop)
      .op("OnSwipeBottom", &SwipeDetector::OnSwipeBottom);
}

}  // namespace sniper
