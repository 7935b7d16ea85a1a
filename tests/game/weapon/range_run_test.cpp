// The firing range played end to end through the real program, headless: the shipped player rig with its six
// rifles, pads and HUD in the Range scene. A drag on the aim pad brings a gunman under the crosshair and auto-fire
// takes him; the fire-mode toggle switches to manual, where the decisive shot leaves from the muzzle; the scope goes
// up and steps its zoom; the rifles switch to a bolt-action one, which ejects its case only when the bolt cycles.
// What the dump cannot show is probed with the script: a harmless call on an object that must exist (a call on a
// missing object fails the run, naming the line), and an "absent" check on one that must not.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/registry.hpp"
#include "program_run.hpp"
#include "runner/game_runner.hpp"

// PNG reading for the screenshot checks; the header lives in the system include path, so its own warnings stay quiet.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace sniper {
namespace {

namespace fs = std::filesystem;

// Screen points of the rig's pads at the default 1280x720, in script coordinates (origin bottom left).
constexpr const char* kAimPadPoint = "300 360";
constexpr const char* kAimPadDragged = "500 360";  // 200 px right: the view turns 30 degrees (twice 200 x 0.005 x 15)
constexpr const char* kFirePadPoint = "1130 150";
constexpr const char* kZoomPadPoint = "1167 384";
constexpr const char* kZoomSliderHigh = "1167 460";  // on the zoom slider's track, where the Range shows it

// A script built line by line.
class RangeScript {
 public:
  void at(double t, const std::string& command) {
    std::ostringstream line;
    line << t << ' ' << command << '\n';
    text_ += line.str();
  }
  // The object must exist (be active) at time t: a harmless call on one of its components.
  void present(double t, const std::string& object, const std::string& call) { at(t, "call " + object + " " + call); }
  // The object must not exist at time t.
  void absent(double t, const std::string& object) { at(t, "absent " + object); }
  const std::string& text() const { return text_; }
  // The content and script diagnostics a run of the script may give: none, as a probe that fails stops the run.
  const std::set<std::string>& expectedDiags() const { return expectedDiags_; }

 private:
  std::string text_;
  std::set<std::string> expectedDiags_;
};

struct Png {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[static_cast<size_t>((y * width + x) * 3)]; }
  // Mean brightness (0..255) of a square of side 2r around (x, y), top-left origin.
  double brightness(int x, int y, int r) const {
    double sum = 0;
    int n = 0;
    for (int j = y - r; j < y + r; ++j) {
      for (int i = x - r; i < x + r; ++i) {
        const unsigned char* p = at(i, j);
        sum += (p[0] + p[1] + p[2]) / 3.0;
        ++n;
      }
    }
    return sum / n;
  }
  // How many of the given colour levels (per channel, 16 steps) appear: a blank or flat picture has a handful.
  size_t colourCount() const {
    std::set<int> seen;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      seen.insert((rgb[i] >> 4) << 8 | (rgb[i + 1] >> 4) << 4 | (rgb[i + 2] >> 4));
    return seen.size();
  }
};

Png readPng(const fs::path& path) {
  Png png;
  int channels = 0;
  unsigned char* data = stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 3);
  if (!data) return png;
  png.rgb.assign(data, data + static_cast<size_t>(png.width) * static_cast<size_t>(png.height) * 3);
  stbi_image_free(data);
  return png;
}

class RangeRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In the build tree: a failed run leaves its script, dump and pictures there to look at.
    dir = testFolder("sniper-range", true);
    program.emplace(dir);
    // Lines about the content and the script; other services may speak freely. A kill vibrates the device.
    program->watched = {"SCENE", "SCRIPT", "ANIM", "RENDER", "GUI", "MOTION", "PHYSICS"};
    program->hear = [this](std::string_view tag, std::string_view m) {
      if (tag == "APP" && m == "vibrate") ++vibrations;
    };
    Registry::get().resetStatics();
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
    Registry::get().resetStatics();
  }

  // Runs the program in the Range (or `scene`) for `seconds` with the script; the diagnostics it wrote land in
  // `program->diags`.
  int run(const RangeScript& script, double seconds, const std::string& scene = "Range") {
    return program->play(scene, seconds, script.text());
  }
  nlohmann::json dump() const { return program->dump(); }
  std::string diagText() const {
    std::string s;
    for (const auto& d : program->diags) s += d + "\n";
    return s;
  }

  fs::path dir;
  std::optional<ProgramRun> program;
  int vibrations = 0;
};

