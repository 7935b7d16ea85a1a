/*
 * Maps the player's health to the fill and colour of an image on each update.
 */
#include "game/hud/health_bar.hpp"

#include <algorithm>

#include "game/hud/user_interface.hpp"
#include "platform/gui/image.hpp"

namespace sniper {

namespace {
constexpr float kFullHealth = 100.0f;
}

void HealthBar::update() {
  Image* image = fill.get();
  if (!image) return;
  const int health = UserInterface::healthOfPlayer;
  // Health 45 fills 0.45 of the bar; -20 gives an empty bar and 130 a full one, because of the
  // clamp.
  image->setFillAmount(std::clamp(static_cast<float>(health) / kFullHealth, 0.0f, 1.0f));
  image->color = health <= lowHealth ? lowColor : healthyColor;
}

SNIPER_BIND(HealthBar) {
  bind<HealthBar>("HealthBar")
      .field("fill", &HealthBar::fill)
      .field("healthyColor", &HealthBar::healthyColor)
      .field("lowColor", &HealthBar::lowColor)
      .field("lowHealth", &HealthBar::lowHealth);
}

}  // namespace sniper
