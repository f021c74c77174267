/*
 * Checks the text the logger hands to its sink, with secrets masked and low levels dropped. The
 * sink, the secrets and the minimum level are static state, so TearDown resets them for the next
 * test.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture by pointer, so it has to go before the fixture is
        // destroyed.
        Log::SetSink(nullptr);
        Log::ClearSecrets();
        Log::SetMinimumLevel(LogLevel::Info);
    }
    std::vector<std::string> lines;
};

TEST_F(LogTest, RegisteredSecretsNeverReachALine) {
    Log::AddSecret("salt-1234");
    Log::AddSecret("salt-1234-and-more");  // holds the first: replaced whole
    Log::AddSecret("abc");                 // too short to be told from ordinary text
    Log::Warning("APIHandler", "signed with salt-1234 and salt-1234-and-more, abc");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "warning APIHandler: signed with *** and ***, abc");
    // Two secrets back to back are masked separately: three asterisks twice make the six after the
    // x.
    EXPECT_EQ(Log::Redact("xsalt-1234salt-1234"), "x******");
}

TEST_F(LogTest, LinesBelowTheMinimumLevelAreDropped) {
    Log::Debug("a", "hidden by default");
    Log::Info("a", "shown");
    Log::SetMinimumLevel(LogLevel::Error);
    Log::Warning("a", "hidden now");
    Log::Error("a", "shown too");
    EXPECT_EQ(lines, (std::vector<std::string>{"info a: shown", "error a: shown too"}));
}

}  // namespace
}  // namespace engine