TEST_F(RangeRunTest, AimFireZoomSwitchAndFireModeThroughTheControls) {
  RangeScript s;
  // This run is about the controls: with the bullet camera off, no shot slows the game down or takes the view.
  s.at(0, "set-int BulletCamera 2");
  // Auto-fire mode from the start, and nothing under the crosshair: the rifle holds its fire (no case thrown).
  s.absent(0.5, "Case(Clone)");
  // A drag on the aim pad turns the view 30 degrees right, onto "Enemy_45"; auto-fire takes him at once, and the
  // semi-automatic first rifle throws a case with every shot.
  s.at(1.0, std::string("touch 0 began ") + kAimPadPoint);
  s.at(1.05, std::string("touch 0 moved ") + kAimPadDragged);
  s.at(1.6, std::string("touch 0 ended ") + kAimPadDragged);
  // The real bullets are gone as soon as they strike; the cases they leave show the shots.
  s.present(2.0, "Case(Clone)", "AudioSource Stop");
  // Manual mode: a head shot on a gunman not yet hit is decisive and spawns the bullet-camera round at the muzzle
  // (the first one lies dead by now, and a body hit taken makes a body shot an ordinary one).
  s.at(2.1, "call Player FPSInputController Auto_fire");
  s.at(2.2, "aim Enemy_30");
  s.at(2.5, "call Player FPSInputController ShootbtnClick");
  // Scope up on the zoom slider, three steps in, a look through it, scope down with the scope key.
  s.at(3.0, std::string("touch 3 began ") + kZoomSliderHigh);
  s.at(3.1, std::string("touch 3 ended ") + kZoomSliderHigh);
  s.at(4.5, "screenshot " + (dir / "range_zoom.png").string());
  s.at(4.6, "key e down");
  s.at(4.65, "key e up");
  // Three switches: from the carbine to the first bolt-action rifle, and only that one is shown.
  for (double t : {4.8, 5.0, 5.2}) s.at(t, "call Player FPSInputController GunSwitchbtnClick");
  s.absent(5.4, "AssaultRifle08");
  s.present(5.4, "AssaultRifle09", "Gun Vol");
  // A bolt-action shot: no case at the shot, one once the bolt has cycled (cooldown 0.8 s, then the bolt).
  s.at(6.5, "call Player FPSInputController ShootbtnClick");
  s.absent(7.0, "MagnumCase(Clone)");
  s.present(8.2, "MagnumCase(Clone)", "AudioSource Stop");
  // Back to auto-fire and to manual again.
  s.at(8.5, "call Player FPSInputController Auto_fire");
  s.at(8.7, "call Player FPSInputController Auto_fire");
  s.at(9.3, "screenshot " + (dir / "range.png").string());

  ASSERT_EQ(run(s, 9.4), kExitOk) << program->err.str();
  // Every content or script diagnostic is one of the expected "missing object" probes: the content loads clean,
  // every clip finds its parts, every walker its path, and the objects probed as present were there.
  EXPECT_EQ(program->diags, s.expectedDiags()) << diagText();

  const auto d = dump();
  EXPECT_EQ(d["log"], nlohmann::json({"setvalue1", "Head Shot", "setvalue0", "setvalue1"}));
  EXPECT_EQ(d["prefs"]["AutoFire"], 1);
  EXPECT_EQ(d["statics"]["Gun.Zooming"], false);
  // The manual head shot was decisive, but the bolt-action rifle taken up afterwards starts the flag afresh, and
  // back in auto-fire it holds its fire at the body of Enemy_30 lying under the crosshair.
  EXPECT_EQ(d["statics"]["Gun.enemyDeathConform"], false);
  EXPECT_EQ(d["statics"]["GunHanddle.gunnumber"], 0);  // switching does not touch the shop's choice
  EXPECT_EQ(d["statics"]["GunHanddle.Insatnce"], "Player");

  const Png view = readPng(dir / "range.png");
  ASSERT_EQ(view.width, 1280);
  ASSERT_EQ(view.height, 720);
  EXPECT_GT(view.colourCount(), 300u) << "the range view is flat";
  const Png scope = readPng(dir / "range_zoom.png");
  ASSERT_EQ(scope.width, 1280);
  // The scope's black surround fills the corners of the zoomed view; the open view has the world there.
  for (auto [x, y] : {std::pair{20, 200}, std::pair{20, 700}, std::pair{1260, 700}}) {
    EXPECT_LT(scope.brightness(x, y, 10), 20.0) << x << "," << y;
  }
  EXPECT_GT(view.brightness(20, 200, 10), 60.0);
  EXPECT_GT(scope.colourCount(), 100u) << "nothing shows through the scope";
}

