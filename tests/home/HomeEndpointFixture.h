/*
 * Gives each home service its own address on a test host and offers short helpers to set replies
 * and read sent bodies. The config is installed in the constructor, before a test body makes its
 * calls.
 */
#pragma once

#include "core/DataHandlerFixture.h"

#include <string>

namespace game::testing {

// The REST client over the fake HTTP client, with an address for every home request.
struct HomeEndpointTest : DataHandlerTest {
    HomeEndpointTest() {
        AppConfig config = TestConfig();
        config.remoteConfigURLForAchievements = "http://test/achievements";
        config.remoteConfigURLForQuest = "http://test/quests";
        config.remoteConfigURLForClaimFreeSpin = "http://test/spin/free";
        config.remoteConfigURLForPurchaseSpin = "http://test/spin/buy";
        config.remoteConfigURLForVideoAdClaim = "http://test/video";
        config.remoteConfigURLForPromoCode = "http://test/promo";
        config.remoteConfigURLForPurchaseWithCoin = "http://test/coins";
        config.remoteXPInfoURL = "http://test/xp";
        config.remoteConfigURLForSpinWheel = "http://test/spin";
        AppConfig::SetInstance(config);
    }
    // The handler holds its own copy of the text, so the caller's string may be a temporary.
    void AnswerAll(const std::string& text) {
        http->SetHandler([text](const engine::HttpRequest&) { return engine::FakeReply::Text(text); });
    }
    // Counts from 0 in sending order. A request without a body reads as an empty string.
    std::string Body(std::size_t index) const {
        const auto& request = http->Requests().at(index);
        return request.body ? std::string(request.body->begin(), request.body->end()) : "";
    }
};

}  // namespace game::testing
