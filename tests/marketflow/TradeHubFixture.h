#pragma once

#include "tests/core/hub/HubFixture.h"

#include <cstdint>

namespace game::testing {

// The hub with the trade service's address, signed in as u1 ("Ace", registered), the server
// clock at NOW.
class TradeHubTest : public HubTest {
protected:
    static constexpr std::int32_t NOW = 1700000000;

    TradeHubTest() {
        AppConfig config = HubConfig();
        config.remoteConfigURLForTrade = "http://trade.test/";
        AppConfig::SetInstance(config);
        Initialize();
        UserDetailsResponseModel user;
        user.user_id = "u1";
        user.nick_name = "Ace";
        user.source = "Email";
        user.on_boarding_v2 = 1;
        hub->Data()->userDataModel = user;
        hub->GetAPIHandler()->SetCurrentTimestamp(NOW);
    }
};

}  // namespace game::testing
