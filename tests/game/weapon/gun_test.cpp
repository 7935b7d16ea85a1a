// The rifle: refusals, the bolt and reload cycles, auto-fire, the decisive shot and its bullet template, zoom
// steps and rifle switching.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/rifle_readout.hpp"
#include "game/hud/user_interface.hpp"
#include "platform/anim/animator.hpp"
#include "platform/gui/text.hpp"
#include "platform/motion/path_mover.hpp"
#include "rig_fixture.hpp"

namespace sniper::test {
namespace {

// Drives a rifle through its states on the rig from RigTest and checks what each shot leaves
// behind. A bolt-action shot goes from ready to cooling, then bolting, then ready again; an empty
// clip leads through reload wanted and reloading. Most tests call manual() after build(), so that
// the rifle fires only when Shoot is called. Gun::Zooming, Gun::enemyDeathConform and
// UserInterface::score are static, so tests that loop over cases call fresh() before each build().
// Waits are given in frames, 60 to the second.
class GunTest : public RigTest {};

TEST_F(GunTest, AcceptedBoltActionShotKicksSpawnsAndCools) {
  build();
  manual();
  gun->Shoot();
  EXPECT_EQ(gun->gunState, kGunCooling);
  // The chamber is emptied by the shot itself; the clip pays for the next round later, when the
  // bolt cycles.
  EXPECT_EQ(gun->AmmoIn, 0);
  EXPECT_EQ(bullets(), 1);
  EXPECT_FLOAT_EQ(fps->stunY, gun->KickPower);
}

TEST_F(GunTest, RefusedShotsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(Gun&, World&)> setup;
  } cases[] = {
      {"within FireRate", [](Gun& g, World& w) { g.timefire = static_cast<float>(w.time().time); }},
      {"bolting", [](Gun& g, World&) { g.gunState = kGunBolting; }},
      {"cooling", [](Gun& g, World&) { g.gunState = kGunCooling; }},
      {"empty chamber", [](Gun& g, World&) { g.AmmoIn = 0; }},
      {"idle rifle", [](Gun& g, World&) { g.Active = false; }},
  };
  for (const auto& c : cases) {
    fresh();
    build();
    manual();
    c.setup(*gun, *world);
    // Cleared after the setup, so a kick seen below can only come from the refused shot.
    fps->stunY = 0;
    const int clip = gun->Clip, ammo = gun->AmmoIn, state = gun->gunState;
    gun->Shoot();
    EXPECT_EQ(bullets(), 0) << c.name;
    EXPECT_EQ(fps->stunY, 0) << c.name;
    EXPECT_EQ(gun->Clip, clip) << c.name;
    EXPECT_EQ(gun->AmmoIn, ammo) << c.name;
    EXPECT_EQ(gun->gunState, state) << c.name;
  }
}

TEST_F(GunTest, BoltActionCycleFromAFullRifle) {
  build();
  manual();
  gun->Shoot();
  run(45);  // 0.75 s: still cooling
  EXPECT_EQ(gun->gunState, kGunCooling);
  EXPECT_EQ(gun->Clip, 30);
  run(5);  // past 0.8 s: the bolt cycle starts
  EXPECT_EQ(gun->gunState, kGunBolting);
  // The round leaves the clip as the bolt cycle starts, but AmmoIn stays 0 until the cycle ends.
  // Between the two it is counted in neither place.
  EXPECT_EQ(gun->Clip, 29);
  EXPECT_EQ(gun->AmmoIn, 0);
  run(30);  // past BoltTime: the case is out
  EXPECT_TRUE(gun->boltout);
  EXPECT_NE(world->find("Shell(Clone)"), nullptr);
  run(30);  // past 0.9 of the bolt clip
  EXPECT_EQ(gun->gunState, kGunReady);
  EXPECT_EQ(gun->AmmoIn, 1);
  run(15);
  gun->Shoot();
  EXPECT_EQ(bullets(), 2);  // the first bullet lives out its lifetime beside the new one
  EXPECT_EQ(gun->gunState, kGunCooling);
}

TEST_F(GunTest, ReloadCases) {
  struct Case {
    bool infinite;
    int pack;
    int clipAfter, packAfter;
  } cases[] = {{false, 5, 5, 0}, {false, 45, 30, 15}, {true, 5, 30, 5}};
  for (const auto& c : cases) {
    fresh();
    build();
    manual();
    gun->InfinityAmmo = c.infinite;
    gun->AmmoPack = c.pack;
    gun->Clip = 0;
    gun->Reload();  // chambered round kept, so no bolt cycle follows the reload
    run(2);
    EXPECT_EQ(gun->gunState, kGunReloading);
    EXPECT_FALSE(Gun::Zooming);
    run(70);
    EXPECT_EQ(gun->gunState, kGunReady);
    EXPECT_EQ(gun->Clip, c.clipAfter) << c.pack;
    EXPECT_EQ(gun->AmmoPack, c.packAfter) << c.pack;
  }
}

TEST_F(GunTest, EmptyReserveWithoutInfiniteAmmoWaitsForever) {
  build();
  manual();
  gun->InfinityAmmo = false;
  // Clip, chamber and reserve are all empty, so after two seconds the rifle still wants a reload
  // and Shoot is refused.
  gun->AmmoPack = 0;
  gun->Clip = 0;
  gun->AmmoIn = 0;
  run(120);
  EXPECT_EQ(gun->gunState, kGunReloadWanted);
  gun->Shoot();
  EXPECT_EQ(bullets(), 0);
}

TEST_F(GunTest, SemiAutomaticLastCartridgeNeedsNoBoltAfterReload) {
  build();
  manual();
  gun->SemiAuto = true;
  // The clip is empty but one round is still chambered, so this shot is accepted.
  gun->Clip = 0;
  gun->Shoot();
  EXPECT_EQ(gun->gunState, kGunReloadWanted);
  // A semi-automatic shot throws its case at once and leaves AmmoIn at 1, so the rifle is ready
  // straight after the reload with no bolt cycle.
  EXPECT_EQ(gun->AmmoIn, 1);
  EXPECT_NE(world->find("Shell(Clone)"), nullptr);
  run(75);
  EXPECT_EQ(gun->gunState, kGunReady);
  gun->Shoot();
  EXPECT_EQ(gun->gunState, kGunReady);
  // The reload filled the clip to 30 and this shot took one immediately; a bolt-action rifle would
  // do so only when the bolt cycles.
  EXPECT_EQ(gun->Clip, 29);
  EXPECT_EQ(bullets(), 2);
}

// The fixture rifle with the Shoot clip returning to Idle by an event near its end, on the same layer as every
// other clip: the event is still due when a reload starts right after a shot.
std::string rifleWithShootEvent() {
  std::string rifle = kRifleJson;
  const std::string shoot = R"({"name": "Shoot", "length": 0.2, "wrap": "Once"})";
  rifle.replace(rifle.find(shoot), shoot.size(), R"({"name": "Shoot", "length": 0.2, "wrap": "Once", "events": [
      {"time": 0.18, "call": {"target": {"ref": "Rig/Cam/Rifle"}, "component": "Animation", "op": "crossFade",
                              "arg": "Idle"}}]})");
  return rifle;
}

