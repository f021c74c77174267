#pragma once

#include "core/hub/HubFixture.h"
#include "common/FakeNetOffers.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/net/CoinPurchase.h"
#include "src/store/screen/StoreView.h"

#include "engine/core/GameObject.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing {

// The hub with the store open on empty lists and a signed-in user with the coins given; a
// purchase test places its cell under CellParent.
class StorePurchaseTest : public HubTest {
protected:
    explicit StorePurchaseTest(int coins) {
        AppConfig config = Config();
        config.remoteConfigURLForStoreBrand = "http://test/store-brand";
        AppConfig::SetInstance(config);
        Initialize();
        http->SetHandler([](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            if (request.url.find("latestBrands") != std::string::npos)
                return engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":1700000000,"data":{"brands":[]}})");
            if (request.url.find("coinBundle") != std::string::npos || request.url.find("/v2/box?") != std::string::npos)
                return engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":1700000000,"data":[]})");
            return std::nullopt;
        });
        scenes().SwitchScene(SceneType::StoreScene, {});
        EXPECT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<StoreView>() != nullptr; }, 15))
            << "the store screen came within 15 s";
        harness.StepSeconds(1);
        UserDetailsResponseModel user;
        user.user_id = "u1";
        user.score.coins = coins;
        hub->Data()->userDataModel = user;
    }


    // A holder on the top canvas, named as given.
    engine::GameObject& CellParent(const std::string& name) {
        auto& holder = engine::GameObject::Create(name);
        holder.SetParent(hub->GetSceneHandler()->topCanvas.get());
        return holder;
    }

    // The bodies sent to url, in order.
    std::vector<std::string> BodiesSent(const std::string& url) const {
        std::vector<std::string> bodies;
        for (const auto& request : http->Requests())
            if (request.url == url && request.body) bodies.emplace_back(request.body->begin(), request.body->end());
        return bodies;
    }
    // The slow-reply alert is up; its RELOAD is tapped.
    void ExpectSlowReplyAlertAndReload() {
        AlertView* shown = alerts().CurrentAlertView();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ShownTitle(), "INFORMATION");
        EXPECT_EQ(shown->ShownText(), "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE");
        EXPECT_EQ(shown->ShownButtons(), (std::vector<std::string>{"RETURN HOME", "RELOAD"}));
        shown->RightButtonAction();
    }

    int purchaseIds = 0;  // the purchase ids drawn: "buy-1", "buy-2", ...
    testing_support::FakePurchaseIds ids{[this] { return "buy-" + std::to_string(++purchaseIds); }};
};

}  // namespace game::testing
