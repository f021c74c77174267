#include "packwars/PackWarsTestConfig.h"

#include "common/QuietDataHub.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
#include "src/net/NetServices.h"
#include "src/packwars/PackwarsTemplates.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/leaderboard/LeaderBoardAlertView.h"
#include "src/packwars/leaderboard/PackWarLeaderBoard.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/session/MatchSession.h"
#include "src/packwars/store/PackwarStoreView.h"
#include "src/packwars/summary/BattleSummeryPopUpView.h"

#include "engine/net/FakeHttpClient.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/StandInRooms.h"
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

// One recorded round of the battle "B9": the user's (the loser's side: the test has no user id)
// values against the other side's.
std::string Round(int mine1, int mine2, int theirs1, int theirs2) {
    return R"({"aone":"speed","atwo":"power","l_aone_v":)" + std::to_string(mine1) + R"(,"l_atwo_v":)" +
           std::to_string(mine2) + R"(,"w_aone_v":)" + std::to_string(theirs1) + R"(,"w_atwo_v":)" +
           std::to_string(theirs2) + R"(,"wid":"bot"})";
}

// The pack-wars screen alone in a scene, its REST client over the fake HTTP client and its room
// service in process.
struct BotBattleScreenTest : ::testing::Test {
    BotBattleScreenTest() {
        testing::UsePackWarsTestConfig();
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLFortimeStamp = "http://time.test/now";
        AppConfig::SetInstance(config);
        engine::RoomService::SetFactory(engine::StandInRooms::FactoryOn(network));
        NetServices::Reset();
        RegisterPackwarsTemplates();
        engine::SceneManager::RegisterScene(SCENE, "PackwarTest", [this](engine::Scene&) {
            engine::TemplateBuilder b;
            auto& canvas = b.Canvas("MainCanvas");
            api = &b.Object("APIHandler").AddComponent<APIHandler>();
            auto client = std::make_unique<engine::FakeHttpClient>();
            http = client.get();
            http->SetHandler([this](const engine::HttpRequest& request) { return Reply(request.url); });
            api->Init(std::move(client));
            dataHub.api = api;
            GameServices::Current().Attach(api, data.userDataModel ? &data : nullptr, nullptr);
            engine::Resources::Instantiate(PackwarsViewController::TEMPLATE_PATH, &canvas);
        });
    }
    ~BotBattleScreenTest() override {
        MainThreadQueue::Clear();
        NetServices::Reset();
        engine::RoomService::SetFactory(nullptr);
        AppConfig::SetInstance(std::nullopt);
        for (const char* path : {PackwarsViewController::TEMPLATE_PATH, PackwarsViewController::STORE_PATH,
                                 PackwarsViewController::INFO_PANEL_PATH, BattleSummeryPopUpView::TEMPLATE_PATH,
                                 BattleSummeryPopUpView::CARD_CELL_PATH, BattleSummeryPopUpView::DRAW_CELL_PATH,
                                 PackwarStoreView::STORE_CELL_PATH, PackwarStoreView::INVENTORY_CELL_PATH,
                                 PackWarLeaderBoard_TableView::CELL_PATH, LeaderBoardAlertView::TEMPLATE_PATH})
            engine::Resources::UnregisterTemplate(path);
    }

    engine::FakeReply Reply(const std::string& url) {
        urls.push_back(url);
        if (url == "http://time.test/now") return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000000})");
        if (url == "http://pw.test/pending")
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"count":1,"data":{}})");
        if (url == "http://pw.test/history")
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"battle":{"b_cnt":10,"wins":6,"rnk":12,"d_cnt":1}}})");
        if (url.rfind("http://pw.test/inventory?", 0) == 0)
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"count":1,"data":[{"_id":"o1","pack_id":"P7","pack_meta_id":"M7","brand_id":"BR","pack_name":"Rookie Battle Pack","pack_description":"Five rookies"}]})");
        if (url == "http://pw.test/leaders?p=0&l=50") {
            std::string rows;
            for (int i = 0; i < 30; ++i)
                rows += std::string(i ? "," : "") + R"({"user_id":"p)" + std::to_string(i) + R"(","nick_name":"Player )" +
                        std::to_string(i) + R"(","battle":{"b_cnt":10,"wins":7,"rnk":)" + std::to_string(i + 1) + "}}";
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":[)" + rows + "]}");
        }
        if (url == "http://pw.test/create")
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"battle_info":{"_id":"B9"}}})");
        if (url == "http://pw.test/cards/B9")
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"cards":{"user_one_cards":)" +
                                           Hand("m", "me", 60) + R"(,"user_two_cards":)" + Hand("o", "bot", 20) + "}}}");
        if (url.rfind("http://pw.test/exchange/B9", 0) == 0) ++exchanges;
        if (url == "http://pw.test/summary/B9")
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"_id":"B9","status":"ended","cards_distributed":[)" +
                                           Round(90, 90, 10, 10) + "," + Round(50, 50, 50, 50) + "," + Round(10, 10, 90, 90) +
                                           "," + Round(80, 20, 30, 30) + "," + Round(40, 40, 39, 40) + "]}}");
        return engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":"1"})");
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& url : urls) n += url.rfind(prefix, 0) == 0;
        return n;
    }

    std::shared_ptr<engine::StandInRoomNetwork> network = std::make_shared<engine::StandInRoomNetwork>();
    testing::QuietDataHub dataHub;
    DataHandler data{dataHub};  // attached when it holds a user
    engine::Harness harness;
    APIHandler* api = nullptr;
    engine::FakeHttpClient* http = nullptr;
    std::vector<std::string> urls;
    int exchanges = 0;
};

