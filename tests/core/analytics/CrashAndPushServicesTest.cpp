#include "src/core/analytics/CrashAndPushServices.h"

#include "engine/services/StandInCrashPush.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

class CrashAndPushTest : public ::testing::Test {
protected:
    ~CrashAndPushTest() override { engine::CrashPushService::SetCurrent(nullptr); }
};

TEST_F(CrashAndPushTest, TheDefaultInstanceIsTakenOnlyOnceTheCheckFindsTheServiceAvailable) {
    struct Case {
        engine::DependencyStatus status;
        int taken;
    };
    for (const Case& c : {Case{engine::DependencyStatus::Available, 1}, Case{engine::DependencyStatus::UnavailableMissing, 0},
                          Case{engine::DependencyStatus::UnavailableUpdating, 0}}) {
        SCOPED_TRACE(engine::DependencyStatusName(c.status));
        engine::CrashPushService::SetCurrent(std::make_unique<engine::StandInCrashPush>());
        auto* fresh = static_cast<engine::StandInCrashPush*>(&engine::CrashPushService::Current());
        fresh->SetStatus(c.status);
        // The hold has to precede the start call, otherwise the zero below could not show that
        // nothing is taken early.
        fresh->HoldAnswers(true);
        CrashAndPushServices::StartCrashAndPushServices({"key", "app-id", "project", "bucket"});
        EXPECT_EQ(fresh->Created(), 1);
        EXPECT_EQ(fresh->LastOptions().applicationId, "app-id");
        EXPECT_EQ(fresh->DefaultInstanceTaken(), 0);  // the check has not answered yet
        fresh->CompleteChecks();
        EXPECT_EQ(fresh->DefaultInstanceTaken(), c.taken);
    }
}

}  // namespace
}  // namespace game
