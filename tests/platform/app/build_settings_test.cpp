// Build settings: named web pages open only when they are http(s) addresses; a broken file leaves them unset.
#include "platform/app/build_settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/app/os_services.hpp"
#include "platform/core/diag.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

// Loads two temporary JSON files through BuildSettings::load and checks what the getters and
// openWebPage give back. The first holds a usable address, a file: address, a number and no
// developerPage key; the second does not parse.
TEST(BuildSettingsTest, NamedPagesOpenOnlyAsHttpAddresses) {
  const fs::path file = fs::temp_directory_path() / ("sniper-settings-" + std::to_string(::getpid()) + ".json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // load reads the file.
  std::ofstream(file) << R"({"webPages": {"privacyPolicy": "https://example.com/p", "socialPage": "file:///etc/passwd",
                             "storeListing": 42}, "ads": {"bannerUnit": "b1"}})";
  std::vector<std::string> diags;
  ScopedDiagSink sink([&](std::string_view, std::string_view m) { diags.emplace_back(m); });
  // The flag is set by a free function, not on the settings object, so it outlives s and has to be
  // switched off again.
  setOpenWebPageDryRun(true);
  const BuildSettings s = BuildSettings::load(file);
  EXPECT_EQ(s.ad("bannerUnit"), "b1");
  EXPECT_EQ(s.webPage("storeListing"), "");  // not a string: unset
  EXPECT_TRUE(s.openWebPage("privacyPolicy"));
  EXPECT_FALSE(s.openWebPage("socialPage"));
  EXPECT_FALSE(s.openWebPage("developerPage"));
  setOpenWebPageDryRun(false);
  fs::remove(file);

  // Drops what the first load reported, so the count below covers the broken file alone.
  diags.clear();
  std::ofstream(file) << "{ broken";
  const BuildSettings broken = BuildSettings::load(file);
  EXPECT_EQ(broken.webPage("privacyPolicy"), "");
  EXPECT_EQ(diags.size(), 1u);
  fs::remove(file);
}

}  // namespace
}  // namespace sniper
