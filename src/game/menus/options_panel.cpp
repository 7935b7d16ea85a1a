/*
 * Turns button presses into writes to the saved settings and redraws the labels from what is
 * stored. The component keeps no copy of a setting: a change reads the present value from the
 * store, works out the next one, writes it and calls refresh. Speeds and volumes arrive as plain
 * numbers and are checked before they pick a key. update only handles the back press, and only
 * while the panel is showing.
 */
#include "game/menus/options_panel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/bulletcam/bullet_cam_option.hpp"
#include "game/bulletcam/bullet_cam_setting.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/look_settings.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/gui/text.hpp"
#include "platform/input/input.hpp"

namespace sniper {

namespace {

// Indexed by Speed, as kSpeedNames is, so both must keep the order of the enum and have one entry
// for each number below kSpeedCount.
constexpr std::string_view kSpeedKeys[] = {saved::kLookSensitivity, saved::kLookSensitivityScoped,
                                           saved::kMouseLookSensitivity, saved::kGamepadSensitivity};
constexpr const char* kSpeedNames[] = {"LOOK SPEED", "SCOPED SPEED", "MOUSE LOOK", "GAMEPAD"};

// The default case serves kGamepad, but it would also take any number out of range, so callers
// check or bound the number first.
float speedOf(const LookSettings& s, int speed) {
  switch (speed) {
    case OptionsPanel::kLook: return s.look;
    case OptionsPanel::kLookScoped: return s.lookScoped;
    case OptionsPanel::kMouseLook: return s.mouseLook;
    default: return s.gamepad;
  }
}

bool validSpeed(int speed) { return speed >= 0 && speed < OptionsPanel::kSpeedCount; }

// Any number other than kMusicVolume reads the effects volume, which is why Louder and Quieter ask
// validVolume before calling this.
float volumeOf(const KeyValueStore& prefs, int volume) {
  return volume == OptionsPanel::kMusicVolume ? saved::musicVolume(prefs) : saved::soundVolume(prefs);
}

bool validVolume(int volume) { return volume == OptionsPanel::kMusicVolume || volume == OptionsPanel::kEffectsVolume; }

// A stored size number out of range (a damaged store) reads as the first size.
int windowSizeIndex(int stored) {
  return stored >= 0 && stored < static_cast<int>(saved::kWindowSizes.size()) ? stored : 0;
}

}  // namespace

void OptionsPanel::update() {
  // While the panel is hidden the press is left untaken, so other components can still act on it.
  if (!panel || !panel->activeInHierarchy()) return;
  Input* in = Input::current();
  if (in && in->backPressed()) {
    in->takeBackPress();
    Close();
  }
}

void OptionsPanel::Open() {
  if (GameObject* p = panel.get()) p->setActive(true);
  // The labels are rebuilt at each opening because the stored values can change while the panel is
  // hidden, for example the volumes in the mission menu.
  refresh();
}

void OptionsPanel::Close() {
  if (GameObject* p = panel.get()) p->setActive(false);
}

// The current speed need not be one of the steps: 0.9 goes up to 1.0 and down to 0.85. At the ends
// the search finds nothing and the last value is returned, so 5.0 stays 5.0 and 0.25 stays 0.25.
float OptionsPanel::stepSpeed(float current, bool faster) {
  if (faster) {
    for (float s : kSpeedSteps) {
      // The margin stops a value that is off its step by rounding from landing on that same step:
      // 0.69999 goes up to 0.85, not to 0.7.
      if (s > current + 1e-4f) return s;
    }
    return kSpeedSteps.back();
  }
  // Searched from the fastest down, so the first step below the current speed is also the nearest
  // one.
  for (auto it = kSpeedSteps.rbegin(); it != kSpeedSteps.rend(); ++it) {
    if (*it < current - 1e-4f) return *it;
  }
  return kSpeedSteps.front();
}

void OptionsPanel::Faster(int speed) {
  if (!validSpeed(speed)) return;
  // Read through LookSettings, as refresh does, so the step starts from the speed the label shows.
  const float now = speedOf(LookSettings::read(world().prefs()), speed);
  world().prefs().setFloat(kSpeedKeys[speed], stepSpeed(now, true));
  refresh();
}

void OptionsPanel::Slower(int speed) {
  if (!validSpeed(speed)) return;
  const float now = speedOf(LookSettings::read(world().prefs()), speed);
  world().prefs().setFloat(kSpeedKeys[speed], stepSpeed(now, false));
  refresh();
}

void OptionsPanel::Louder(int volume) {
  // The new volume is worked out from the stored one, and setVolume does the clamping, so a step
  // that goes past 1 ends at 1.
  if (validVolume(volume)) setVolume(volume, saved::volumeStepUp(volumeOf(world().prefs(), volume)));
}

void OptionsPanel::Quieter(int volume) {
  if (validVolume(volume)) setVolume(volume, saved::volumeStepDown(volumeOf(world().prefs(), volume)));
}

// Saved as the mission menu saves it, clamped to 0..1 as its bars are. The level's background source follows the
// music volume once a shot has been fired; it follows a change made here at once.
void OptionsPanel::setVolume(int volume, float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (volume == kMusicVolume) {
    world().prefs().setFloat(saved::kMusic, value);
    // Without a level interface or a background source only the saved value changes.
    if (UserInterface* level = UserInterface::instance.get()) {
      if (AudioSource* background = level->bgmusic.get()) background->volume = value;
    }
  } else {
    world().prefs().setFloat(saved::kSound, value);
  }
  refresh();
}

std::string OptionsPanel::volumeText(const char* name, float volume) {
  // Rounded to the nearest percent: one step of 0.071 below full is 0.929, which shows as 93%. The
  // clamp keeps a stored value outside 0..1 from showing less than 0% or more than 100%.
  return std::string(name) + "  " + std::to_string(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100)) + "%";
}

