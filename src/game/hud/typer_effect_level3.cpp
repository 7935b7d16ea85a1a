/*
 * Appends the message to the label one character per step of a sequence, so text already in the
 * label stays in front.
 */
#include "game/hud/typer_effect_level3.hpp"

#include "platform/gui/text.hpp"

namespace sniper {

void TyperEffectLevel3::start() { startSequence(type()); }

Sequence TyperEffectLevel3::type() {
  // Works on a copy, so changing message between letters cannot disturb the loop.
  const std::string letters = message;
  for (char letter : letters) {
    if (Text* t = AllText.get()) t->text += letter;
    co_await waitSeconds(letterPause);
  }
}

SNIPER_BIND(TyperEffectLevel3) {
  bind<TyperEffectLevel3>("TyperEffectLevel3")
      .field("AllText", &TyperEffectLevel3::AllText)
      .field("message", &TyperEffectLevel3::message)
      .field("letterPause", &TyperEffectLevel3::letterPause);
}

}  // namespace sniper
