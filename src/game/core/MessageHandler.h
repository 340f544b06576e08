#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "game/core/MessageData.h"

namespace cacao {

// One receiver of a message. Handlers compare by identity, not by value: the same method bound
// to the same object is the same handler, so a page can build a fresh handler in its
// RemoveEvent and still take back the registration made in AddEvent. A lambda has no such
// identity, so each Lambda() gets a token; keep the returned handler to remove it later.
// Copying a handler never allocates (sends copy the list they are about to call).
class MessageHandler {
 public:
  using Callable = std::function<void(const MessageData*)>;

  template <class Receiver, class Class>
  static MessageHandler Of(Receiver* receiver, void (Class::*method)(const MessageData*)) {
    return Bind<Class>(static_cast<Class*>(receiver), method, &CallWithData<Class>);
  }
  // For receivers that ignore the payload.
  template <class Receiver, class Class>
  static MessageHandler Of(Receiver* receiver, void (Class::*method)()) {
    return Bind<Class>(static_cast<Class*>(receiver), method, &CallWithoutData<Class>);
  }
  static MessageHandler Function(void (*function)(const MessageData*));
  static MessageHandler Lambda(Callable callable);

  void operator()(const MessageData* data) const;
  bool operator==(const MessageHandler& other) const;

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  using Trampoline = void (*)(void* receiver, const MethodBytes& method, const MessageData* data);
  enum class Kind : std::uint8_t { Method, Function, Lambda };

  template <class Class, class Method>
  static MessageHandler Bind(Class* receiver, Method method, Trampoline trampoline) {
    static_assert(sizeof(Method) <= sizeof(MethodBytes), "member pointer wider than expected");
    MessageHandler handler;
    handler.kind_ = Kind::Method;
    handler.receiver_ = receiver;
    std::memcpy(handler.method_.data(), &method, sizeof(Method));
    handler.trampoline_ = trampoline;
    return handler;
  }
  template <class Class>
  static void CallWithData(void* receiver, const MethodBytes& bytes, const MessageData* data) {
    void (Class::*method)(const MessageData*);
    std::memcpy(&method, bytes.data(), sizeof(method));
    (static_cast<Class*>(receiver)->*method)(data);
  }
  template <class Class>
  static void CallWithoutData(void* receiver, const MethodBytes& bytes, const MessageData*) {
    void (Class::*method)();
    std::memcpy(&method, bytes.data(), sizeof(method));
    (static_cast<Class*>(receiver)->*method)();
  }

  Kind kind_ = Kind::Function;
  void* receiver_ = nullptr;
  MethodBytes method_{};
  Trampoline trampoline_ = nullptr;
  void (*function_)(const MessageData*) = nullptr;
  std::uint64_t token_ = 0;
  std::shared_ptr<const Callable> callable_;
};

}  // namespace cacao
