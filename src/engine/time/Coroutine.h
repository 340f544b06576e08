#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Compat.h"

namespace cacao {

using CoroutineId = std::uint64_t;

// What a step sequence can wait for (co_await WaitForSeconds{2}).
struct WaitForSeconds {
  float seconds;  // game time: stops while the time scale is 0
};
struct WaitForSecondsRealtime {
  float seconds;  // real time: runs on while the game is paused
};
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double amount = 0.0;  // seconds for the timed waits
};

// Coroutine frames come from a small recycling pool, so starting a step sequence in a
// warm game does not reach the heap.
void* AllocateCoroutineFrame(std::size_t size);
void FreeCoroutineFrame(void* frame, std::size_t size) noexcept;

// A step sequence owned by a component (Component::StartCoroutine). Written as a C++20
// coroutine that co_awaits the waits above.
class Coroutine {
 public:
  struct promise_type {
    WaitRequest wait;
    std::exception_ptr failure;

    Coroutine get_return_object() { return Coroutine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    coro::suspend_always await_transform(WaitForSeconds w) noexcept { return Set(WaitKind::GameTime, w.seconds); }
    coro::suspend_always await_transform(WaitForSecondsRealtime w) noexcept {
      return Set(WaitKind::RealTime, w.seconds);
    }
    coro::suspend_always await_transform(WaitForNextFrame) noexcept { return Set(WaitKind::NextFrame, 0); }
    coro::suspend_always await_transform(WaitForEndOfFrame) noexcept { return Set(WaitKind::EndOfFrame, 0); }

    static void* operator new(std::size_t size) { return AllocateCoroutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeCoroutineFrame(frame, size); }

   private:
    coro::suspend_always Set(WaitKind kind, double amount) noexcept {
      wait = {kind, amount};
      return {};
    }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace cacao
