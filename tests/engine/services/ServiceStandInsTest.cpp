#include "engine/services/AnalyticsService.h"
#include "engine/services/CrashPushService.h"
#include "engine/services/EngagementService.h"
#include "engine/services/StandInAnalytics.h"
#include "engine/services/StandInCrashPush.h"
#include "engine/services/StandInEngagement.h"
#include "engine/log/Trace.h"

#include "engine/device/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ServiceStandIns, AnalyticsEventsGoToTheTraceAndTheKeyNowhere) {
    engine::testing::ScratchFolder folder;
    const std::string traceFile = folder.File("trace.jsonl");
    ASSERT_TRUE(engine::Trace::Open(traceFile));
    engine::StandInAnalytics analytics;
    analytics.StartSession({"ABCDEFGHIJ0123456789", true, false, true, false});
    analytics.LogEvent("LevelUp", {{"NewLevel", "5"}});
    // Closed before the file is read, so that the search below runs over the finished trace.
    engine::Trace::Close();

    EXPECT_EQ(analytics.SessionsStarted(), 1);
    EXPECT_TRUE(analytics.HasApiKey());
    EXPECT_TRUE(analytics.LastOptions().apiKey.empty());
    ASSERT_EQ(analytics.Events().size(), 1u);
    const std::string trace = engine::testing::ScratchFolder::Read(traceFile);
    EXPECT_NE(trace.find(R"("analytics":{"event":"LevelUp","parameters":{"NewLevel":"5"}})"), std::string::npos) << trace;
    // Looks for the first ten characters only, so a shortened key in the trace would be caught as
    // well.
    EXPECT_EQ(trace.find("ABCDEFGHIJ"), std::string::npos);
}

TEST(ServiceStandIns, EngagementRecordsCallsAndDeliversTheUsersActions) {
    engine::StandInEngagement engagement;
    std::vector<std::string> actions;
    auto subscription = engagement.performedAction.Subscribe([&](const std::string& p) { actions.push_back(p); });
    engagement.StartEngine();
    engagement.TrackEvent("Login", "{}");
    engagement.ShowActivity("Home");
    engagement.DeliverPerformedAction(R"({"deepLink":{}})");

    using Kind = engine::StandInEngagement::CallKind;
    // StartEngine, TrackEvent and ShowActivity make the three; the delivered action goes to the
    // subscriber and is not counted as a call.
    ASSERT_EQ(engagement.Calls().size(), 3u);
    EXPECT_TRUE(engagement.IsStarted());
    EXPECT_EQ(engagement.CallsOf(Kind::Activity).at(0).name, "Home");
    EXPECT_EQ(actions, std::vector<std::string>{R"({"deepLink":{}})"});
}

TEST(ServiceStandIns, HeldDependencyChecksAnswerOnlyWhenCompleted) {
    engine::StandInCrashPush service;
    service.Create({"secret-key", "app", "project", "bucket"});
    EXPECT_TRUE(service.HasApiKey());
    EXPECT_TRUE(service.LastOptions().apiKey.empty());
    EXPECT_EQ(service.LastOptions().storageBucket, "bucket");

    std::vector<engine::DependencyStatus> answers;
    service.SetStatus(engine::DependencyStatus::UnavailableMissing);
    // From here a check is stored instead of answered, which lets a test look at the time between
    // question and answer.
    service.HoldAnswers(true);
    service.CheckDependencies([&](engine::DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    service.CompleteChecks();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_STREQ(engine::DependencyStatusName(answers[0]), "UnavailableMissing");
    // Nothing is pending any more, so a second completion must not call the same callback again.
    service.CompleteChecks();
    EXPECT_EQ(answers.size(), 1u);
}

TEST(ServiceStandIns, SettingNoServiceRestoresAFreshStandIn) {
    engine::AnalyticsService::SetCurrent(std::make_unique<engine::StandInAnalytics>());
    engine::AnalyticsService::Current().LogEvent("A", {});
    engine::AnalyticsService::SetCurrent(nullptr);
    // The cast yields null if the current service is of some other type, which the next line
    // checks before fresh is used.
    auto* fresh = dynamic_cast<engine::StandInAnalytics*>(&engine::AnalyticsService::Current());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Events().empty());
}

}  // namespace