TEST_F(GunTest, AClipEventNeitherCancelsNorShortensAReload) {
  struct Case {
    const char* name;
    int clip;
    bool pressReload;
    bool switchAway;  // to the second rifle and back before the Shoot clip's event: it fires after the switch
  } cases[] = {{"reload pressed right after a shot", 30, true, false},
               {"automatic reload after the last cartridge", 0, false, false},
               {"reload, a switch to the other rifle and back", 30, true, true}};
  std::string rifles = kRifleJson;
  rifles.replace(rifles.find("\"name\": \"Rifle\""), std::string("\"name\": \"Rifle\"").size(), "\"name\": \"Rifle2\"");
  rifles = rifleWithShootEvent() + "," + rifles;
  for (const auto& c : cases) {
    fresh();
    build("Untagged", "Range", rifles);
    manual();
    gun->SemiAuto = true;
    gun->Clip = c.clip;
    gun->Shoot();
    if (c.pressReload) gun->Reload();
    run(2);
    ASSERT_EQ(gun->gunState, kGunReloading) << c.name;
    if (c.switchAway) {
      holder->SwitchGun();
      run(60);
      holder->SwitchGun(0);
    }
    run(40);  // past the Shoot clip's event, well short of 0.9 of the one-second reload clip
    EXPECT_EQ(gun->gunState, kGunReloading) << c.name;
    EXPECT_TRUE(world->find("Rig/Cam/Rifle")->getComponent<Animation>()->isPlaying("Reload")) << c.name;
    run(30);
    EXPECT_EQ(gun->gunState, kGunReady) << c.name;
    EXPECT_EQ(gun->Clip, 30) << c.name;
    const int before = bullets();
    gun->Shoot();
    EXPECT_EQ(bullets(), before + 1) << c.name;
  }
}

