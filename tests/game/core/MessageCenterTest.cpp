/*
 * Pins down how MessageCenter keeps handlers under string keys and calls them: in registration
 * order, within Send itself, and from a list that changes made during a send do not touch.
 * Handlers wrap either a method of an object or a lambda, and their identity decides what Remove
 * takes out. Most tests let handlers append to a list of names and compare it with the expected
 * order. Handlers left registered refer to locals of a finished test, so a key must not be sent to
 * again from another test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"

namespace cacao {
namespace {

// Each test uses keys of its own: the center lives for the process.
std::string Key(const char* name) { return std::string("test.") + name; }

// Records what reaches it. The calls list is shared between listeners so that their order shows,
// and it must be set before a message arrives. lastData is only borrowed from the sender: compare
// its address, do not read it after the send. OnPing takes no payload and marks its entry with "!"
// to tell it from OnMessage.
struct Listener {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  const MessageData* lastData = nullptr;
  void OnMessage(const MessageData* data) {
    lastData = data;
    calls->push_back(name);
  }
  void OnPing() { calls->push_back(name + "!"); }
};

TEST(MessageCenter, UnknownOrEmptiedKeysAreQuiet) {
  auto& center = MessageCenter::Instance();
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  // Sending to a key nobody registered, or removing from it, must pass silently, and the count for
  // it is 0.
  center.Send(Key("never"));
  center.Remove(Key("never"), MessageHandler::Of(&a, &Listener::OnMessage));
  EXPECT_EQ(center.HandlerCount(Key("never")), 0u);

  center.Register(Key("emptied"), MessageHandler::Of(&a, &Listener::OnMessage));
  center.Remove(Key("emptied"), MessageHandler::Of(&a, &Listener::OnMessage));
  center.Send(Key("emptied"));
  EXPECT_TRUE(calls.empty());
}

TEST(MessageCenter, CallsInRegistrationOrderWithTheSamePayload) {
  auto& center = MessageCenter::Instance();
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  // b goes in before a, so the expected order can come only from registration and not from names
  // or declaration order.
  center.Register(Key("order"), MessageHandler::Of(&b, &Listener::OnMessage));
  center.Register(Key("order"), MessageHandler::Of(&a, &Listener::OnMessage));
  center.Register(Key("order"), MessageHandler::Of(&a, &Listener::OnPing));
  MessageData data(2.5f);
  center.Send(Key("order"), data);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "a!"}));
  // Comparing addresses shows that handlers get the sender's own object and not a copy.
  EXPECT_EQ(a.lastData, &data);
  EXPECT_EQ(b.lastData, &data);
  // A send without a payload hands over a null pointer, so a handler that reads data must check it
  // first.
  center.Send(Key("order"));
  EXPECT_EQ(a.lastData, nullptr);
}

TEST(MessageCenter, FreshHandlerValueRemovesTheSameMethodOnTheSameObject) {
  auto& center = MessageCenter::Instance();
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  // Each handler value here is built afresh, so Remove has to match on object and method together.
  center.Register(Key("identity"), MessageHandler::Of(&a, &Listener::OnMessage));
  center.Register(Key("identity"), MessageHandler::Of(&b, &Listener::OnMessage));
  // Another object, or another method of the same object, is a different handler.
  center.Remove(Key("identity"), MessageHandler::Of(&a, &Listener::OnPing));
  EXPECT_EQ(center.HandlerCount(Key("identity")), 2u);
  center.Remove(Key("identity"), MessageHandler::Of(&a, &Listener::OnMessage));
  center.Send(Key("identity"));
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST(MessageCenter, TwiceRegisteredIsCalledTwiceAndOneRemovalTakesTheLast) {
  auto& center = MessageCenter::Instance();
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  const std::string key = Key("twice");
  center.Register(key, MessageHandler::Of(&a, &Listener::OnMessage));
  center.Register(key, MessageHandler::Of(&b, &Listener::OnMessage));
  center.Register(key, MessageHandler::Of(&a, &Listener::OnMessage));
  center.Send(key);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
  calls.clear();
  // From a, b, a the last a is taken, leaving a, b; taking the first would leave b, a.
  center.Remove(key, MessageHandler::Of(&a, &Listener::OnMessage));
  center.Send(key);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // the last "a" went
}

TEST(MessageCenter, ChangesDuringASendCountFromTheNextSend) {
  auto& center = MessageCenter::Instance();
  const std::string key = Key("during");
  std::vector<std::string> calls;
  Listener late{&calls, "late"};
  // Declared before it is assigned so that the lambda can capture it by reference and remove
  // itself by the same identity.
  MessageHandler self;
  self = MessageHandler::Lambda([&](const MessageData*) {
    calls.push_back("self");
    // The running send keeps the list it began with, self and other: removing self does not make
    // it skip other, and late has to wait. The next send sees other, then late.
    center.Remove(key, self);
    center.Register(key, MessageHandler::Of(&late, &Listener::OnMessage));
  });
  center.Register(key, self);
  center.Register(key, MessageHandler::Lambda([&](const MessageData*) { calls.push_back("other"); }));
  center.Send(key);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "other"}));
  calls.clear();
  center.Send(key);
  EXPECT_EQ(calls, (std::vector<std::string>{"other", "late"}));
}

TEST(MessageCenter, LambdasAreIdentifiedByTheirToken) {
  auto& center = MessageCenter::Instance();
  const std::string key = Key("tokens");
  int count = 0;
  auto body = [&](const MessageData*) { ++count; };
  // The handler value must be kept, because its token is the only way to remove the lambda later.
  MessageHandler first = MessageHandler::Lambda(body);
  center.Register(key, first);
  center.Remove(key, MessageHandler::Lambda(body));  // same body, new token: not the same
  center.Send(key);
  EXPECT_EQ(count, 1);
  center.Remove(key, first);
  center.Send(key);
  EXPECT_EQ(count, 1);
}

TEST(MessageCenter, NestedSendsAndFailuresLeaveTheCenterUsable) {
  auto& center = MessageCenter::Instance();
  const std::string outer = Key("outer"), inner = Key("inner"), failing = Key("failing");
  std::vector<std::string> calls;
  center.Register(inner, MessageHandler::Lambda([&](const MessageData* d) {
                    // Null is written as -1, so "inner7" marks the nested send with a payload and
                    // "inner-1" the later one without.
                    calls.push_back("inner" + std::to_string(d ? d->valueInt : -1));
                  }));
  center.Register(outer, MessageHandler::Lambda([&](const MessageData*) {
                    calls.push_back("outer1");
                    // The temporary payload lives until Send returns, which is long enough because
                    // the inner handlers run inside that call: "inner7" comes before "outer2". The
                    // explicit type selects the integer constructor.
                    center.Send(inner, MessageData(std::int32_t{7}));
                  }));
  center.Register(outer, MessageHandler::Lambda([&](const MessageData*) { calls.push_back("outer2"); }));
  center.Send(outer);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner7", "outer2"}));

  calls.clear();
  center.Register(failing, MessageHandler::Lambda([](const MessageData*) { throw std::runtime_error("boom"); }));
  center.Register(failing, MessageHandler::Lambda([&](const MessageData*) { calls.push_back("after"); }));
  // The exception passes through Send to the caller, and sending on another key afterwards must
  // still work.
  EXPECT_THROW(center.Send(failing), std::runtime_error);
  EXPECT_TRUE(calls.empty());  // the rest of that send is skipped
  center.Send(inner);
  EXPECT_EQ(calls, (std::vector<std::string>{"inner-1"}));
}

TEST(MessageData, EachConstructorSetsOnlyItsField) {
  // The argument's type picks the field, so the integer is spelled as std::int32_t. The other two
  // fields must keep their zero or false.
  MessageData b(true), i(std::int32_t{-4}), f(1.5f);
  EXPECT_TRUE(b.valueBool);
  EXPECT_EQ(b.valueInt, 0);
  EXPECT_EQ(b.valueFloat, 0.0f);
  EXPECT_FALSE(i.valueBool);
  EXPECT_EQ(i.valueInt, -4);
  EXPECT_EQ(i.valueFloat, 0.0f);
  EXPECT_FALSE(f.valueBool);
  EXPECT_EQ(f.valueInt, 0);
  EXPECT_EQ(f.valueFloat, 1.5f);
  // The key's text is not always the constant's name: this one has no underscore.
  EXPECT_STREQ(MessageName::ADD_Diam, "ADDDiam");
  EXPECT_STREQ(MessageName::UpGrade_Item, "UpGrade_Item");
}

}  // namespace
}  // namespace cacao
