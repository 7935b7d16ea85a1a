// The player's bullet-camera setting: its saved value, the option button that steps it, and what the action camera
// makes of it (the scripted camera's side is in my_action_cam_test.cpp).
#include "game/bulletcam/bullet_cam_setting.hpp"

#include <gtest/gtest.h>

#include "bulletcam_fixture.hpp"
#include "game/bulletcam/bullet_cam_option.hpp"
#include "game/state/saved_keys.hpp"
#include "platform/gui/text.hpp"

namespace sniper::test {
namespace {

TEST_F(BulletCamTest, TheOptionStepsThroughTheSettingsAndSavesEachOne) {
  load(R"({"name": "Option", "components": [{"type": "BulletCamOption", "label": {"ref": "Option/Label"}}],
           "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
  auto* option = world->find("Option")->getComponent<BulletCamOption>();
  auto* label = world->find("Option/Label")->getComponent<Text>();
  EXPECT_EQ(label->text, "BULLET CAM: FULL") << "a fresh install rides the full bullet time";
  struct Step {
    const char* label;
    int saved;
  } steps[] = {{"BULLET CAM: SHORT", saved::kBulletCameraShort},
               {"BULLET CAM: OFF", saved::kBulletCameraOff},
               {"BULLET CAM: FULL", saved::kBulletCameraFull}};
  for (const Step& s : steps) {
    option->NextMode();
    EXPECT_EQ(label->text, s.label);
    EXPECT_EQ(world->prefs().getInt(saved::kBulletCamera), s.saved);
  }
  // A value this game never writes reads as the default, and the panel shows what it reads when it opens again.
  world->prefs().setInt(saved::kBulletCamera, 7);
  option->gameObject().setActive(false);
  option->gameObject().setActive(true);
  EXPECT_EQ(label->text, "BULLET CAM: FULL");
  EXPECT_EQ(bulletCamMode(*world), BulletCamMode::Full);
}

TEST_F(BulletCamTest, TheActionCameraShortensItsBulletTimeOrLeavesItOut) {
  struct Case {
    BulletCamMode mode;
    bool preset;
    bool takeover;
    float scale;
    float takeoverSeconds;
    float slowSeconds;
  } cases[] = {{BulletCamMode::Full, true, true, 0.015f, 9, 50},
               {BulletCamMode::Short, true, true, 0.045f, 3, 50.0f / 3},
               {BulletCamMode::Off, false, false, 1, 2, 2}};
  for (const Case& c : cases) {
    fresh("NewActionCamera");
    setBulletCamMode(*world, c.mode);
    const std::string mode = bulletCamModeName(c.mode);
    EXPECT_EQ(cam->GetPresets() != nullptr, c.preset) << mode;
    cam->ActionBullet(9);
    cam->SlowmotionNow(0.015f, 50);
    EXPECT_EQ(cam->InAction, c.takeover) << mode;
    EXPECT_EQ(ownCamera()->enabled(), c.takeover) << mode;
    EXPECT_FLOAT_EQ(timeScale(), c.scale) << mode;
    EXPECT_FLOAT_EQ(cam->TimeDuration, c.takeoverSeconds) << mode;
    EXPECT_FLOAT_EQ(cam->SlowTimeDuration, c.slowSeconds) << mode;
  }
}

}  // namespace
}  // namespace sniper::test
