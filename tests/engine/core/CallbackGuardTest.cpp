#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "support/ScarceMemory.h"

namespace cacao {
namespace {

TEST(CallbackGuard, WhatABodyThrowsIsCaughtAndTheFirstTextKept) {
  CallbackGuard guard;
  EXPECT_TRUE(guard.Run([] {}));
  EXPECT_FALSE(guard.failed());
  EXPECT_STREQ(guard.what(), "");

  EXPECT_FALSE(guard.Run([] { throw std::runtime_error("the header would not fit"); }));
  EXPECT_FALSE(guard.Run([] { throw 7; }));  // a later failure: the first one stopped the library
  EXPECT_TRUE(guard.failed());
  EXPECT_STREQ(guard.what(), "the header would not fit");

  CallbackGuard odd;
  EXPECT_FALSE(odd.Run([] { throw 7; }));
  EXPECT_STREQ(odd.what(), "an exception that is not a std::exception");

  CallbackGuard longWinded;  // a text longer than the guard keeps is cut, not overrun
  EXPECT_FALSE(longWinded.Run([] { throw std::runtime_error(std::string(5000, 'x')); }));
  EXPECT_EQ(std::string(longWinded.what()), std::string(199, 'x'));
}

// The report of a failure is one log line, and reporting never throws: not with the memory
// gone, not with a log sink that throws.
TEST(CallbackGuard, TheFailureIsLoggedOnceAndTheLogNeverThrowsBack) {
  LogCapture capture;
  CallbackGuard guard;
  guard.LogOnce("nothing failed");
  EXPECT_FALSE(guard.Run([] { throw std::runtime_error("no room"); }));
  guard.LogOnce("the page's frame");
  guard.LogOnce("the page's frame");
  EXPECT_EQ(capture.Count("the page's frame: no room"), 1);
  EXPECT_FALSE(capture.Contains("nothing failed"));

  const int throwing = Log::AddSink([](LogLevel, std::string_view) { throw std::runtime_error("the sink broke"); });
  CallbackGuard sinkFails;
  EXPECT_FALSE(sinkFails.Run([] { throw std::runtime_error("first"); }));
  EXPECT_NO_THROW(sinkFails.LogOnce("with a throwing sink"));
  Log::RemoveSink(throwing);
  EXPECT_EQ(capture.Count("with a throwing sink: first"), 1);

  CallbackGuard starved;
  EXPECT_FALSE(starved.Run([] { throw std::bad_alloc(); }));
  {
    const test::ScarceMemory scarce(1);
    EXPECT_NO_THROW(starved.LogOnce("with no memory at all"));
    EXPECT_GT(scarce.refused(), 0);
  }
  EXPECT_FALSE(capture.Contains("with no memory at all"));
}

}  // namespace
}  // namespace cacao
