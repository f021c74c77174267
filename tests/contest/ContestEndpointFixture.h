#pragma once

#include "common/FakeApiFixture.h"
#include "common/TestSecrets.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/contest/ContestAPI.h"

#include <string>

namespace game::testing {

// The contest servers over the fake HTTP client.
struct ContestEndpointTest : testing_support::FakeApiTest {
    ContestEndpointTest() {
        AppConfig config;
        config.remoteContestsDataURL = "http://contest.test/c";
        config.remoteContestseligibleTeamCardsURL = "http://cards.test/eligible";
        config.TOKEN_DATA_PATH = "/token.dat";
        config.LINK_TOKEN_PATH = "/link.dat";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
    }
    // Lets the transport answer and the main-thread queue hand the replies on.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            MainThreadQueue::Drain();
        }
    }

    ContestAPI contest{&api};
};

}  // namespace game::testing
