#include "engine/core/RunState.h"

namespace cacao {

// One at a time from the back: a part whose end asks for another still finds the earlier ones.
void RunState::Clear() {
  while (!entries_.empty()) {
    std::unique_ptr<Part> last = std::move(entries_.back().part);
    entries_.pop_back();
    last.reset();
  }
}

}  // namespace cacao
