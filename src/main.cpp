// The `sniper` program: the game in a window, or headless for tests and scripts (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "runner/game_runner.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return sniper::runSniper(args, std::cout, std::cerr);
}
