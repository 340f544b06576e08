#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/MessageData.h"
#include "game/core/MessageHandler.h"

namespace cacao {

// The process-wide, string-keyed message board. Handlers run synchronously, in registration
// order, on the main thread. A send calls the list as it stood when the send began, so a
// handler may register or remove handlers (itself included) without disturbing that send.
class MessageCenter {
 public:
  static MessageCenter& Instance();

  void Register(std::string_view key, const MessageHandler& handler);
  // Takes back the last registration of this handler under the key; the key stays known.
  void Remove(std::string_view key, const MessageHandler& handler);
  // data may be null: most messages carry no payload.
  void Send(std::string_view key, const MessageData* data = nullptr);
  void Send(std::string_view key, const MessageData& data) { Send(key, &data); }
  void Clear();

  // How many handlers the key holds now (0 for an unknown key).
  std::size_t HandlerCount(std::string_view key) const;

  MessageCenter(const MessageCenter&) = delete;
  MessageCenter& operator=(const MessageCenter&) = delete;

 private:
  MessageCenter() = default;

  std::map<std::string, std::vector<MessageHandler>, std::less<>> dictionaryMessage;
  // One reusable copy per nesting depth: a handler's own send gets a buffer of its own, and
  // warm sends allocate nothing.
  std::vector<std::vector<MessageHandler>> snapshots_;
  std::size_t sendDepth_ = 0;
};

}  // namespace cacao
