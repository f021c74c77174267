/*
 * Runs the whole pack-wars screen in a test, with canned server replies in place of a network. The
 * constructor installs process-wide replacements and registers a scene; booting that scene through
 * the harness builds the API client, attaches the services and creates the screen. From then on
 * the client's requests land in Reply, which logs the address and answers by matching it, so tests
 * can check traffic with Count or the exchanges counter. The destructor takes the replacements
 * down again. A user has to be set before the boot.
 */
#pragma once

#include "packwars/PackWarsTestConfig.h"

#include "common/QuietDataHub.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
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

namespace game::testing {

inline constexpr int SCENE = 90;

// Builds five cards as a JSON array, each 7 higher in every value than the one before: base 60
// gives speeds 60, 67, 74, 81 and 88. The bases 60 and 20 used below keep the hands apart, since
// the weaker one tops out at a power of 48 + 5 = 53.
inline std::string Hand(const std::string& side, const std::string& user, int base) {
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

// A battle pack of the store at 250 coins, with plenty in stock.
inline std::string StorePack(const std::string& id, const std::string& name) {
    // The strings go in unescaped, so a quote in id or name would break the JSON.
    return R"({"_id":")" + id + R"(","pack_id":")" + id + R"(","pack_meta_id":"M7","pack_name":")" + name +
           R"(","no_of_cards":5,"pack_description":"Five cards","pack_long_description":"Five cards of the league","pack_price":250,"pack_count":100})";
}

// One recorded round of the battle "B9": the user's (the loser's side: the test has no user id)
// values against the other side's.
inline std::string Round(int mine1, int mine2, int theirs1, int theirs2) {
    // The first two arguments fill the l_ fields and the last two the w_ fields. The wid stays
    // "bot" whatever the sums say, even for rounds the user wins.
    return R"({"aone":"speed","atwo":"power","l_aone_v":)" + std::to_string(mine1) + R"(,"l_atwo_v":)" +
           std::to_string(mine2) + R"(,"w_aone_v":)" + std::to_string(theirs1) + R"(,"w_atwo_v":)" +
           std::to_string(theirs2) + R"(,"wid":"bot"})";
}

// The pack-wars screen alone in a scene, its REST client over the fake HTTP client and its room
// service in process.
struct BotBattleScreenTest : ::testing::Test {
    BotBattleScreenTest() {
        UsePackWarsTestConfig();
        // Changes one address on a copy of the current configuration and installs the copy, so the
        // test configuration has to be in place first.
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLFortimeStamp = "http://time.test/now";
        AppConfig::SetInstance(config);
        engine::RoomService::SetFactory(engine::StandInRooms::FactoryOn(network));
        RegisterPackwarsTemplates();
        // The lambda runs when the scene is built, not here, so api and http stay null until then.
        // It captures this, so the fixture must still exist at that point.
        engine::SceneManager::RegisterScene(SCENE, "PackwarTest", [this](engine::Scene&) {
            engine::TemplateBuilder b;
            auto& canvas = b.Canvas("MainCanvas");
            api = &b.Object("APIHandler").AddComponent<APIHandler>();
            auto client = std::make_unique<engine::FakeHttpClient>();
            // The plain pointer is taken before ownership moves into the APIHandler, and is valid
            // only while that client lives.
            http = client.get();
            http->SetHandler([this](const engine::HttpRequest& request) { return Reply(request.url); });
            api->Init(std::move(client));
            dataHub.api = api;
            // Without a user the data handler is left out, and the screen runs with no user id.
            GameServices::Current().Attach(api, data.userDataModel ? &data : nullptr, nullptr);
            engine::Resources::Instantiate(PackwarsViewController::TEMPLATE_PATH, &canvas);
        });
    }
    // Undoes what the constructor set outside this object, so that nothing carries over into the
    // next test. The body runs before the members are destroyed, so the harness still exists here.
    ~BotBattleScreenTest() override {
        MainThreadQueue::Clear();
        engine::RoomService::SetFactory(nullptr);
        AppConfig::SetInstance(std::nullopt);
        for (const char* path : {PackwarsViewController::TEMPLATE_PATH, PackwarsViewController::STORE_PATH,
                                 PackwarsViewController::INFO_PANEL_PATH, BattleSummeryPopUpView::TEMPLATE_PATH,
                                 BattleSummeryPopUpView::CARD_CELL_PATH, BattleSummeryPopUpView::DRAW_CELL_PATH,
                                 PackwarStoreView::STORE_CELL_PATH, PackwarStoreView::INVENTORY_CELL_PATH,
                                 PackWarLeaderBoard_TableView::CELL_PATH, LeaderBoardAlertView::TEMPLATE_PATH})
            engine::Resources::UnregisterTemplate(path);
    }

    // A user who has not battled yet and has seen none of the pack-battle tips.
    void UseFirstTimer() {
        // The scene looks for a user while it is being built, so this has to be called before
        // Boot.
        UserDetailsResponseModel user;
        user.user_id = "me";
        user.nick_name = "Rookie";
        user.is_pack_battle = 0;
        data.userDataModel = user;
        // Preferences are a shared instance that outlives the fixture, so keys left by an earlier
        // walkthrough are removed here.
        engine::Preferences::Instance().DeleteKey("PackBattleTutorial");
        engine::Preferences::Instance().DeleteKey("PackBattleStaticTutorial");
    }

    engine::FakeReply Reply(const std::string& url) {
        // Logged before any matching, so Count also sees addresses that get only the plain reply
        // at the end.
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
            // Thirty rows where the address asks for 50, ranked 1 to 30, each with 7 wins in 10
            // battles.
            for (int i = 0; i < 30; ++i)
                rows += std::string(i ? "," : "") + R"({"user_id":"p)" + std::to_string(i) + R"(","nick_name":"Player )" +
                        std::to_string(i) + R"(","battle":{"b_cnt":10,"wins":7,"rnk":)" + std::to_string(i + 1) + "}}";
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":[)" + rows + "]}");
        }
        if (url.rfind("http://brand.test/unLockedPacks", 0) == 0)
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":[)" + StorePack("bp-a", "Rookie Battle Pack") +
                                           "," + StorePack("bp-b", "All-Star Battle Pack") + "]}");
        if (url == "http://pw.test/create")
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"battle_info":{"_id":"B9"}}})");
        if (url == "http://pw.test/cards/B9")
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1,"data":{"cards":{"user_one_cards":)" +
                                           Hand("m", "me", 60) + R"(,"user_two_cards":)" + Hand("o", "bot", 20) + "}}}");
        // Counts the post and then falls through to the plain success reply at the end. A repeated
        // post for the same round would count again.
        if (url.rfind("http://pw.test/exchange/B9", 0) == 0) ++exchanges;
        // By sums the user has 180 to 20, 100 to 100, 20 to 180, 100 to 60 and 80 to 79: three
        // won, one drawn, one lost. The record is fixed and does not depend on the cards played in
        // the test.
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
    QuietDataHub dataHub;
    // Built from dataHub, so it has to be declared after it.
    DataHandler data{dataHub};  // attached when it holds a user
    engine::Harness harness;
    APIHandler* api = nullptr;
    engine::FakeHttpClient* http = nullptr;
    std::vector<std::string> urls;
    int exchanges = 0;
};

}  // namespace game::testing
