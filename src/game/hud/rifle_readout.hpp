// The rifle read-out of the level HUD: the live rifle's name, the rounds left in its magazine ("24 / 30") and the
// scope's zoom step ("ZOOM 2/4" while the raised rifle zooms, "ZOOM OFF" otherwise). It follows the rifle holder
// every frame, so a shot, a reload, a switch or a zoom step shows in the frame it happens.
//
// Content (on the HUD; `names` by rifle number, a rifle without one shows its object's name):
//   {"type": "RifleReadout", "holder": {"ref": "Player"}, "nameLabel": ..., "roundsLabel": ..., "zoomLabel": ...,
//    "names": ["M4 CARBINE", ...]}
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class Gun;
class GunHanddle;
class Text;

class RifleReadout : public Component {
 public:
  Ref<GunHanddle> holder;  // null: the rifle holder that started last
  Ref<Text> nameLabel;
  Ref<Text> roundsLabel;
  Ref<Text> zoomLabel;
  std::vector<std::string> names;

  void update() override;

  // "ZOOM 2/4" for zoom step `index` (from 0) of `steps` with the scope up, "ZOOM OFF" with it down.
  static std::string zoomText(bool scoped, int index, int steps);

 private:
  static void show(Text* label, std::string text);
};

}  // namespace sniper
