#include "game/hud/rifle_readout.hpp"

#include <algorithm>

#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "platform/gui/text.hpp"

namespace sniper {

void RifleReadout::update() {
  GunHanddle* h = holder ? holder.get() : GunHanddle::Insatnce.get();
  Gun* gun = h ? h->CurrentGun.get() : nullptr;
  if (!gun) {
    show(nameLabel.get(), "");
    show(roundsLabel.get(), "");
    show(zoomLabel.get(), "");
    return;
  }
  const size_t index = static_cast<size_t>(std::max(0, h->GunIndex));
  show(nameLabel.get(), index < names.size() && !names[index].empty() ? names[index] : gun->gameObject().name());
  show(roundsLabel.get(), std::to_string(std::max(0, gun->Clip)) + " / " + std::to_string(gun->ClipSize));
  // The step a player reads is the zoom they see: only a raised rifle zooms, so the scope key pressed before the
  // rifles are enabled (or while the rifle is held off) leaves the read-out at ZOOM OFF.
  const bool zoomed = Gun::Zooming && gun->isActiveAndEnabled() && gun->Active;
  show(zoomLabel.get(), zoomText(zoomed, gun->IndexZoom, static_cast<int>(gun->ZoomFOVLists.size())));
}

std::string RifleReadout::zoomText(bool scoped, int index, int steps) {
  if (!scoped || steps <= 0) return "ZOOM OFF";
  const int step = std::clamp(index, 0, steps - 1) + 1;
  return "ZOOM " + std::to_string(step) + "/" + std::to_string(steps);
}

void RifleReadout::show(Text* label, std::string text) {
  // Only a change is written, so an unchanged label keeps its laid-out glyphs.
  if (label && label->text != text) label->setText(std::move(text));
}

SNIPER_BIND(RifleReadout) {
  bind<RifleReadout>("RifleReadout")
      .field("holder", &RifleReadout::holder)
      .field("nameLabel", &RifleReadout::nameLabel)
      .field("roundsLabel", &RifleReadout::roundsLabel)
      .field("zoomLabel", &RifleReadout::zoomLabel)
      .field("names", &RifleReadout::names);
}

}  // namespace sniper
