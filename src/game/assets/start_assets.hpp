// Which generated assets the program's background workers make first on a start with an empty cache: what the
// menu and the first level wait for, longest first. The order only changes how soon a scene can start; every
// registered asset is made either way.
#pragma once

#include <string>
#include <vector>

namespace sniper {

std::vector<std::string> startAssetsFirst();

}  // namespace sniper
