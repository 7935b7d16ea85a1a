// A slider that fills a hundredth per frame; past 0.95 the menu follows 4 s later.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Slider;

class LoadScene : public Component {
 public:
  Ref<Slider> slider;

  void update() override;

 private:
  Sequence Menu();
};

}  // namespace sniper