TEST_F(GunTest, BoltAndReloadFinishWhenTheRifleNeverSeesTheirClipPassNineTenths) {
  // Once a clip has run to its end it stops and rewinds, so a rifle that missed the 0.9 mark must not wait for it.
  auto bolt = [](Gun& g) { g.Shoot(); };
  auto reload = [](Gun& g) {
    g.Clip = 0;
    g.Reload();
  };
  // At four frames a second each frame carries the one-second clip from 0.75 past 0.9 to its end.
  auto slowFrames = [](World& w, Gun&) {
    for (int i = 0; i < 16; ++i) w.step(0.25f);
  };
  // The zoom dial switches the live rifle's component off until a start manager switches it on again; its clips
  // play on meanwhile.
  auto switchedOff = [this](World&, Gun& g) {
    for (int i = 0; i < 120 && g.gunState != kGunBolting && g.gunState != kGunReloading; ++i) run(1);
    run(10);  // the clip is under way
    g.setEnabled(false);
    run(90);
    g.setEnabled(true);
    run(2);
  };
  struct Case {
    const char* name;
    std::function<void(Gun&)> start;
    std::function<void(World&, Gun&)> pass;
  } cases[] = {{"bolt cycle at 4 fps", bolt, slowFrames},
               {"reload at 4 fps", reload, slowFrames},
               {"bolt cycle while switched off", bolt, switchedOff},
               {"reload while switched off", reload, switchedOff}};
  for (const auto& c : cases) {
    fresh();
    build();
    manual();
    c.start(*gun);
    c.pass(*world, *gun);
    EXPECT_EQ(gun->gunState, kGunReady) << c.name;
    EXPECT_EQ(gun->AmmoIn, 1) << c.name;
    EXPECT_GE(gun->Clip, 29) << c.name;
  }
}

TEST_F(GunTest, ShippedRiflesKeepTheirBoltAndReloadClipsThroughTheShootEvent) {
  // The shipped clips alone, driven as the rifle drives them (its own state step switched off): a bolt cycle or
  // a reload started while Shoot still plays runs on at full weight past the Shoot clip's return to Idle.
  ContentLibrary shipped(SNIPER_CONTENT_DIR);
  for (const char* prefab : {"assault_rifle08", "assault_rifle01", "assault_rifle06", "assault_rifle09",
                             "assault_rifle10", "assault_rifle04"}) {
    for (const char* clip : {"Bolt", "Reload"}) {
      fresh();
      GameObject* rifle = world->instantiate(shipped.prefab(*world, prefab));
      rifle->getComponent<Gun>()->setEnabled(false);
      auto* anim = rifle->getComponent<Animation>();
      run(1);
      anim->play("Shoot", PlayMode::StopAll);
      anim->crossFade(clip, 0.5f, PlayMode::StopAll);
      run(31);  // past the Shoot event and the 0.5 s fade in, short of the shortest clip's end (0.55 s)
      const AnimationState* s = anim->state(clip);
      ASSERT_NE(s, nullptr) << prefab << " " << clip;
      EXPECT_TRUE(s->playing()) << prefab << " " << clip;
      EXPECT_FLOAT_EQ(s->weight(), 1) << prefab << " " << clip;
    }
  }
}

