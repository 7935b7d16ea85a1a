// The `sniper` program: the game in a window, or headless for tests and scripts (see --help); and its tools,
// `sniper certify` (every level run proven winnable and failable) and `sniper check-content` (every scene and
// prefab checked, every problem reported).
#include <iostream>
#include <string>
#include <vector>

#include "runner/certify.hpp"
#include "runner/check_content.hpp"
#include "runner/game_runner.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "certify") {
    return sniper::runCertifyCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "check-content") {
    return sniper::runCheckContentCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  return sniper::runSniper(args, std::cout, std::cerr);
}