void OptionsPanel::ToggleInvert() {
  const bool inverted = LookSettings::read(world().prefs()).invert;
  world().prefs().setInt(saved::kInvertLook, inverted ? 0 : 1);
  refresh();
}

void OptionsPanel::ToggleFireMode() {
  KeyValueStore& prefs = world().prefs();
  // Any stored number other than kManualFireMode counts as automatic, here and in refresh, so
  // toggling from an unknown number gives manual.
  const bool manual = prefs.getInt(saved::kFireModeDefault) == saved::kManualFireMode;
  prefs.setInt(saved::kFireModeDefault, manual ? saved::kAutoFireMode : saved::kManualFireMode);
  refresh();
}

void OptionsPanel::ToggleWindowMode() {
  KeyValueStore& prefs = world().prefs();
  // As with the fire mode, an unknown number counts as windowed and the first toggle goes to
  // fullscreen.
  const bool full = prefs.getInt(saved::kWindowMode) == saved::kFullscreen;
  prefs.setInt(saved::kWindowMode, full ? saved::kWindowed : saved::kFullscreen);
  refresh();
}

void OptionsPanel::NextWindowSize() {
  KeyValueStore& prefs = world().prefs();
  const int count = static_cast<int>(saved::kWindowSizes.size());
  // The index is made valid before one is added, so a damaged value moves on to index 1. With four
  // sizes, index 3 would give 4 % 4 = 0, the first again.
  prefs.setInt(saved::kWindowSize, (windowSizeIndex(prefs.getInt(saved::kWindowSize)) + 1) % count);
  refresh();
}