// Auto-fire takes living enemies only: a killed character's body keeps its enemy tags where it lies, and firing
// at it would restart the bullet time with every shot.
TEST_F(GunTest, AutoFireShootsOnlyAtLivingEnemies) {
  struct Case {
    const char* tag;
    bool dead;
    bool fires, decisive;
  } cases[] = {{"Civilian", false, false, false}, {"Ground", false, false, false}, {"BossBody", false, true, false},
               {"Enemy", false, true, true},      {"Head", false, true, true},     {"Enemy", true, false, false},
               {"Head", true, false, false},      {"BossBody", true, false, false}};
  for (const auto& c : cases) {
    fresh();
    build(c.tag, "Level3");
    target->getComponent<Hit_Body>()->isEnemyDead = c.dead;
    run(2);
    const std::string what = std::string(c.tag) + (c.dead ? " dead" : " alive");
    EXPECT_EQ(bullets() > 0, c.fires) << what;
    EXPECT_EQ(Gun::enemyDeathConform, c.decisive) << what;
    EXPECT_EQ(target->getComponent<PathMover>()->isPaused(), c.decisive) << what;
  }
}

TEST_F(GunTest, DecisiveShotAndTemplateByScene) {
  struct Case {
    const char* scene;
    const char* tag;
    int score;
    int totalHit;
    bool manualMode;
    bool decisive;
    // The score needed depends on the scene: Level3 is decisive at 0, Level9 at 1000 but not at 0,
    // and Level12 at 2000 but not at 1000. A target hit once already no longer gives a decisive
    // shot.
    const char* spawned;
  } cases[] = {
      {"Level3", "Head", 0, 0, true, true, "Bullet2(Clone)"},
      {"Level3", "Head", 0, 0, false, true, "Bullet(Clone)"},  // auto-fire mode keeps the ordinary bullet
      {"Level12", "Head", 1000, 0, true, false, "Bullet(Clone)"},
      {"Level12", "Head", 2000, 0, true, true, "Bullet2(Clone)"},
      {"Level9", "Enemy", 1000, 0, true, true, "Bullet2(Clone)"},
      {"Level9", "Enemy", 0, 0, true, false, "Bullet(Clone)"},
      {"Level3", "Enemy", 0, 1, true, false, "Bullet(Clone)"},  // already hit once
      {"Level3", "Ground", 0, 0, true, false, "Bullet(Clone)"},
  };
  for (const auto& c : cases) {
    fresh();
    // The auto-fire row is built untagged, so the rifle cannot fire on its own before the tag is
    // set and Shoot is called.
    build(c.manualMode ? c.tag : "Untagged", c.scene);
    if (c.manualMode) manual();
    target->setTag(c.tag);
    UserInterface::score = c.score;
    target->getComponent<Hit_Body>()->totalHit = c.totalHit;
    gun->Shoot();
    const std::string what = std::string(c.scene) + " " + c.tag + " " + std::to_string(c.score);
    EXPECT_EQ(Gun::enemyDeathConform, c.decisive) << what;
    EXPECT_NE(world->find(c.spawned), nullptr) << what;
    // The muzzle flash object appears only together with the second bullet template.
    EXPECT_EQ(world->find("Rig/Cam/Rifle/Flash") != nullptr, std::string(c.spawned) == "Bullet2(Clone)") << what;
    // Halting the target is not tied to the decisive shot: in Level12 at score 1000 the head shot
    // is not decisive, yet the target is paused because it has not been hit before.
    const bool halted = c.totalHit == 0 && std::string(c.tag) != "Ground";
    EXPECT_EQ(target->getComponent<PathMover>()->isPaused(), halted) << what;
  }
}

