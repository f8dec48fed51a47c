#include "core/rv_logger.hpp"

#include <gtest/gtest.h>

#include "platform/log/log.hpp"

namespace sv {
namespace {

TEST(RvLoggerTest, ColorWrapsTheTextInRichTextMarkup) {
    EXPECT_EQ(RvLogger::Color("<!>", "red"), "<color=red><!></color>");
    EXPECT_EQ(RvLogger::Color("", "#FFD700"), "<color=#FFD700></color>");
}

TEST(RvLoggerTest, TheShippedBuildWritesNothing) {
    if (kRvLoggerVerbose) GTEST_SKIP() << "built with SV_RVLOGGER_VERBOSE";
    platform::log::ScopedLogCapture log;
    RvLogger::Log("GameHost", "question ", 3, " asked");
    RvLogger::LogError("GameHost", "no block ", 7);
    RvLogger::LogWarning("GameHost");
    RvLogger::LogSuccess("GameHost", 1.5f);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace sv
