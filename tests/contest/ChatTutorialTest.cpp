/*
 * Checks the contest chat's message log and the contest tutorial's steps as plain objects, with no
 * screen or server. Raw JSON texts go into the log, live or as history, and the entries that
 * remain are compared. The tutorial is asked for the outcome of single steps: which one follows
 * and which preference keys are to be written.
 */
#include "src/contest/chat/ContestChatLog.h"
#include "src/contest/tutorial/ContestTutorialSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace game {
namespace {

// text and nick go into the JSON unescaped, so a quote or backslash in either would make the
// message unreadable.
std::string Message(const std::string& text, const std::string& nick, bool blocked = false) {
    return R"({"message":")" + text + R"(","friendNickName":")" + nick + R"(","otheruserId":"x","Time":100,"userBlocked":)" +
           (blocked ? "true" : "false") + "}";
}

TEST(ContestChatLog, ShowsOnlyItsOwnChannelAndSkipsUnreadable) {
    ContestChatLog log("contest-a", "me", "id-me");
    EXPECT_TRUE(log.Receive("contest-a", Message("hi", "bob")));
    EXPECT_FALSE(log.Receive("contest-b", Message("elsewhere", "bob")));
    EXPECT_FALSE(log.Receive("contest-a", "not json"));
    // This is valid JSON, but message is an array where a text is expected, so it is refused like
    // the unreadable one.
    EXPECT_FALSE(log.Receive("contest-a", R"({"message":[1]})"));
    EXPECT_FALSE(log.Receive("contest-a", Message("blocked", "bob", true)));
    EXPECT_TRUE(log.Receive("contest-a", Message("mine", "me")));
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].line.message, "hi");
    EXPECT_FALSE(log.entries()[0].own);
    EXPECT_TRUE(log.entries()[1].own);
    // The message itself carries the id "x"; an own message, known by the nickname "me", gets the
    // log's user id instead.
    EXPECT_EQ(log.entries()[1].line.otheruserId, "id-me");
}

TEST(ContestChatLog, HistoryLeavesFlaggedOutAndKeepsTheNewest200) {
    ContestChatLog log("c", "me", "id");
    log.SetHistory({Message("one", "a"), Message("bad", "b"), Message("two", "a")}, {Message("bad", "b")});
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[1].line.message, "two");
    // Two entries are already there, so 200 more make 202 and the oldest two, "one" and "two",
    // fall out: m0 becomes the first.
    for (int i = 0; i < 200; ++i) log.Receive("c", Message("m" + std::to_string(i), "a"));
    ASSERT_EQ(log.entries().size(), 200u);
    EXPECT_EQ(log.entries().front().line.message, "m0");
    EXPECT_EQ(log.entries().back().line.message, "m199");
}

TEST(ContestChatLog, InputCounterAndTrimmedSend) {
    EXPECT_EQ(ContestChatLog::CharactersLeft(std::string(120, 'a')), 180);
    EXPECT_EQ(ContestChatLog::CharactersLeft(""), 300);
    EXPECT_EQ(ContestChatLog::Outgoing("   "), "");
    EXPECT_EQ(ContestChatLog::Outgoing("  go team \n"), "go team");
}

TEST(ContestChatLog, TimesTellDaysApart) {
    // The expected texts are UTC times, and tzset makes the C library take up the changed TZ. The
    // setting stays for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    const std::int64_t noon = 1700000000 - 1700000000 % 86400 + 12 * 3600;  // 2023-11-14 12:00:00
    EXPECT_EQ(ContestChatLog::TimeText(noon, noon - 2 * 3600), "10:00:00");
    EXPECT_EQ(ContestChatLog::TimeText(noon, noon - 3 * 86400), "11/11/2023");
    // Within a day but yesterday: the date, not a time that reads as today's.
    EXPECT_EQ(ContestChatLog::TimeText(noon, noon - 13 * 3600), "11/13/2023");
    // Now is 22:00 and the message is from 21:00:30 the same day, so the time is shown.
    EXPECT_EQ(ContestChatLog::TimeText(noon + 10 * 3600, noon + 9 * 3600 + 30), "21:00:30");
}

TEST(ContestTutorialSteps, StepsOneToThreeRepeatUntilStepFour) {
    EXPECT_EQ(ContestTutorialSteps::Next(1).nextStep, 2);
    EXPECT_EQ(ContestTutorialSteps::Next(2).nextStep, 3);
    const auto third = ContestTutorialSteps::Next(3);
    EXPECT_EQ(third.nextStep, 0);
    EXPECT_TRUE(third.writes.empty()) << "step 3 writes nothing, so the builder shows step 1 again";
    const auto fourth = ContestTutorialSteps::Next(4);
    EXPECT_EQ(fourth.nextStep, 0);
    EXPECT_EQ(fourth.writes, std::vector<std::string>{"contest_tutorial_completed"});
    // Step 5 belongs to the team tutorial and leaves no key to write here.
    EXPECT_TRUE(ContestTutorialSteps::Next(5).writes.empty());
    EXPECT_EQ(ContestTutorialSteps::Skip().writes,
              (std::vector<std::string>{"contest_tutorial_completed", "contest_team_tutorial_completed"}));
    ASSERT_TRUE(ContestTutorialSteps::StepOf(2));
    EXPECT_STREQ(ContestTutorialSteps::StepOf(2)->hint, "Scroll between position");
    EXPECT_EQ(ContestTutorialSteps::StepOf(3)->handY, 464);
    EXPECT_FALSE(ContestTutorialSteps::StepOf(0));
    EXPECT_FALSE(ContestTutorialSteps::StepOf(6));
}

}  // namespace
}  // namespace game
