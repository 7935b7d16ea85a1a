// The loading screen's progress in words: "{}" in the format becomes the loading bar's percentage.
#pragma once

#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class LoadingNew;
class Text;

class LoadingProgress : public Component {
 public:
  Ref<LoadingNew> loader;
  Ref<Text> label;  // null: the Text on this object
  std::string format = "LOADING {}%";

  void start() override;
  void lateUpdate() override;
};

}  // namespace sniper
