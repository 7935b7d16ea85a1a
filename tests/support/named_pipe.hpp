// A named pipe nobody writes to, for the tests of readers that must never block on one. Should a reader block on it
// all the same, the pipe is opened for writing after a few seconds and closed again, so that the reader sees an
// empty file and goes on, and the test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace sniper::test {

class NamedPipe {
 public:
  explicit NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
    EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0) << path_;
    watchdog_ = std::thread([this] {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!done_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      while (!done_) {
        // Opening for writing without waiting succeeds only while a reader has the pipe open.
        if (const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
          ::close(fd);
          blocked_ = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;
  ~NamedPipe() {
    done_ = true;
    watchdog_.join();
    EXPECT_FALSE(blocked_) << "a reader waited on the pipe " << path_;
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
  std::atomic<bool> done_{false};
  std::atomic<bool> blocked_{false};
  std::thread watchdog_;
};

}  // namespace sniper::test
