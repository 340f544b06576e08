#include <gtest/gtest.h>

#include <string>

#include "game/camera/ClickEvent.h"

namespace cacao {
namespace {

// Tap targets come and go while a tap is being delivered: a listener that removes itself
// or another, or adds a new one, must not make anyone hear the tap twice or not at all.
TEST(ClickEvent, ListenersChangingDuringATapAreHandledSafely) {
  ClickEvent event;
  std::string heard;
  int b = 0, c = 0;
  event.AddListener([&](GameObject*) { heard += "a"; });
  b = event.AddListener([&](GameObject*) {
    heard += "b";
    event.RemoveListener(b);  // removes itself
  });
  c = event.AddListener([&](GameObject*) { heard += "c"; });
  event.AddListener([&](GameObject*) {
    heard += "d";
    event.RemoveListener(c);                                // one already called
    event.AddListener([&](GameObject*) { heard += "e"; });  // new: hears the next tap
  });
  event.Invoke(nullptr);
  EXPECT_EQ(heard, "abcd");
  heard.clear();
  event.Invoke(nullptr);
  EXPECT_EQ(heard, "ade") << "b and c are gone; the new listener hears this tap once";
}

TEST(ClickEvent, RemovingAListenerNotYetCalledSkipsIt) {
  ClickEvent event;
  std::string heard;
  int second = 0;
  event.AddListener([&](GameObject*) {
    heard += "1";
    event.RemoveListener(second);
  });
  second = event.AddListener([&](GameObject*) { heard += "2"; });
  event.AddListener([&](GameObject*) { heard += "3"; });
  event.Invoke(nullptr);
  EXPECT_EQ(heard, "13");
}

}  // namespace
}  // namespace cacao
