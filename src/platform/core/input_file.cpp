#include "platform/core/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sniper {

InputFile openInputFile(const std::filesystem::path& path, std::string& why, std::uintmax_t* size) {
  // O_NONBLOCK: opening a pipe for reading otherwise waits until something opens it for writing.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = errno == ENOENT   ? "does not exist"
          : errno == EISDIR ? "is a folder, not a file"
                            : std::string("cannot be opened (") + std::strerror(errno) + ")";
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file (a pipe or a device)";
    ::close(fd);
    return nullptr;
  }
  // Reads of a regular file never wait anyway; clear the flag so the stream behaves as any other.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    why = std::string("cannot be opened (") + std::strerror(errno) + ")";
    ::close(fd);
    return nullptr;
  }
  if (size) *size = static_cast<std::uintmax_t>(st.st_size);
  return InputFile(f);
}

bool readInputFile(const std::filesystem::path& path, std::string& text, std::string& why, std::uintmax_t maxBytes) {
  std::uintmax_t size = 0;
  InputFile f = openInputFile(path, why, &size);
  if (!f) return false;
  const std::string tooLarge = "is larger than " + byteSizeText(maxBytes);
  if (size > maxBytes) {
    why = tooLarge;
    return false;
  }
  text.clear();
  text.reserve(static_cast<std::size_t>(size));
  // The file may grow while it is read: the cap holds for what is read, not only for the size it was opened at.
  char buffer[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f.get());
    if (text.size() + n > maxBytes) {
      why = tooLarge;
      return false;
    }
    text.append(buffer, n);
    if (n < sizeof buffer) break;
  }
  if (std::ferror(f.get())) {
    why = "cannot be read";
    return false;
  }
  return true;
}

std::string byteSizeText(std::uintmax_t bytes) {
  if (bytes >= (1u << 30) && bytes % (1u << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace sniper
