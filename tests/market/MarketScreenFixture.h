#pragma once

#include "core/DataHandlerFixture.h"

#include "src/core/GameServices.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/model/Card.h"

#include <string>

namespace game::testing {

// The trade screens over the fake HTTP client, signed in as "me" at level 6.
struct MarketScreenTest : DataHandlerTest {
    MarketScreenTest() {
        AppConfig config = TestConfig();
        config.remoteConfigURLForTrade = "http://trade.test/";
        AppConfig::SetInstance(config);
        UserDetailsResponseModel user;
        user.user_id = "me";
        user.nick_name = "Me";
        user.score.level = 6;
        dataHandler.userDataModel = user;
        GameServices::Current().Attach(&api, &dataHandler, nullptr);
        RegisterTradeTemplates();
    }
    ~MarketScreenTest() override { GameServices::Current().Detach(); }
};

// A copy card_id of the catalogue card meta.
inline Card Copy(const std::string& id, const std::string& meta, bool locked = false) {
    Card card;
    card.card_id = id;
    card.card_meta_id = meta;
    card.lock_status = locked;
    return card;
}

}  // namespace game::testing
