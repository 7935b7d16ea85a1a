/*
 * Paints a full-screen notice and leaves for a menu. start works out the title once, onGUI draws
 * the background first and the text and button over it, and lateUpdate listens for the back key.
 * Both ways out meet in BackToMenu, where leaving_ lets only the first request through.
 */
#include "game/hud/level_not_built.hpp"

#include "game/hud/campaign_level_played.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/level_table.hpp"
#include "game/state/scene_list.hpp"
#include "platform/gui/gui.hpp"
#include "platform/input/input.hpp"

namespace sniper {

void LevelNotBuilt::start() {
  const int level = campaignLevelPlayed(world());
  // Level 3 gives "LEVEL 3"; a number outside the campaign, 0 included, gives the scene's name.
  title_ = level >= 1 && level <= kCampaignLevelCount ? "LEVEL " + std::to_string(level) : world().activeSceneName();
}

void LevelNotBuilt::lateUpdate() {
  if (Input* in = Input::current(); in && in->backPressed()) BackToMenu();
}

void LevelNotBuilt::onGUI() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  Gui::drawRect(Rect{0, 0, w, h}, Color{0.04f, 0.05f, 0.07f, 1});

  GuiStyle title = GuiStyle::label();
  title.fontSize = 56;
  title.bold = true;
  title.alignment = TextAnchor::MiddleCenter;
  title.textColor = Color{0.95f, 0.75f, 0.2f, 1};
  Gui::label(Rect{0, h * 0.5f - 170, w, 70}, title_, title);

  // Each text style is copied from the one before, so the centring carries down from the title and
  // the hint has to turn bold off.
  GuiStyle line = title;
  line.fontSize = 30;
  line.textColor = Color{0.95f, 0.94f, 0.9f, 1};
  Gui::label(Rect{0, h * 0.5f - 90, w, 44}, "THIS LEVEL IS NOT BUILT YET", line);

  GuiStyle hint = line;
  hint.fontSize = 20;
  hint.bold = false;
  hint.textColor = Color{0.7f, 0.72f, 0.76f, 1};
  Gui::label(Rect{0, h * 0.5f - 30, w, 32}, "Press back (Escape) or the button below to choose another level.", hint);

  GuiStyle button = GuiStyle::button();
  button.fontSize = 26;
  button.bold = true;
  if (Gui::button(Rect{w * 0.5f - 130, h * 0.5f + 40, 260, 76}, "MENU", button)) BackToMenu();
}

void LevelNotBuilt::BackToMenu() {
  // The key and the button can both ask, in one frame or before the new scene takes over; the
  // guard keeps it to one load.
  if (leaving_) return;
  leaving_ = true;
  // The time scale belongs to the world, not to this component, so a slowed or stopped clock could
  // otherwise follow the player into the menu.
  world().setTimeScale(1);
  if (UserInterface::missionRun) {
    world().loadScene(kMissionMenuScene);
  } else {
    world().loadScene(kMenuScene);
    UserInterface::check = true;
  }
}

SNIPER_BIND(LevelNotBuilt) { bind<LevelNotBuilt>("LevelNotBuilt").op("BackToMenu", &LevelNotBuilt::BackToMenu); }

}  // namespace sniper