TEST_F(BotBattleScreenTest, AUserTakesAnOwnedPackWaitsAloneAndPlaysTheBotToTheSummary) {
    ASSERT_TRUE(harness.Boot(SCENE));
    const std::string root = "MainCanvas/PackWarViewPanel/";
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
    // The history: 10 played, 6 won, 1 drawn shows 3 lost.
    EXPECT_EQ(harness.TextOf(root + "LandingView/Rank/Value").value_or(""), "12");
    EXPECT_EQ(harness.TextOf(root + "LandingView/BattleWon/Value").value_or(""), "6");
    EXPECT_EQ(harness.TextOf(root + "LandingView/BattleLost/Value").value_or(""), "3");
    ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive(root + "LandingView"));
    ASSERT_TRUE(harness.Tap("MY PACKS"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("Rookie Battle Pack"); }, 5));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsTappable(*harness.FindTarget("PLAY")); }, 2))
        << harness.WhyNotTappable(*harness.FindTarget("PLAY"));
    ASSERT_TRUE(harness.Tap("PLAY"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing(MatchSession::FINDING); }, 3)) << harness.Dump();
    EXPECT_TRUE(harness.IsActive(root + "Lobby"));
    EXPECT_FALSE(harness.IsActive(root + "PackWarStoreViewPanel"));
    // Nobody comes: the bot battle starts when the wait is over, not before.
    harness.StepSeconds(13);
    EXPECT_EQ(Count("http://pw.test/create"), 0);
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("YOUR TURN TO PLACE A CARD"); }, 8));
    EXPECT_EQ(Count("http://pw.test/create"), 1);
    EXPECT_FALSE(harness.IsActive(root + "Lobby"));
    EXPECT_TRUE(harness.IsActive(root + "RunningView"));
    EXPECT_FALSE(harness.IsActive(root + "TabsPanel"));
    int played = 0;
    for (int round = 1; round <= 5; ++round) {
        // On the user's turn: a card, and on an opening card the first two parameters.
        const auto myTurn = [] {
            const auto& view = PackwarsViewController::instance;
            const BattleMatch* match = view && view->gameController ? view->gameController->Match() : nullptr;
            return match && match->IsMyTurn() && match->TurnSecondsLeft() > 3 && !match->IsUserCardConfirmed();
        };
        ASSERT_TRUE(harness.StepUntil([&] { return myTurn() || exchanges >= round; }, 40)) << round;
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
    EXPECT_EQ(exchanges, 5);
    // The summary comes from the server's record: won, drawn, lost, won, won.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("BATTLE SUMMARY - YOU WON"); }, 10));
    EXPECT_EQ(Count("http://pw.test/summary/B9"), 1);
    const std::string popUp = "MainCanvas/BattlePopUp/Panel/";
    EXPECT_EQ(harness.TextOf(popUp + "UserCards/Count").value_or(""), "3 ROUNDS");
    EXPECT_EQ(harness.TextOf(popUp + "OpponentCards/Count").value_or(""), "1 ROUND");
    EXPECT_TRUE(harness.IsActive(popUp + "UserCards/Cards/BattleSummeryDrawCell"));
    EXPECT_TRUE(harness.IsActive(popUp + "Buttons/BattleAgainButton"));
    ASSERT_TRUE(harness.Tap("CLOSE"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive(root + "LandingView"); }, 5));
    EXPECT_TRUE(harness.IsActive(root + "TabsPanel"));
    EXPECT_FALSE(harness.IsActive("MainCanvas/BattlePopUp"));
}

