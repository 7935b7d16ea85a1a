// The campaign's loading screen: full, it loads the scene of the saved campaign level number. A number that names no
// level (21 once the campaign is finished, or a hand-edited one) has nothing to load: the screen does not fill
// towards a load that never comes but hands back at once through `nothingToLoad` (the menu binds the way back to
// its campaign-complete panel or level select), and shows no full-screen ad before it. Nothing is written to the
// store on the way.
//
// Content:
//   {"type": "LoadingNew", "loadingbar": {"ref": "Menu/Loading/Bar/Fill"}, "speed": 60,
//    "nothingToLoad": [{"target": {"ref": "Menu Manager"}, "component": "Menu_Manager", "op": "NothingToLoad"}]}
#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/op_binding.hpp"

namespace sniper {

struct CampaignLevel;

class LoadingNew : public Component {
 public:
  Ref<GameObject> loadingbar;
  float currentamount = 0;
  float speed = 0;
  std::vector<OpBinding> nothingToLoad;

  void start() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

  // Whether the screen asks for a full-screen ad before loading `level` (null: a number that names no level): only
  // before a level that is there to be played.
  static bool adsBefore(const CampaignLevel* level);

 private:
  bool handedBack_ = false;
};

}  // namespace sniper
