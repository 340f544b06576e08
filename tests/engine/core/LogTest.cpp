/*
 * Checks that a capture joins a message's parts into one text and holds only what was logged
 * during its own lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace cacao {

TEST(Log, CaptureSeesEveryLevelAndStopsWhenGone) {
  {
    LogCapture capture;
    Log::Error("错误的str ", "BasicMoveSpeed_Froklift");
    Log::Debug("quiet ", 3);
    EXPECT_TRUE(capture.Contains("错误的str BasicMoveSpeed_Froklift"));
    EXPECT_EQ(capture.Count("quiet 3"), 1);
  }
  LogCapture later;
  EXPECT_FALSE(later.Contains("quiet"));
}

}  // namespace cacao
