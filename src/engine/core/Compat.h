#pragma once
// The few standard-library pieces the browser build's library (libc++ 13, with clang 14) lacks
// or spells differently, in one place so the rest of the code reads as plain C++20. Everything
// else the game uses is common to libstdc++ 12 and libc++ 13: no floating-point to_chars or
// from_chars (engine/core/NumberText has them), no std::ranges algorithms or views, no
// structured bindings captured by lambdas.
#include <cstring>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
// libc++ 13 ships the coroutine machinery only under its experimental name; clang 14 accepts it
// there with a deprecation warning that says nothing about our code.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#include <experimental/coroutine>
namespace cacao::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace cacao::coro
#else
#include <coroutine>
namespace cacao::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace cacao::coro
#endif

namespace cacao {

// std::bit_cast, which libc++ 13 does not have: the same bits read as another type.
template <class To, class From>
To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace cacao
