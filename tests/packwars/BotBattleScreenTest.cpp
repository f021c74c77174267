#include "packwars/PackWarsTestConfig.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
#include "src/net/NetServices.h"
#include "src/packwars/PackwarsTemplates.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/match/PackwarGameController.h"

#include "engine/net/FakeHttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

constexpr int SCENE = 90;

std::string Hand(const std::string& side, const std::string& user, int base) {
    std::string cards = "[";
    for (int i = 0; i < 5; ++i) {
        const int v = base + i * 7;
        cards += std::string(i ? "," : "") + R"({"card_id":")" + side + std::to_string(i) + R"(","user_id":")" + user +
                 R"(","card_name":"Card )" + side + std::to_string(i) + R"(","speed":)" + std::to_string(v) +
                 R"(,"skill":)" + std::to_string(v + 3) + R"(,"power":)" + std::to_string(v + 5) + R"(,"hands":)" +
                 std::to_string(v + 1) + R"(,"strength":)" + std::to_string(v + 2) + "}";
    }
    return cards + "]";
}

// The pack-wars screen alone in a scene, its REST client over the fake HTTP client.
struct BotBattleScreenTest : ::testing::Test {
    BotBattleScreenTest() {
        testing::UsePackWarsTestConfig();
        NetServices::Reset();
        RegisterPackwarsTemplates();
        engine::SceneManager::RegisterScene(SCENE, "PackwarTest", [this](engine::Scene&) {
            engine::TemplateBuilder b;
            auto& canvas = b.Canvas("MainCanvas");
            api = &b.Object("APIHandler").AddComponent<APIHandler>();
            auto client = std::make_unique<engine::FakeHttpClient>();
            http = client.get();
            http->SetHandler([this](const engine::HttpRequest& request) {
                ++requests;
                if (request.url == "http://pw.test/create")
                    return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"battle_info":{"_id":"B9"}}})");
                if (request.url == "http://pw.test/cards/B9")
                    return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"cards":{"user_one_cards":)" +
                                                   Hand("m", "me", 60) + R"(,"user_two_cards":)" + Hand("o", "bot", 20) + "}}}");
                if (request.url.rfind("http://pw.test/exchange/B9", 0) == 0) ++exchanges;
                return engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":"1"})");
            });
            api->Init(std::move(client));
            GameServices::Current().Attach(api, nullptr, nullptr);
            engine::Resources::Instantiate(PackwarsViewController::TEMPLATE_PATH, &canvas);
        });
    }
    ~BotBattleScreenTest() override {
        MainThreadQueue::Clear();
        NetServices::Reset();
        AppConfig::SetInstance(std::nullopt);
        engine::Resources::UnregisterTemplate(PackwarsViewController::TEMPLATE_PATH);
    }

    engine::Harness harness;
    APIHandler* api = nullptr;
    engine::FakeHttpClient* http = nullptr;
    int requests = 0;
    int exchanges = 0;
};

TEST_F(BotBattleScreenTest, AUserPlaysAFullBattleAgainstTheBotByTaps) {
    ASSERT_TRUE(harness.Boot(SCENE));
    const std::string root = "MainCanvas/PackWarViewPanel/";
    ASSERT_TRUE(harness.Tap("BATTLE NOW"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("YOUR TURN TO PLACE A CARD"); }, 5));
    EXPECT_TRUE(harness.IsActive(root + "RunningView"));
    EXPECT_FALSE(harness.IsActive(root + "LandingView"));
    int played = 0;
    for (int round = 1; round <= 5; ++round) {
        // On the user's turn: a card, and on an opening card the first two parameters.
        const auto myTurn = [] {
            const auto& view = PackwarsViewController::instance;
            const BattleMatch* match = view && view->gameController ? view->gameController->Match() : nullptr;
            return match && match->IsMyTurn() && match->TurnSecondsLeft() > 3 && !match->IsUserCardConfirmed();
        };
        ASSERT_TRUE(harness.StepUntil([&] { return myTurn() || exchanges >= round; }, 40))
            << round;
        if (exchanges < round) {
            ASSERT_TRUE(harness.Tap(root + "RunningView/Hand/HandCard1")) << round;
            harness.StepFrames(2);
            harness.Tap(root + "RunningView/Speed");
            harness.Tap(root + "RunningView/Power");
            harness.StepFrames(2);
            ASSERT_TRUE(harness.Tap("CONFIRM")) << round;
            ++played;
        }
        ASSERT_TRUE(harness.StepUntil([&] { return exchanges >= round; }, 40)) << round;
    }
    EXPECT_GE(played, 2);
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive(root + "LandingView"); }, 10));
    EXPECT_EQ(exchanges, 5);
}

}  // namespace
}  // namespace game
