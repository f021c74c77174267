/*
 * Checks that GameServices answers from the objects given to Attach: coins and onboarding from the
 * data handler's user record, the time from the REST client. As long as one of these has nothing
 * to offer, the answer is zero or false.
 */
#include "core/DataHandlerFixture.h"

#include "src/core/GameServices.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace game {
namespace {

using GameServicesTest = testing::DataHandlerTest;

TEST_F(GameServicesTest, BeforeTheUserAndTheClientCameItAnswersZeroAndNo) {
    const GameServices& services = GameServices::Current();
    EXPECT_EQ(services.UserCoins(), 0);
    EXPECT_FALSE(services.OnboardingFinished());
    EXPECT_EQ(services.ServerNow(), 0);
    GameServices::Current().Attach(&api, &dataHandler, nullptr);  // no user record yet
    EXPECT_EQ(services.UserCoins(), 0);
    EXPECT_FALSE(services.OnboardingFinished());
}

TEST_F(GameServicesTest, CoinsAndOnboardingComeFromTheUsersRecord) {
    GameServices::Current().Attach(&api, &dataHandler, nullptr);
    // An on_boarding_v2 of 1 or 2 counts as finished, 0 does not. Attach runs once, before the
    // records are replaced, so the values must be read at each call and not kept from the time of
    // attaching.
    const struct {
        int coins;
        int onBoarding;
        bool finished;
    } cases[] = {{750, 0, false}, {0, 1, true}, {12, 2, true}};
    for (const auto& c : cases) {
        dataHandler.userDataModel = User(c.coins);
        dataHandler.userDataModel->on_boarding_v2 = c.onBoarding;
        EXPECT_EQ(GameServices::Current().UserCoins(), c.coins);
        EXPECT_EQ(GameServices::Current().OnboardingFinished(), c.finished) << c.onBoarding;
    }
}

TEST_F(GameServicesTest, ServerNowIsTheRestClientsClock) {
    GameServices::Current().Attach(&api, &dataHandler, nullptr);
    api.SetCurrentTimestamp(std::int32_t{1700000000});
    const std::int32_t now = GameServices::Current().ServerNow();
    EXPECT_GE(now, 1700000000);
    // The margin of 5 seconds leaves room for a slow test run.
    EXPECT_LE(now, 1700000000 + 5);  // the client's clock runs on from the server's time
}

}  // namespace
}  // namespace game