// The decisive round leaves from the muzzle, off the line of sight; a post that the line of sight clears but the
// muzzle's line to the aim point does not would take it: then it leaves from the line of sight, as the ordinary
// round does.
TEST_F(GunTest, TheDecisiveRoundLeavesFromTheLineOfSightWhenTheMuzzlesLineIsBlocked) {
  for (bool post : {false, true}) {
    SCOPED_TRACE(post ? "a post in the muzzle's line" : "a clear line");
    fresh();
    build("Untagged", "Level3");
    manual();
    target->setTag("Head");
    const Vec3 muzzle = world->find("Rig/Cam/Rifle/Muzzle")->transform().position();
    const Transform& eye = world->find("Rig/Cam")->transform();
    if (post) {
      const auto sight = Physics::raycast(*world, eye.position(), eye.forward(), 250);
      ASSERT_TRUE(sight.has_value());
      const Vec3 aimPoint = sight->point;
      auto& p = world->createObject("Post");
      p.transform().setPosition(glm::mix(muzzle, aimPoint, 0.5f));
      p.setActive(false);  // sized before the physics takes it in
      p.addComponent<BoxCollider>().size = Vec3(0.04f);
      p.setActive(true);
      run(1);
    }
    gun->Shoot();
    ASSERT_TRUE(Gun::enemyDeathConform) << "the aim ray rests on the head, past the post";
    GameObject* round = world->find("Bullet2(Clone)");
    ASSERT_NE(round, nullptr);
    const Vec3 from = round->transform().position() - eye.position();
    if (post) {
      EXPECT_LT(glm::length(glm::cross(from, eye.forward())), 0.001f) << "on the line of sight";
    } else {
      EXPECT_LT(
          glm::distance(round->transform().position(), world->find("Rig/Cam/Rifle/Muzzle")->transform().position()),
          0.001f)
          << "at the muzzle";
    }
  }
}

// A passer-by turning a corner when the shot is fired: after the decisive shot its walk driver leaves "Speed" and
// "Direction" as they were, whatever its route does next (a panic script stopping it); after any other shot the
// walk driver still follows the route.
TEST_F(GunTest, TheDecisiveShotFreezesTheWalkersOfTheStreet) {
  struct Case {
    const char* tag;
    bool decisive;
  } cases[] = {{"Head", true}, {"Ground", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    fresh();
    build(c.tag, "Level3");
    manual();
    ContentLibrary lib(dir);
    auto roots = lib.loadSceneText(*world, "Street.json", R"({"objects": [
      {"name": "Corner", "components": [{"type": "WaypointPath", "points": [[8, 0, 30], [8, 0, 31], [40, 0, 31]]}]},
      {"name": "Passer-by", "position": [8, 0, 30], "components": [
         {"type": "PathMover", "path": {"ref": "Corner"}, "speed": 1.2, "startOnAwake": true},
         {"type": "MoveAnimator"}],
       "children": [{"name": "Body", "components": [{"type": "Animator"}]}]}]})");
    auto* animator = world->find("Passer-by/Body")->getComponent<Animator>();
    for (int i = 0; i < 90 && animator->getFloat("Direction") == 0; ++i) run(1);
    const float turning = animator->getFloat("Direction");
    ASSERT_GT(turning, 0) << "turning right at the corner";
    ASSERT_FLOAT_EQ(animator->getFloat("Speed"), 1.2f);

    gun->Shoot();
    ASSERT_EQ(Gun::enemyDeathConform, c.decisive);
    roots[1]->getComponent<PathMover>()->stop();
    run(30);
    if (c.decisive) {
      EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1.2f);
      EXPECT_FLOAT_EQ(animator->getFloat("Direction"), turning);
    } else {
      EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0);
      EXPECT_LT(std::abs(animator->getFloat("Direction")), std::abs(turning) * 0.1f);
    }
  }
}

TEST_F(GunTest, SecondTemplateWithoutAnEnemyInSightSpawnsNothing) {
  build("Head", "Level3");
  manual();
  gun->Shoot();
  run(120);  // bolt cycle done; Bullets2 stays selected
  ASSERT_EQ(gun->gunState, kGunReady);
  target->setTag("Civilian");
  const Ref<GameObject> last = gun->bullet;
  gun->SoundGunFire = nullptr;  // no re-analysis: the second template stays
  gun->Shoot();
  // An unchanged reference shows that the second shot put no new bullet there.
  EXPECT_EQ(gun->bullet, last);
}

