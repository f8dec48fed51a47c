#include <gtest/gtest.h>

#include "platform/app/command_line.hpp"

namespace {

using platform::CommandLine;
using platform::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    auto parsed = ParseCommandLine({"--headless", "--automation", "--user-dir", "/tmp/u", "--data-dir", "d",
                                    "--window", "540x960", "--fullscreen", "--seed", "42", "--ads", "offline",
                                    "--gallery"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
    const auto& cl = std::get<CommandLine>(parsed);
    EXPECT_TRUE(cl.headless && cl.automation && cl.fullscreen && cl.gallery);
    EXPECT_EQ(cl.userDir, "/tmp/u");
    EXPECT_EQ(cl.dataDir, "d");
    EXPECT_EQ(cl.window, std::make_pair(540, 960));
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.ads, "offline");
}

TEST(CommandLine, RefusesBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--user-dir"}, "--user-dir needs a folder"},
        {{"--window", "big"}, "not a size"},
        {{"--window", "10x10"}, "not a size"},
        {{"--window", "540x960x2"}, "not a size"},
        {{"--seed", "-1"}, "not a number"},
        {{"--ads", "remote"}, "local or offline"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args[0];
        EXPECT_NE(std::get<std::string>(parsed).find(c.fragment), std::string::npos) << std::get<std::string>(parsed);
    }
}

}  // namespace