TEST_F(BotBattleScreenTest, TheLeaderboardHeadsItsRowsWithTheUsersOwnAndARowOpensItsPlayer) {
    ASSERT_TRUE(harness.Boot(SCENE));
    const std::string root = "MainCanvas/PackWarViewPanel/";
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
    ASSERT_TRUE(harness.Tap("LEADERBOARD"));
    const std::string content = root + "LeaderboardView/List/Viewport/Content";
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive(content + "/p29"); }, 5));
    EXPECT_FALSE(harness.IsActive(root + "LandingView"));
    engine::GameObject* list = harness.Find(content);
    ASSERT_TRUE(list);
    // 30 rows and the user's own first (ranked 12, from the history), one page asked.
    ASSERT_EQ(list->children().size(), 31u);
    const auto* own = list->children().front()->GetComponent<LeaderBoardCell>();
    ASSERT_TRUE(own && own->LeaderPoints && own->LeaderName);
    EXPECT_EQ(own->LeaderPoints->text(), "12");
    EXPECT_EQ(own->LeaderName->color(), LeaderBoardCell::colorSELECT);
    const auto* first = harness.Find(content + "/p0")->GetComponent<LeaderBoardCell>();
    EXPECT_EQ(first->LeaderName->color(), engine::Color::White());
    EXPECT_EQ(Count("http://pw.test/leaders"), 1);
    ASSERT_TRUE(harness.Tap(content + "/p0/Views"));
    harness.StepFrames(2);
    const std::string popUp = "MainCanvas/LeaderBoardAlertView/Panel/";
    EXPECT_EQ(harness.TextOf(popUp + "PlayerNameText").value_or(""), "PLAYER 0");
    EXPECT_EQ(harness.TextOf(popUp + "Wins/Value").value_or(""), "7");
    EXPECT_EQ(harness.TextOf(popUp + "Lost/Value").value_or(""), "3");
    EXPECT_EQ(harness.TextOf(popUp + "WinPercent/Value").value_or(""), "70%");
    ASSERT_TRUE(harness.Tap("CLOSE"));
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive("MainCanvas/LeaderBoardAlertView"));
    harness.StepSeconds(2);
    EXPECT_EQ(Count("http://pw.test/leaders"), 1);
}

TEST_F(BotBattleScreenTest, AFirstBattleIsWalkedThroughAgainstTheBotAndTheConfirmStepCompletesIt) {
    UserDetailsResponseModel user;
    user.user_id = "me";
    user.nick_name = "Rookie";
    user.is_pack_battle = 0;
    data.userDataModel = user;
    engine::Preferences::Instance().DeleteKey("PackBattleTutorial");
    ASSERT_TRUE(harness.Boot(SCENE));
    const std::string root = "MainCanvas/PackWarViewPanel/";
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
    ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
    ASSERT_TRUE(harness.Tap("MY PACKS"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("Rookie Battle Pack"); }, 5));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsTappable(*harness.FindTarget("PLAY")); }, 2));
    ASSERT_TRUE(harness.Tap("PLAY"));
    // The bot battle starts at once, without the lobby or the room service.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("PLACE A CARD OF YOUR HAND"); }, 3));
    EXPECT_FALSE(harness.IsActive(root + "Lobby"));
    EXPECT_EQ(network->RoomCount(), 0);
    const BattleMatch* match = PackwarsViewController::instance->gameController->Match();
    const int left = match->TurnSecondsLeft();
    harness.StepSeconds(5);
    EXPECT_EQ(match->TurnSecondsLeft(), left) << "the turn waits while the step shows";
    ASSERT_TRUE(harness.Tap(root + "RunningView/Hand/HandCard1"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("CHOOSE TWO VALUES TO BATTLE ON"); }, 1));
    ASSERT_TRUE(harness.Tap(root + "RunningView/Speed"));
    ASSERT_TRUE(harness.Tap(root + "RunningView/Power"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("CONFIRM YOUR CARD"); }, 1));
    ASSERT_TRUE(data.userDataModel);
    EXPECT_EQ(data.userDataModel->is_pack_battle, 1);
    EXPECT_EQ(engine::Preferences::Instance().GetString("PackBattleTutorial"), "true");
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive(root + "PackWarsTutorial/TutorialPrefab"));
    EXPECT_TRUE(match->IsUserCardConfirmed());
}

}  // namespace
}  // namespace game
