// Menus and panels driven by a gamepad's d-pad: a focus ring over the buttons a tap could reach now. The d-pad moves
// it to the nearest such button in its direction, A presses the button under it (the same handlers as a tap), and
// the back key (B) is left to the screens, which already step back on it. What a tap could reach is the topmost
// thing on screen: a panel that dims everything under it keeps the ring on its own buttons, so the ring belongs to
// whichever canvas or panel is on top, without any menu naming its buttons.
//
// The ring shows from the first d-pad or A press and goes on a touch or click. When the button under it can no
// longer be reached (a panel opened over it or closed with it), it moves to the first button in reading order of
// what is on top now. A component that plays with the gamepad (a level being played uses the d-pad and A itself)
// holds the ring off by calling hold() in every frame it does.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"

namespace sniper::render {
class GuiBatch;
}

namespace sniper {

class Button;
class Input;

class UiFocusRing {
 public:
  // Keeps the ring off for the next layout pass.
  void hold() { holdAsked_ = true; }
  // The button under the ring; null while the ring does not show.
  Button* focused() const;

  // In the layout pass, after the touches: moves and presses.
  void takeInput(World& world, const Input* input);
  // Over everything else in the paint pass.
  void paint(render::GuiBatch& batch) const;
  void clear();

 private:
  struct Candidate {
    Button* button = nullptr;
    Rect bounds;  // GUI pixels
  };
  void collect(World& world);
  const Candidate* find(const Button* button) const;
  const Candidate* firstInReadingOrder() const;
  const Candidate* nearestToward(const Candidate& from, Vec2 direction) const;

  Ref<Button> focus_;
  Rect focusBounds_{0, 0, 0, 0};
  bool holdAsked_ = false;
  std::vector<Candidate> candidates_;  // kept for its memory
};

}  // namespace sniper
