// Opening the files the program reads (scenes, prefabs, scripts, replays, cases files, cached assets, settings).
// Only regular files are read: a named pipe or a device at the path is refused at once instead of blocking the start
// for ever (a pipe without a writer) or filling memory (/dev/zero). Every reader also caps the size it takes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace sniper {

// Larger than any scene, prefab, script, cases file or font the game has, small enough to read into memory.
inline constexpr std::uintmax_t kMaxInputFileBytes = 64u << 20;

struct InputFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using InputFile = std::unique_ptr<std::FILE, InputFileCloser>;

// Opens `path` for reading when it is a regular file, without ever waiting on it. Null otherwise, with why it is
// not read in `why`, worded to follow the file's name: "does not exist", "is a folder, not a file", "is not a
// regular file (a pipe or a device)", "cannot be opened (Permission denied)".
// `size` gets the file's size as it was opened.
InputFile openInputFile(const std::filesystem::path& path, std::string& why, std::uintmax_t* size = nullptr);

// Reads a whole regular file of at most `maxBytes` into `text`. False with the reason in `why` when it cannot
// ("is larger than 64 MiB" among the reasons above).
bool readInputFile(const std::filesystem::path& path, std::string& text, std::string& why,
                   std::uintmax_t maxBytes = kMaxInputFileBytes);

// "1 GiB", "64 MiB", "512 KiB", "100 bytes": a size cap as messages name it.
std::string byteSizeText(std::uintmax_t bytes);

}  // namespace sniper
