// Timed sequences: C++20 coroutines that wait in game time between their steps.
//
//   Sequence Gun::fadeOut() {
//     co_await waitSeconds(4);   // game time: stretches in slow motion, waits while the time scale is 0
//     ...
//     co_await nextFrame();
//   }
//   startSequence(fadeOut());
//
// A sequence belongs to the component that started it and is stopped (its frame destroyed) when that component's
// object is deactivated or destroyed.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's C++ library (libc++ 13) still keeps the coroutine types in std::experimental; the compiler
// finds the traits there by itself.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <exception>
#include <utility>

namespace sniper {

class Sequence {
 public:
  struct promise_type {
    enum class Wait { None, GameTime, RealTime, Frame };
    Wait wait = Wait::None;
    double until = 0;          // game or real time at which to resume
    long resumeFrame = 0;      // frame count at or after which to resume (for Frame)
    float pendingSeconds = 0;  // set by the awaiter, turned into `until` by the scheduler

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables.
struct WaitSeconds {
  float seconds;
  bool realTime = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = realTime ? Sequence::promise_type::Wait::RealTime : Sequence::promise_type::Wait::GameTime;
    h.promise().pendingSeconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = Sequence::promise_type::Wait::Frame; }
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time.
inline WaitSeconds waitSeconds(float seconds) { return {seconds, false}; }
// Waits `seconds` of real time, whatever the time scale.
inline WaitSeconds waitRealSeconds(float seconds) { return {seconds, true}; }
// Waits until the next frame's sequence phase.
inline NextFrame nextFrame() { return {}; }

}  // namespace sniper
