#include "game/hud/user_interface.hpp"

namespace sniper {

Ref<UserInterface> UserInterface::instance = nullptr;
int UserInterface::score = 0;
int UserInterface::healthOfPlayer = 100;
bool UserInterface::pauseBool = false;
bool UserInterface::levelFailBool = false;
bool UserInterface::levelCompBool = false;
bool UserInterface::CautionBool = false;
bool UserInterface::check = false;
bool UserInterface::level1complete = false;
bool UserInterface::level2complete = false;
bool UserInterface::level3complete = false;
bool UserInterface::level4complete = false;
bool UserInterface::level5complete = false;
bool UserInterface::level6complete = false;
bool UserInterface::level7complete = false;
bool UserInterface::level8complete = false;
bool UserInterface::level9complete = false;
bool UserInterface::level10complete = false;

SNIPER_BIND(UserInterface) {
  bindAbstract<UserInterface>("UserInterface")
      .staticField("instance", &UserInterface::instance)
      .staticField("score", &UserInterface::score)
      .staticField("healthOfPlayer", &UserInterface::healthOfPlayer)
      .staticField("pauseBool", &UserInterface::pauseBool)
      .staticField("levelFailBool", &UserInterface::levelFailBool)
      .staticField("levelCompBool", &UserInterface::levelCompBool)
      .staticField("CautionBool", &UserInterface::CautionBool)
      .staticField("check", &UserInterface::check)
      .staticField("level1complete", &UserInterface::level1complete)
      .staticField("level2complete", &UserInterface::level2complete)
      .staticField("level3complete", &UserInterface::level3complete)
      .staticField("level4complete", &UserInterface::level4complete)
      .staticField("level5complete", &UserInterface::level5complete)
      .staticField("level6complete", &UserInterface::level6complete)
      .staticField("level7complete", &UserInterface::level7complete)
      .staticField("level8complete", &UserInterface::level8complete)
      .staticField("level9complete", &UserInterface::level9complete)
      .staticField("level10complete", &UserInterface::level10complete);
}

}  // namespace sniper
