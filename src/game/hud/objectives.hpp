// The objective picture on the objective panel: of its pictures, only the one of the stored campaign level is
// shown. Levels 1..15 have one each; later levels, and a level number outside the campaign, show none.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class objectives : public Component {
 public:
  std::vector<Ref<GameObject>> Objctive;  // picture i belongs to campaign level i + 1
  static Ref<objectives> Instance;

  void start() override;
  void update() override;

  void ShowObjective();
};

}  // namespace sniper
