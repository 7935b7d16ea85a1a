/*
 * Turns the program's argument list into an Options value, or into one error message for the user.
 * parseOptions() walks the arguments once from left to right, checking each value as it takes it,
 * and looks at combinations of flags only after the walk, so the order of flags on the command
 * line does not matter for those. Numbers go through parseNumber(), which takes a text only as a
 * whole. No file is opened here: paths are stored as given. usageText() is the help text, kept by
 * hand beside the parser.
 */
#include "runner/options.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/render/render_scale.hpp"

namespace sniper {
namespace {

// Reads all of `s` as a number of type T; false on an empty text, trailing characters or a value T
// cannot hold. "12x" fails because the parse stops before the end. Integers go through from_chars,
// which takes no leading space or plus sign, and no minus sign for an unsigned T, so "-1" is not a
// seed.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // std::stod reports bad text and overflow by throwing, which is turned into the same false as
    // the other failures.
    try {
      size_t used = 0;
      const double v = std::stod(s, &used);
      // stod accepts "nan" and "inf", so they are refused here. The last test keeps a double such
      // as 1e39 from being cast to a float that cannot hold it.
      if (used != s.size() || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<T>::max()) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
  }
}

}  // namespace

// Nothing ties this text to the parser: a flag, default or range changed in Options or
// parseOptions() has to be changed here too.
std::string usageText() {
  return "usage: sniper [--headless] [--content DIR] [--prefs FILE] [--scene NAME|INDEX]\n"
         "              [--seconds S | --frames N] [--dt SECONDS] [--seed N] [--script FILE] [--autoplay]\n"
         "              [--play-campaign] [--screenshot FILE.png] [--dump FILE|-] [--log FILE|-]\n"
         "              [--width W --height H]\n"
         "              [--fullscreen] [--record FILE | --replay FILE] [--render-scale auto|0.5..1] [--help]\n"
         "\n"
         "  --headless          no window and no sound device; fixed frame time (--dt)\n"
         "  --content DIR       game content folder (scenes/, prefabs/)\n"
         "  --prefs FILE        saved-settings file instead of the one in the player's data folder\n"
         "  --scene NAME|INDEX  start in this scene instead of the splash\n"
         "  --seconds S         stop after S seconds of run time\n"
         "  --frames N          stop after N frames\n"
         "  --dt SECONDS        frame time of a headless run (default 1/60)\n"
         "  --seed N            seed of the random generator\n"
         "  --script FILE       timed commands: '<seconds> <command> [args...]' per line\n"
         "  --autoplay          let the bot play the level\n"
         "  --play-campaign     let the bot play the campaign, menus included: each level, then next, PLAY and\n"
         "                      the newest level; the run ends once the campaign is complete, a level is lost\n"
         "                      or a level is not built yet\n"
         "  --screenshot FILE   write a PNG of the last frame at exit (the name ends in .png)\n"
         "  --dump FILE|-       write scene, time, saved keys, class-wide fields and the log as JSON at exit\n"
         "  --log FILE|-        where the game's console lines go\n"
         "  --width W --height H  window or picture size in pixels (default 1280x720, or the saved window size)\n"
         "  --fullscreen        fullscreen window (default: the saved window mode)\n"
         "  --record FILE       write every input of the run, with the seed and frame times, to a replay file\n"
         "  --replay FILE       play a replay file back (its scene, seed, saved keys and inputs)\n"
         "  --render-scale S    3D view drawn at this fraction of the window (0.5..1), or auto to hold the frame\n"
         "                      rate; remembered\n"
         "\n"
         "  sniper certify --help       every level run proven winnable and failable\n"
         "  sniper check-content --help every scene and prefab checked\n"
         "\n"
         "exit codes: 0 a normal end; 2 bad flags, script or content, a script line that could not be carried\n"
         "out, or a screenshot, dump or log that could not be written (one message says which)\n";
}

