// A fixed text typed letter by letter into a label when the component starts, with no sound.
#pragma once

#include <string>

#include "platform/core/engine.hpp"

namespace sniper {

class Text;

class TyperEffectLevel3 : public Component {
 public:
  Ref<Text> AllText;
  std::string message;    // the text to type
  float letterPause = 0;  // seconds between letters

  void start() override;

 private:
  Sequence type();
};

}  // namespace sniper