TEST_F(GunTest, ZoomStepsStopAtTheListEnds) {
  build();
  gun->IndexZoom = 2;
  gun->ZoomDelta(1);
  // Zoom stops at both ends of its three steps; unlike rifle switching it does not wrap.
  EXPECT_EQ(gun->IndexZoom, 2);
  gun->IndexZoom = 0;
  gun->ZoomDelta(-1);
  EXPECT_EQ(gun->IndexZoom, 0);
  gun->ZoomDelta(1);
  EXPECT_EQ(gun->IndexZoom, 1);
  // An idle rifle ignores zoom input, so the index stays at 1.
  gun->Active = false;
  gun->ZoomDelta(1);
  EXPECT_EQ(gun->IndexZoom, 1);
}

TEST_F(GunTest, ScopeEasesTheFieldOfViewAndSensitivity) {
  build();
  auto* cam = world->find("Rig/Cam")->getComponent<Camera>();
  Gun::Zooming = true;
  gun->IndexZoom = 1;  // 15 degrees
  run(1);
  // Each frame closes a tenth of the remaining gap: from 60 towards 15 the first frame takes off
  // 4.5 and gives 55.5.
  EXPECT_NEAR(cam->fieldOfView, 60 + (15 - 60) / 10.0f, 0.01f);
  run(200);
  EXPECT_NEAR(cam->fieldOfView, 15, 0.05f);
  // Sensitivity follows the field of view while scoped: 0.016 times 15 degrees is 0.24 of the
  // normal turn. It returns to 1 once the scope is down.
  EXPECT_NEAR(fps->sensitivityXMult, 1 * 0.16f / 10 * 15, 1e-4f);
  Gun::Zooming = false;
  run(200);
  EXPECT_NEAR(cam->fieldOfView, 60, 0.05f);
  EXPECT_FLOAT_EQ(fps->sensitivityXMult, 1);
}

TEST_F(GunTest, SwitchingRiflesDropsTheScopeAndWraps) {
  std::string two = std::string(kRifleJson) + "," + kRifleJson;
  // Both copies carry the same name, and starting at offset 10 skips the first one, which must
  // begin before that. Without the rename, the two rifles could not be told apart by name.
  const auto second = two.find("\"name\": \"Rifle\"", 10);
  two.replace(second, std::string("\"name\": \"Rifle\"").size(), "\"name\": \"Rifle2\"");
  build("Untagged", "Range", two);
  auto* cam = world->find("Rig/Cam")->getComponent<Camera>();
  ASSERT_EQ(holder->Guns.size(), 2u);
  Gun::Zooming = true;
  gun->IndexZoom = 2;
  run(60);
  EXPECT_LT(cam->fieldOfView, 20);
  holder->SwitchGun();
  EXPECT_FALSE(Gun::Zooming);
  EXPECT_EQ(holder->GunIndex, 1);
  // The switch restores 60 degrees at once, with no frame stepped; easing would still show the
  // scoped view.
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
  EXPECT_EQ(world->findWithTag("gun")->name(), "Rifle2");
  holder->SwitchGun();  // wraps to rifle 0
  EXPECT_EQ(holder->GunIndex, 0);
  // Rifle 0 was left at zoom index 2, so switching has put its index back to 0.
  EXPECT_EQ(holder->Guns[0]->IndexZoom, 0);
  holder->SwitchGun(-1);  // out of range: every rifle idle
  EXPECT_EQ(world->findWithTag("gun"), nullptr);
  // No rifle carries the "gun" tag now, yet CurrentGun still names the last valid one.
  EXPECT_EQ(holder->CurrentGun.get(), holder->Guns[0].get());
}

TEST_F(GunTest, SoundPitchFollowsSlowMotionButNotBelowHalf) {
  build();
  world->setTimeScale(0.01f);
  run(1);
  // Pitch equals the time scale down to a floor of 0.5, so 0.01 gives 0.5 and 0.8 passes
  // unchanged.
  EXPECT_FLOAT_EQ(gun->audiosource->pitch, 0.5f);
  world->setTimeScale(0.8f);
  run(1);
  EXPECT_FLOAT_EQ(gun->audiosource->pitch, 0.8f);
}