// Returns at the first bad argument, so the user gets one message. When a flag is repeated the
// last value wins. `--help` does not stop the walk: a bad argument after it is still an error.
std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& args) {
  Options o;
  bool widthGiven = false, heightGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the flag's value and moves `i` past it, so the loop does not read
    // it as a flag. Whatever follows is taken, even a text starting with dashes: `--scene
    // --headless` names a scene "--headless".
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    // `a` stays bound to the flag after value() has moved `i`, so the message names the flag and
    // not its value.
    auto bad = [&](const std::string& why) { return OptionsError{"sniper: " + a + ": " + why}; };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--play-campaign") {
      o.playCampaign = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--content" || a == "--prefs" || a == "--scene" || a == "--script" || a == "--screenshot" ||
               a == "--dump" || a == "--log" || a == "--record" || a == "--replay") {
      // An empty text is refused because an empty field in Options means that the flag was not
      // given.
      if (!value(v) || v.empty()) return bad("needs a value");
      if (a == "--content") {
        o.contentDir = v;
      } else if (a == "--prefs") {
        o.prefsFile = v;
      } else if (a == "--scene") {
        o.scene = v;
      } else if (a == "--script") {
        o.scriptFile = v;
      } else if (a == "--screenshot") {
        if (!v.ends_with(".png")) return bad("writes PNG pictures only; give a file name ending in .png");
        o.screenshotFile = v;
      } else if (a == "--dump") {
        o.dumpFile = v;
      } else if (a == "--record") {
        o.recordFile = v;
      } else if (a == "--replay") {
        o.replayFile = v;
      } else {
        // Only `--log` is left: a flag added to the list above needs its own branch before this
        // one.
        o.logFile = v;
      }
    } else if (a == "--seconds") {
      double s = 0;
      // Zero is accepted, and the optional keeps it apart from a flag that was not given.
      if (!value(v) || !parseNumber(v, s) || s < 0) return bad("needs a number of seconds >= 0");
      o.seconds = s;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 0) return bad("needs a whole number of frames >= 0");
      o.frames = n;
    } else if (a == "--dt") {
      float dt = 0;
      // The range is tested on the float, so 1e-50, which rounds to 0 as a float, is refused by
      // `dt <= 0`.
      if (!value(v) || !parseNumber(v, dt) || dt <= 0 || dt > 1) return bad("needs a frame time in (0, 1] seconds");
      o.dt = dt;
      o.dtGiven = true;
    } else if (a == "--seed") {
      unsigned long long s = 0;
      if (!value(v) || !parseNumber(v, s)) return bad("needs a whole number");
      o.seed = s;
    } else if (a == "--render-scale") {
      // The parse here is only a check; the setting is kept as the text the user gave.
      if (!value(v) || !render::RenderScaleSetting::parse(v)) return bad("needs auto or a scale from 0.5 to 1");
      o.renderScale = v;
    } else if (a == "--width" || a == "--height") {
      int n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 16 || n > 16384) return bad("needs a size of 16..16384 pixels");
      (a == "--width" ? o.width : o.height) = n;
      (a == "--width" ? widthGiven : heightGiven) = true;
    } else {
      return OptionsError{"sniper: unknown option '" + a + "' (see --help)"};
    }
  }
  if (!o.replayFile.empty() && !o.headless) {
    return OptionsError{"sniper: --replay needs --headless (a window would add its own input)"};
  }
  if (!o.replayFile.empty()) {
    // A replay brings its own scene, seed, saved keys, inputs and length.
    for (auto [given, flag] : {std::pair{!o.scene.empty(), "--scene"},
                               {!o.scriptFile.empty(), "--script"},
                               {o.autoplay, "--autoplay"},
                               {o.playCampaign, "--play-campaign"},
                               {o.seconds.has_value(), "--seconds"},
                               {o.frames.has_value(), "--frames"},
                               {!o.prefsFile.empty(), "--prefs"},
                               {!o.recordFile.empty(), "--record"},
                               {o.dtGiven, "--dt"},
                               {widthGiven, "--width"}}) {
      if (given) return OptionsError{std::string("sniper: --replay cannot be used with ") + flag};
    }
  }
  // Tests whether each flag was given, not its value, so `--seconds 0 --frames 0` is refused as
  // well.
  if (o.seconds && o.frames) return OptionsError{"sniper: --seconds and --frames cannot be used together"};
  // The pilot's taps are not input events, so a recording would not hold them.
  if (o.playCampaign && !o.recordFile.empty()) {
    return OptionsError{"sniper: --play-campaign cannot be recorded (--record)"};
  }
  // After this check the two flags are equal, so either one can stand for both in sizeGiven. It
  // also catches `--height` alone beside `--replay`, which the table above does not list.
  if (widthGiven != heightGiven) return OptionsError{"sniper: --width and --height go together"};
  o.sizeGiven = widthGiven;
  // Tests dtGiven rather than the value, so giving the default frame time in a window run is
  // refused too.
  if (o.dtGiven && !o.headless) return OptionsError{"sniper: --dt needs --headless (a window runs in real time)"};
  return o;
}

}  // namespace sniper
