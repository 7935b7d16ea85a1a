// The options panel, opened from the campaign menu's settings and from the pause panel: the player's look settings
// (look_settings.hpp) with a slower and a faster button for each speed, the music and effects volumes with a quieter
// and a louder button each (the mission menu's steps of 0.071, saved as "music" and "sound"), the vertical invert,
// the bullet camera (its own BulletCamOption button), the fire mode levels start in, the window mode and the window
// size, and a reset of them all. Every change is saved at once: the aim uses it from the next frame, the window
// (which follows the saved window keys) changes in the next frame, the fire mode holds from the next level start,
// the level's background ("BG", in a level only) takes a new music volume at once, and an effects volume is heard from
// the next effect played (a level's looping effects take it at their next start). The back key (or a gamepad's B)
// closes the panel before anything under it sees the press.
//
// The component sits on an object that stays active; `panel` is the part that shows and hides.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class BulletCamOption;
class Text;

class OptionsPanel : public Component {
 public:
  // The speeds the buttons step through, slowest to fastest.
  static constexpr std::array<float, 15> kSpeedSteps = {0.25f, 0.35f, 0.5f, 0.6f, 0.7f, 0.85f, 1.0f, 1.2f,
                                                        1.4f,  1.7f,  2.0f, 2.5f, 3.0f, 4.0f,  5.0f};
  // The speeds by number, as the buttons name them.
  enum Speed : int { kLook = 0, kLookScoped = 1, kMouseLook = 2, kGamepad = 3, kSpeedCount = 4 };
  // The volumes by number, as the buttons name them.
  enum Volume : int { kMusicVolume = 0, kEffectsVolume = 1 };

  Ref<GameObject> panel;
  std::vector<Ref<Text>> speedLabels;  // by Speed: "LOOK SPEED  x1.00" and the like
  Ref<Text> musicLabel;                // "MUSIC  100%"
  Ref<Text> soundLabel;                // "EFFECTS  100%"
  Ref<Text> invertLabel;               // "INVERT LOOK: OFF" / "ON"
  Ref<Text> fireModeLabel;             // "START IN: AUTO" / "MANUAL"
  Ref<Text> windowLabel;               // "WINDOW" / "FULLSCREEN"
  Ref<Text> sizeLabel;                 // "SIZE: 1280 x 720"
  Ref<BulletCamOption> bulletCam;      // refreshed after a reset

  void update() override;

  void Open();
  void Close();
  void Faster(int speed);
  void Slower(int speed);
  void Louder(int volume);
  void Quieter(int volume);
  void ToggleInvert();
  void ToggleFireMode();
  void ToggleWindowMode();
  // The next of the fixed window sizes (saved::kWindowSizes), round to the first.
  void NextWindowSize();
  void ResetAll();

  // The next step above (or below) `current`; the end of the list stays where it is.
  static float stepSpeed(float current, bool faster);
  // "MUSIC  93%": the volume in whole percent.
  static std::string volumeText(const char* name, float volume);

 private:
  void refresh();
  void setVolume(int volume, float value);
};

}  // namespace sniper