TEST_F(GunTest, LookEasingAndKickDecay) {
  build();
  fps->mouseDirection = Vec2(2, 0);  // 30 degrees of yaw at sensitivity 15
  run(1);
  // Each frame covers a third of the remaining angle: 10 of 30 first, then a third of the other
  // 20.
  EXPECT_NEAR(fps->rotationX, 10, 1e-3f);
  // mouseDirection is not set again, and the target stays at 30: a drag counts for one frame only.
  run(1);
  EXPECT_NEAR(fps->rotationX, 10 + 20 / 3.0f, 1e-3f);

  fps->Stun(10);
  run(1);
  // The kick loses 5 percent a frame: 10 becomes 9.5, and about 3.58 after 20 frames.
  EXPECT_NEAR(fps->stunY, 9.5f, 1e-4f);
  run(19);
  EXPECT_NEAR(fps->stunY, 10 * std::pow(0.95f, 20), 1e-3f);

  // Both the angle and its target are cleared, so no leftover easing mixes into the slow-motion
  // check. At a time scale of 0.01 the first frame turns 0.1 degrees where it turned 10 before.
  fps->rotationX = fps->rotationXtemp = 0;
  world->setTimeScale(0.01f);
  fps->mouseDirection = Vec2(2, 0);
  run(1);
  EXPECT_NEAR(fps->rotationX, 0.1f, 1e-4f);
}

TEST_F(GunTest, YawStopsAtItsLimitsSoTheWayBackIsImmediate) {
  build();
  fps->maximumX = 20;
  fps->mouseDirection = Vec2(10, 0);
  run(10);
  EXPECT_FLOAT_EQ(fps->rotationX, 20);
  // The target must be held at the limit too. A drag of 10 asks for 150 degrees; if that were
  // kept, a drag back of 15 would leave 135 and the view would stay stuck at 20.
  EXPECT_FLOAT_EQ(fps->rotationXtemp, 20);
  fps->mouseDirection = Vec2(-1, 0);
  run(1);
  EXPECT_LT(fps->rotationX, 20);
  fps->mouseDirection = Vec2(0, 100);
  run(5);
  // Pitch has its own limit: this drag asks for far more, and the angle stops at 60.
  EXPECT_FLOAT_EQ(fps->rotationY, 60);
}

}  // namespace
}  // namespace sniper::test

namespace sniper::test {
namespace {

// The HUD's rifle read-out follows the live rifle: its name (the object's name where the HUD names none), the
// magazine's rounds once the bolt has chambered the next one, and the zoom step only while the scope is up.
TEST_F(GunTest, RifleReadoutShowsNameRoundsAndZoomStep) {
  build();
  GameObject& hud = world->createObject("Readout");
  auto& readout = hud.addComponent<RifleReadout>();
  Text& name = world->createObject("Name", &hud).addComponent<Text>();
  Text& rounds = world->createObject("Rounds", &hud).addComponent<Text>();
  Text& zoom = world->createObject("Zoom", &hud).addComponent<Text>();
  readout.nameLabel = &name;
  readout.roundsLabel = &rounds;
  readout.zoomLabel = &zoom;
  run(1);
  EXPECT_EQ(name.text, "Rifle");
  EXPECT_EQ(rounds.text, "30 / 30");
  EXPECT_EQ(zoom.text, "ZOOM OFF");

  readout.names = {"CARBINE"};
  manual();
  gun->Shoot();
  holder->Zoom();
  holder->ZoomAdjust(1);
  run(90);  // past the cooldown and into the bolt
  EXPECT_EQ(name.text, "CARBINE");
  EXPECT_EQ(rounds.text, "29 / 30");
  EXPECT_EQ(zoom.text, "ZOOM 2/3");
  holder->ZoomAdjust(1);
  holder->ZoomAdjust(1);  // past the last step it stays there
  run(1);
  EXPECT_EQ(zoom.text, "ZOOM 3/3");

  // A rifle not yet raised (its Gun still off, as in a level's opening) draws no scope whatever the scope key did.
  holder->ZoomEnd();
  gun->setEnabled(false);
  holder->Zoom();
  run(1);
  ASSERT_TRUE(Gun::Zooming);
  EXPECT_EQ(zoom.text, "ZOOM OFF");
}

}  // namespace
}  // namespace sniper::test
