/*
 * Builds, calls and compares handlers of three kinds, with `kind_` deciding which fields count. A
 * default-made handler is a Function with a null pointer, and calling it does nothing.
 */
#include "game/core/MessageHandler.h"

#include <atomic>
#include <utility>

namespace cacao {

MessageHandler MessageHandler::Function(void (*function)(const MessageData*)) {
  MessageHandler handler;
  handler.kind_ = Kind::Function;
  handler.function_ = function;
  return handler;
}

MessageHandler MessageHandler::Lambda(Callable callable) {
  static std::atomic<std::uint64_t> nextToken{1};
  MessageHandler handler;
  handler.kind_ = Kind::Lambda;
  // Tokens need only be unique, so relaxed ordering is enough.
  handler.token_ = nextToken.fetch_add(1, std::memory_order_relaxed);
  // Copies of the handler share this one callable, including any state it captured.
  handler.callable_ = std::make_shared<const Callable>(std::move(callable));
  return handler;
}

void MessageHandler::operator()(const MessageData* data) const {
  switch (kind_) {
    case Kind::Method:
      trampoline_(receiver_, method_, data);
      break;
    case Kind::Function:
      if (function_ != nullptr) function_(data);
      break;
    case Kind::Lambda:
      if (callable_ && *callable_) (*callable_)(data);
      break;
  }
}

bool MessageHandler::operator==(const MessageHandler& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Method:
      // The trampoline is compared too, since it carries the class and signature that the raw
      // method bytes lack.
      return receiver_ == other.receiver_ && trampoline_ == other.trampoline_ && method_ == other.method_;
    case Kind::Function:
      return function_ == other.function_;
    case Kind::Lambda:
      return token_ == other.token_;
  }
  return false;
}

}  // namespace cacao
