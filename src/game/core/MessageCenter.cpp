/*
 * Keeps a list of handlers per string key and calls them from a copy. Register appends, so a
 * handler registered twice runs twice, and Remove takes back one registration at a time. Send
 * picks its copy by nesting depth, so sends made from inside handlers do not overwrite the one in
 * progress.
 */
#include "game/core/MessageCenter.h"

#include <algorithm>

namespace cacao {

MessageCenter& MessageCenter::Instance() {
  // Never deleted, so it can still be used while static objects are being destroyed at exit.
  static MessageCenter* instance = new MessageCenter();
  return *instance;
}

void MessageCenter::Register(std::string_view key, const MessageHandler& handler) {
  auto found = dictionaryMessage.find(key);
  if (found == dictionaryMessage.end()) {
    found = dictionaryMessage.emplace(std::string(key), std::vector<MessageHandler>{}).first;
  }
  found->second.push_back(handler);
}

void MessageCenter::Remove(std::string_view key, const MessageHandler& handler) {
  auto found = dictionaryMessage.find(key);
  if (found == dictionaryMessage.end() || found->second.empty()) return;
  auto& list = found->second;
  auto last = std::find(list.rbegin(), list.rend(), handler);
  // base() of the next reverse iterator points at the found element itself: removing A from A, B,
  // A leaves A, B.
  if (last != list.rend()) list.erase(std::next(last).base());
}

void MessageCenter::Send(std::string_view key, const MessageData* data) {
  auto found = dictionaryMessage.find(key);
  if (found == dictionaryMessage.end() || found->second.empty()) return;
  const std::size_t depth = sendDepth_;
  if (snapshots_.size() <= depth) snapshots_.resize(depth + 1);
  snapshots_[depth].assign(found->second.begin(), found->second.end());
  ++sendDepth_;
  struct DepthGuard {
    MessageCenter& center;
    std::size_t depth;
    // Being a destructor, this also restores the depth when a handler throws.
    ~DepthGuard() {
      center.snapshots_[depth].clear();  // keeps the capacity, lets go of lambda captures
      --center.sendDepth_;
    }
  } guard{*this, depth};
  // A nested send may grow the outer vector; the inner buffers keep their elements in place,
  // but the buffer is indexed afresh on every step.
  for (std::size_t i = 0; i < snapshots_[depth].size(); ++i) snapshots_[depth][i](data);
}

void MessageCenter::Clear() { dictionaryMessage.clear(); }

std::size_t MessageCenter::HandlerCount(std::string_view key) const {
  auto found = dictionaryMessage.find(key);
  return found == dictionaryMessage.end() ? 0 : found->second.size();
}

}  // namespace cacao
