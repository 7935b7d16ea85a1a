// Keeps a second copy of the game off a saved-settings file that one copy is using. Each copy reads the store once
// as it starts and then writes from what it holds, so two copies on one file would each overwrite the other's
// progress (a rifle bought in one and paid for with cash the other had already spent). The first copy holds an
// advisory lock on "<file>.lock" next to the store for as long as it runs; the operating system drops it when the
// process ends, however it ends.
#pragma once

#include <filesystem>

namespace sniper {

class StoreLock {
 public:
  enum class Result {
    Held,         // this process holds the store now
    InUse,        // another process holds it
    Unavailable,  // no lock file can be made or opened (no folder, a read-only one): the store will not be written
  };

  // Tries once, without waiting. Opens the lock file close-on-exec, so that programs the game starts never hold it.
  static StoreLock take(const std::filesystem::path& store);

  StoreLock() = default;
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  Result result() const { return result_; }

 private:
  int fd_ = -1;
  Result result_ = Result::Unavailable;
};

}  // namespace sniper