void OptionsPanel::ResetAll() {
  KeyValueStore& prefs = world().prefs();
  // It must be declared before the first write and stay alive through the last one, so keep it a
  // named local at the top.
  const KeyValueStore::Batch together(prefs);  // all of the defaults or none
  LookSettings::reset(prefs);
  setBulletCamMode(world(), BulletCamMode::Full);
  prefs.setInt(saved::kFireModeDefault, saved::kAutoFireMode);
  prefs.setInt(saved::kWindowMode, saved::kWindowed);
  prefs.setInt(saved::kWindowSize, 0);
  prefs.setFloat(saved::kMusic, 1);
  prefs.setFloat(saved::kSound, 1);
  // The bullet camera's button belongs to another component, which the refresh below does not
  // reach.
  if (BulletCamOption* option = bulletCam.get()) option->refresh();
  refresh();
}

void OptionsPanel::refresh() {
  const LookSettings s = LookSettings::read(world().prefs());
  // Both limits are needed: a panel may bind fewer labels than there are speeds, and labels beyond
  // kSpeedCount have no name or value to show.
  for (int i = 0; i < kSpeedCount && i < static_cast<int>(speedLabels.size()); ++i) {
    Text* label = speedLabels[static_cast<size_t>(i)].get();
    if (!label) continue;
    char value[16];
    // The size limit makes snprintf cut an overlong number short instead of writing past the
    // buffer.
    std::snprintf(value, sizeof value, "x%.2f", speedOf(s, i));
    label->setText(std::string(kSpeedNames[i]) + "  " + value);
  }
  if (Text* label = invertLabel.get()) label->setText(s.invert ? "INVERT LOOK: ON" : "INVERT LOOK: OFF");
  const KeyValueStore& prefs = world().prefs();
  if (Text* label = musicLabel.get()) label->setText(volumeText("MUSIC", saved::musicVolume(prefs)));
  if (Text* label = soundLabel.get()) label->setText(volumeText("EFFECTS", saved::soundVolume(prefs)));
  if (Text* label = fireModeLabel.get()) {
    label->setText(prefs.getInt(saved::kFireModeDefault) == saved::kManualFireMode ? "START IN: MANUAL"
                                                                                   : "START IN: AUTO");
  }
  if (Text* label = windowLabel.get()) {
    label->setText(prefs.getInt(saved::kWindowMode) == saved::kFullscreen ? "FULLSCREEN" : "WINDOW");
  }
  if (Text* label = sizeLabel.get()) {
    const auto& size = saved::kWindowSizes[static_cast<size_t>(windowSizeIndex(prefs.getInt(saved::kWindowSize)))];
    label->setText("SIZE: " + std::to_string(size.width) + " x " + std::to_string(size.height));
  }
}

SNIPER_BIND(OptionsPanel) {
  bind<OptionsPanel>("OptionsPanel")
      .field("panel", &OptionsPanel::panel)
      .field("speedLabels", &OptionsPanel::speedLabels)
      .field("musicLabel", &OptionsPanel::musicLabel)
      .field("soundLabel", &OptionsPanel::soundLabel)
      .field("invertLabel", &OptionsPanel::invertLabel)
      .field("fireModeLabel", &OptionsPanel::fireModeLabel)
      .field("windowLabel", &OptionsPanel::windowLabel)
      .field("sizeLabel", &OptionsPanel::sizeLabel)
      .field("bulletCam", &OptionsPanel::bulletCam)
      .op("Open", &OptionsPanel::Open)
      .op("Close", &OptionsPanel::Close)
      .op("Faster", &OptionsPanel::Faster)
      .op("Slower", &OptionsPanel::Slower)
      .op("Louder", &OptionsPanel::Louder)
      .op("Quieter", &OptionsPanel::Quieter)
      .op("ToggleInvert", &OptionsPanel::ToggleInvert)
      .op("ToggleFireMode", &OptionsPanel::ToggleFireMode)
      .op("ToggleWindowMode", &OptionsPanel::ToggleWindowMode)
      .op("NextWindowSize", &OptionsPanel::NextWindowSize)
      .op("ResetAll", &OptionsPanel::ResetAll);
}

}  // namespace sniper
