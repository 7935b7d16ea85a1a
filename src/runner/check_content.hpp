// `sniper check-content [DIR]`: loads every scene and prefab of a content folder as the game loads them and resolves
// everything they name (object references, prefabs, asset names, component types, fields and their values,
// operation bindings); then asks every component of each scene whether its set-up is whole (the objects the game
// looks up by name, the references a start manager needs, the zoom controls, an escape target's route). It reports
// every problem it finds, not only the first, as one located line in the content loader's own form:
//   [Level2.json] 'User Interface/ObjPnl': unknown component 'Objectives'
// Exit 0 when the content is sound (the game loads every file), 2 when there is any problem.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sniper {

// Every problem of the content under `dir` (its scenes/ and prefabs/), in file order.
std::vector<std::string> checkContent(const std::string& dir);

// `args` without the program name and the word "check-content".
int runCheckContentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sniper
