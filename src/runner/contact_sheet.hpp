// The contact sheet of `sniper certify --sheet FILE.png`: one picture holding a labelled screenshot of every playable
// level at a telling moment, so that a person can look over all the levels at a glance.
#pragma once

#include <string>
#include <vector>

namespace sniper {

// The size of each level's cell on the sheet; the screenshot is taken at twice that, where the HUD sits as a
// player sees it, and shrunk into the cell.
inline constexpr int kSheetShotWidth = 480;
inline constexpr int kSheetShotHeight = 270;
inline constexpr int kSheetRenderWidth = 2 * kSheetShotWidth;
inline constexpr int kSheetRenderHeight = 2 * kSheetShotHeight;

struct SheetEntry {
  std::string label;
  std::string png;  // the screenshot; empty (or unreadable) leaves a grey cell saying so
};

// Lays the screenshots out in rows of up to four, each with its label underneath, and writes the PNG. False with
// the reason in `why` when the file cannot be written.
bool writeContactSheet(const std::vector<SheetEntry>& entries, const std::string& pngPath, std::string& why);

}  // namespace sniper
