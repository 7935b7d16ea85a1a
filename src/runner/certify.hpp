// `sniper certify [RUN...]`: plays every level run the game ships, headless, and proves each one winnable, failable
// and still in play at a human pace. Each case (certify_plan.hpp) runs the real program on a saved-settings file of
// its own in a temporary folder, starting from the state a player would have then, and is judged on the dump written
// at its end against values written down in the cases file, never worked out from the game's own tables:
//
//   win:     UserInterface.levelCompBool set, levelFailBool clear, the complete panel showing and not the failure
//            panel; every saved key and class-wide field of the run's "win" as written there;
//   fail:    levelFailBool set, levelCompBool clear, the failure panel showing and not the complete panel; the keys
//            of the run's "win" as the run started, the flags a win sets clear;
//   playing: neither flag set, no result panel and no pause panel showing, nothing paid or moved as for a failure;
//
// plus, for every case, the other saved keys of the start state unchanged, the case's own "expect" entries, the
// scene still being the run's scene, time scale 1, a clean exit and no engine diagnostic of any tag. A run whose
// scene has no level controller yet is a placeholder: reported as such, never as a pass, and not a failure; a real
// scene without cases fails, and so does a run without a win in each fire mode or a case still in play. Prints one
// line per case and a summary table; exits 0 when nothing failed, 1 when a case failed, 2 for bad arguments or a bad
// cases file (a script line that is not well-formed among them).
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
