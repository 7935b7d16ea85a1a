// The command line: accepted forms and one clear message for each bad flag.
#include "runner/options.hpp"

#include <gtest/gtest.h>

namespace sniper {
namespace {

// Returns the parsed options, or defaults after recording a failure, so the calling test can carry
// on. The message is read just when the check fails, which is when the result does hold an
// OptionsError.
Options parseOk(std::vector<std::string> args) {
  auto r = parseOptions(args);
  EXPECT_TRUE(std::holds_alternative<Options>(r)) << std::get<OptionsError>(r).message;
  return std::holds_alternative<Options>(r) ? std::get<Options>(r) : Options{};
}

TEST(OptionsTest, AcceptsTheDocumentedFlags) {
  // --headless has to be there because --dt is refused without it, and --seconds is left for a
  // separate call below because it excludes --frames. The "-" after --dump shows that a lone dash
  // is taken as a value, not as a flag.
  const Options o = parseOk(
      {"--headless", "--content", "c",      "--prefs", "p.sqlite", "--scene", "Level2",     "--frames",     "10",
       "--dt",       "0.02",      "--seed", "7",       "--script", "s.txt",   "--autoplay", "--screenshot", "x.png",
       "--dump",     "-",         "--log",  "l.txt",   "--width",  "640",     "--height",   "480"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.scene, "Level2");
  EXPECT_EQ(*o.frames, 10);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.dumpFile, "-");
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
  EXPECT_FLOAT_EQ(parseOk({}).dt, 1.0f / 60.0f);
  EXPECT_DOUBLE_EQ(*parseOk({"--seconds", "2.5"}).seconds, 2.5);
  // Kept as text because it may be a number or "auto"; empty means the flag was not given.
  EXPECT_EQ(parseOk({"--render-scale", "0.75"}).renderScale, "0.75");
  EXPECT_EQ(parseOk({"--render-scale", "auto"}).renderScale, "auto");
  EXPECT_EQ(parseOk({}).renderScale, "");
  EXPECT_TRUE(parseOk({"--play-campaign"}).playCampaign);
  EXPECT_FALSE(parseOk({}).playCampaign);
}

TEST(OptionsTest, RejectsBadFlagsNamingThem) {
  // `expected` is a part of the message, not all of it. Each command line should break one rule
  // alone: "--dt 0" comes with --headless so that the value is at fault, while "--dt 0.1" has a
  // good value and lacks --headless.
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--scene"}, "--scene: needs a value"},
      {{"--frames", "ten"}, "--frames: needs a whole number"},
      {{"--frames", "-3"}, "--frames: needs a whole number"},
      {{"--seconds", "nan"}, "--seconds: needs a number"},
      {{"--headless", "--dt", "0"}, "--dt: needs a frame time"},
      {{"--dt", "0.1"}, "--dt needs --headless"},
      {{"--seconds", "1", "--frames", "2"}, "cannot be used together"},
      {{"--width", "100"}, "--width and --height go together"},
      {{"--width", "5", "--height", "5"}, "--width: needs a size"},
      {{"--seed", "x"}, "--seed: needs a whole number"},
      {{"--render-scale", "0.2"}, "--render-scale: needs auto or a scale from 0.5 to 1"},
      {{"--render-scale", "fast"}, "--render-scale: needs auto or a scale"},
      {{"--render-scale"}, "--render-scale: needs auto or a scale"},
      {{"--play-campaign", "--record", "r.replay"}, "--play-campaign cannot be recorded"},
  };
  for (const auto& c : cases) {
    auto r = parseOptions(c.args);
    // Must be an ASSERT: if the flags were accepted, the std::get below would throw instead of
    // naming the case.
    ASSERT_TRUE(std::holds_alternative<OptionsError>(r)) << c.expected;
    EXPECT_NE(std::get<OptionsError>(r).message.find(c.expected), std::string::npos)
        << std::get<OptionsError>(r).message;
  }
}

}  // namespace
}  // namespace sniper
