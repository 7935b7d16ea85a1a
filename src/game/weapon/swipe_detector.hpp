// Names the direction of a fast swipe of the primary pointer ("Swipe Left", "Swipe Right", "Swipe Top",
// "Swipe Bottom"), shows it in the middle of the screen and in a text widget.
#pragma once

#include <array>
#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class SwipeDetector : public Component {
 public:
  static constexpr int mMessageWidth = 200;
  static constexpr int mMessageHeight = 64;
  static constexpr float mAngleRange = 30;     // degrees
  static constexpr float mMinSwipeDist = 50;   // pixels
  static constexpr float mMinVelocity = 1700;  // pixels per second
  Vec2 mXAxis{1, 0};
  Vec2 mYAxis{0, 1};
  Ref<Text> abc;
  std::array<std::string, 5> mMessage = {"", "Swipe Left", "Swipe Right", "Swipe Top", "Swipe Bottom"};
  int mMessageIndex = 0;
  Vec2 mStartPosition{0};
  float mSwipeStartTime = 0;

  void update() override;
  void onGUI() override;

  void OnSwipeLeft() { mMessageIndex = 1; }
  void OnSwipeRight() { mMessageIndex = 2; }
  void OnSwipeTop() { mMessageIndex = 3; }
  void OnSwipeBottom() { mMessageIndex = 4; }

  // The message index for a swipe of `delta` pixels (y up) over `seconds`, or -1 when it is too short or slow.
  int classify(Vec2 delta, float seconds) const;
};

}  // namespace sniper
