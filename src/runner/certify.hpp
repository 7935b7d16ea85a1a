// `sniper certify [RUN...]`: plays every level run the game ships, headless, and proves each one winnable and
// failable. Each case (certify_plan.hpp) runs the real program on a saved-settings file of its own in a temporary
// folder, starting from the state a player would have then, and is judged on the dump written at its end:
//
//   win:  UserInterface.levelCompBool set, levelFailBool clear, the scene's completion flag set; "coins" +500,
//         "totalcash" + the stored campaign level's target, that level's mission lock written, "NewLevels" and
//         "RedCircle" advanced as the level-complete panel advances them;
//   fail: levelFailBool set, levelCompBool and the completion flag clear; balances, lock and progress untouched;
//
// plus the case's own "expect" entries, the scene still being the run's scene, a clean exit and no content or
// script diagnostics. A run whose scene has no level controller yet is a placeholder: reported as such, never as a
// pass, and not a failure; a real scene without cases fails. Prints one line per case and a summary table; exits
// 0 when nothing failed, 1 when a case failed, 2 for bad arguments or a bad cases file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sniper {

struct CertifyOptions {
  std::string contentDir;  // empty: the content the program was built with
  std::string casesFile;   // empty: certify.json in the content folder
  std::vector<std::string> runs;
  std::string reportFile;  // JSON report
  std::string sheetFile;   // contact sheet PNG
};

inline constexpr int kExitCertifyFailed = 1;

int runCertify(const CertifyOptions& options, std::ostream& out, std::ostream& err);
// `args` without the program name and the word "certify".
int runCertifyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sniper
