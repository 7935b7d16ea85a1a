// The store's lock: flock() on a file of its own. The store file itself is not used, because SQLite's locks on it
// are POSIX record locks, which a second descriptor on the same file would drop when it is closed, and because a
// damaged store is renamed aside while the path stays the player's.
#include "platform/store/store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace sniper {

StoreLock StoreLock::take(const std::filesystem::path& store) {
  std::filesystem::path file = store;
  file += ".lock";
  StoreLock lock;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A read-only folder may still hold the lock file of an earlier run; a shared read is enough to lock it.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return lock;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    lock.result_ = errno == EWOULDBLOCK ? Result::InUse : Result::Unavailable;
    ::close(fd);
    return lock;
  }
  lock.fd_ = fd;
  lock.result_ = Result::Held;
  return lock;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), result_(std::exchange(other.result_, Result::Unavailable)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    result_ = std::exchange(other.result_, Result::Unavailable);
  }
  return *this;
}

}  // namespace sniper