TEST_F(RangeRunTest, HudButtonsAndPadsAreWiredToThePlayer) {
  RangeScript s;
  s.at(0.5, "press Player/HUD/FireModeButton");  // to manual
  s.at(0.7, "press Player/HUD/SwitchButton");
  s.absent(1.0, "AssaultRifle08");
  s.present(1.0, "AssaultRifle01", "Gun Vol");
  // Holding the fire pad fires (the view rests on the ground, so the ordinary round).
  s.at(1.2, std::string("touch 1 began ") + kFirePadPoint);
  s.at(1.5, std::string("touch 1 ended ") + kFirePadPoint);
  s.present(1.6, "Case(Clone)", "AudioSource Stop");
  s.at(1.7, "press Player/HUD/ReloadButton");
  // The range zooms with the slider in place of the zoom pad and the scope button: a touch high on its track raises
  // the scope a quarter second later, and the scope key brings the slider back to 0, which drops the scope.
  s.absent(1.8, "Player/HUD/ScopeButton");
  s.absent(1.8, "Player/HUD/ZoomPadIcon");
  s.at(2.0, std::string("touch 2 began ") + kZoomSliderHigh);
  s.at(2.1, std::string("touch 2 ended ") + kZoomSliderHigh);
  s.at(2.5, "key e down");
  s.at(2.55, "key e up");
  // Pressed again, the scope key puts the slider on its first step, and the scope goes up.
  s.at(2.8, "key e down");
  s.at(2.85, "key e up");

  ASSERT_EQ(run(s, 3.3), kExitOk) << program->err.str();
  EXPECT_EQ(program->diags, s.expectedDiags()) << diagText();
  const auto d = dump();
  EXPECT_EQ(d["log"], nlohmann::json({"setvalue1"}));
  EXPECT_EQ(d["prefs"]["AutoFire"], 1);
  EXPECT_EQ(d["statics"]["Gun.Zooming"], true);
}

// Campaign level 1 keeps the zoom pad and the scope button: a tap on the pad raises the scope when the finger
// lifts; the button lowers and raises it again.
TEST_F(RangeRunTest, TheZoomPadAndTheScopeButtonRaiseTheScopeInCampaignLevelOne) {
  RangeScript s;
  // After the level's intro (the rig comes on 8 s of game time in, the rifles a second later).
  s.absent(16.0, "\"Player Spawn/Player/HUD/Zoom Slider\"");
  s.at(17.0, std::string("touch 2 began ") + kZoomPadPoint);
  s.at(17.1, std::string("touch 2 ended ") + kZoomPadPoint);
  s.at(17.3, "press \"Player Spawn/Player/HUD/ScopeButton\"");
  s.at(17.5, "press \"Player Spawn/Player/HUD/ScopeButton\"");

  ASSERT_EQ(run(s, 17.7, "Level2"), kExitOk) << program->err.str();
  EXPECT_EQ(program->diags, s.expectedDiags()) << diagText();
  EXPECT_EQ(dump()["statics"]["Gun.Zooming"], true);
}

TEST_F(RangeRunTest, ReloadRightAfterAShotThenAManualShotIsAccepted) {
  RangeScript s;
  // Manual mode, a shot at the ground and R while its Shoot clip still plays: the reload must run to its end.
  s.at(0.5, "press Player/HUD/FireModeButton");
  s.at(1.0, "call Player FPSInputController ShootbtnClick");
  s.at(1.05, "key r down");
  s.at(1.1, "key r up");
  s.present(1.2, "Case(Clone)", "AudioSource Stop");
  // The first case is gone after its five seconds; a case after that comes from a later shot.
  s.absent(6.2, "Case(Clone)");
  s.at(6.5, "call Player FPSInputController ShootbtnClick");
  s.present(6.7, "Case(Clone)", "AudioSource Stop");

  ASSERT_EQ(run(s, 6.8), kExitOk) << program->err.str();
  EXPECT_EQ(program->diags, s.expectedDiags()) << diagText();
  EXPECT_EQ(dump()["prefs"]["AutoFire"], 1);
}

// The targets carry the level characters' receivers: one manual shot kills, and what it is scored as depends on
// the collider it struck. One run per shot, so no falling body stands in the line of the next.
TEST_F(RangeRunTest, TargetsDieFromARealShotToTheHeadOrTheBody) {
  struct Case {
    const char* aim;
    bool headShot;  // Hit_Body.HeadShotFun says "Head Shot"
    int kills;      // a gunman or the boss killed vibrates the device
    bool civilian;  // a bystander killed
  };
  const Case cases[] = {
      {"Enemy_30/Hips/Spine/Head/HeadCollider", true, 1, false},
      {"Enemy_75/BodyCollider", false, 1, false},
      {"Boss_125/BodyCollider", false, 1, false},
      {"Civilian_120/BodyCollider", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim);
    RangeScript s;
    s.at(0, "set-int BulletCamera 2");  // the bullet camera off: the round flies at once, in real time
    s.at(0.3, "call Player FPSInputController Auto_fire");  // manual: only the shot below
    s.at(0.5, std::string("aim ") + c.aim);
    s.at(1.2, "call Player FPSInputController ShootbtnClick");
    vibrations = 0;
    program->diags.clear();
    ASSERT_EQ(run(s, 2), kExitOk) << program->err.str();
    EXPECT_EQ(program->diags, s.expectedDiags()) << diagText();
    const auto d = dump();
    nlohmann::json log = {"setvalue1"};
    if (c.headShot) log.push_back("Head Shot");
    EXPECT_EQ(d["log"], log);
    EXPECT_EQ(vibrations, c.kills);
    EXPECT_EQ(d["statics"]["Hit_Body.civiliankillsound"], c.civilian);
    Registry::get().resetStatics();
  }
}

}  // namespace
}  // namespace sniper
