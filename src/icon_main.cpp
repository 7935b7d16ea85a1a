// `sniper-icon FILE.png`: paints the program's icon for the desktop entry. The build runs it, so the icon that
// launchers show is drawn by the same painters as the rest of the game's pictures.
#include <iostream>

#include "game/assets/texture_painters.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sniper-icon FILE.png\n";
    return 2;
  }
  if (!sniper::art::appIcon().writePng(argv[1])) {
    std::cerr << "sniper-icon: could not write '" << argv[1] << "'\n";
    return 1;
  }
  return 0;
}
