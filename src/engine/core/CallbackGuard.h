#pragma once
#include <exception>
#include <string_view>

namespace cacao {

// Where C code calls back into ours (curl's header function, the PNG encoder's writer, the
// page's frame and event callbacks), no exception may leave: unwinding through C frames is
// undefined and would leave the library's own state half changed. The callback runs its body
// in Run, which catches everything and keeps what was thrown without allocating (memory may be
// what ran out), then returns what tells the library to stop; the failure is reported once,
// back on the game's side of the call.
class CallbackGuard {
 public:
  // Runs `body()`; false when it threw (then `failed()` and `what()` say so).
  template <class Body>
  bool Run(Body&& body) noexcept {
    try {
      body();
      return true;
    } catch (const std::exception& e) {
      Note(e.what());
    } catch (...) {
      Note("an exception that is not a std::exception");
    }
    return false;
  }

  bool failed() const { return failed_; }
  const char* what() const { return what_; }  // empty until a body threw; the first failure's text
  // Logs "<context>: <what>" as an error the first time it is called after a failure; never throws.
  void LogOnce(std::string_view context) noexcept;

 private:
  void Note(const char* what) noexcept;

  char what_[200] = {};
  bool failed_ = false;
  bool logged_ = false;
};

}  // namespace cacao
