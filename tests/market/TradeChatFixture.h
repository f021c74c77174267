/*
 * Gives the trade chat's screen tests a fake chat client, a recording trade composer and a base
 * fixture. The fake is put into the feature registry for the length of a test; it writes down what
 * the screens send, ask for and remove, and answers a history request inside the call. The fixture
 * also installs an analytics recorder, builds the UI manager with its pop-up parent and pins the
 * server time, so texts that hold a time can be compared exactly. TradeMessage builds the JSON
 * that a test puts into the history or delivers by hand.
 */
#pragma once

#include "market/MarketScreenFixture.h"

#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeChat.h"
#include "src/market/trade/TradeMatchView.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Layout.h"

#include "engine/core/Event.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/StandInAnalytics.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// The chat feature's one-to-one chat as the trade chat sees it: what is sent, the history it
// answers with, and messages the test delivers.
struct FakeTradeChat : TradeChatClient {
    struct Sent {
        std::string userId, message;
        bool webhook = false;
    };
    engine::Subscription OnPrivateMessage(PrivateMessage handler) override {
        // The handler is captured by value because it runs later, when Deliver raises the event,
        // long after this call has returned.
        return delivered.Subscribe([handler](std::string channel, std::string sender, std::string message) {
            handler(channel, sender, message);
        });
    }
    void SendPrivateMessage(const std::string& userId, const std::string& message, bool webhook) override {
        sent.push_back({userId, message, webhook});
    }
    void GetPrivateChatHistory(const std::string& usersId, History done) override {
        historyAsked.push_back(usersId);
        // Calls back before returning, so history must be filled before a screen asks for it. The
        // messages are passed on even when historyOk is false, which lets a test show that a
        // failed reply's content is ignored.
        done(historyOk, history);
    }
    void RemoveTradeMessages(const std::string& partnerId, const std::string& tradeId) override {
        // Joined as partner, then trade, for example "u2/t1".
        removed.push_back(partnerId + "/" + tradeId);
    }
    void Deliver(const std::string& sender, const std::string& message) { delivered.Raise("private", sender, message); }

    engine::Event<std::string, std::string, std::string> delivered;
    std::vector<Sent> sent;
    std::vector<std::string> historyAsked;
    std::vector<std::string> history;
    bool historyOk = true;
    std::vector<std::string> removed;
};

// The trade-match composer as the rows and the create tab open it: what it was set up with.
struct RecordedTradeMatch : TradeMatchView {
    void SetData(TradeMatchScreen screenType, std::shared_ptr<TradeMatchCardsDetail> cardsDetail,
                 const std::optional<TradeResponse>& response, const std::string& friend_id) override {
        screen = screenType;
        detail = std::move(cardsDetail);
        trade = response;
        friendId = friend_id;
    }
    // Registers it in place of the composer's template.
    static void Register() {
        // Uses the composer's own path, so this must run before the composer is opened.
        engine::Resources::ReplaceTemplate(TradeMatchView::TEMPLATE_PATH, [](engine::TemplateBuilder& b) -> engine::GameObject& {
            auto& root = b.Panel("TradeMatchPanel", engine::Stretch());
            root.AddComponent<RecordedTradeMatch>();
            return root;
        });
    }
    std::optional<TradeMatchScreen> screen;
    std::shared_ptr<TradeMatchCardsDetail> detail;
    std::optional<TradeResponse> trade;
    // Starts as "unset" so that a composer opened with an empty friend id can be told from one
    // whose SetData was not called.
    std::string friendId = "unset";
};

// The trade screens with sub-screens, alerts, analytics and the fake chat; the server clock at NOW.
struct TradeChatTest : MarketScreenTest {
    static constexpr std::int32_t NOW = 1700000000;

    TradeChatTest() {
        // The local clock stands still, so the real duration of a run does not shift the time: a
        // message sent in a test carries exactly NOW.
        api.SetLocalClock([] { return 1000.0; });
        api.SetCurrentTimestamp(NOW);
        RegisterAlertTemplates();
        // The manager has to exist before the next line reaches it through Instance().
        engine::GameObject::Create("UIManager").AddComponent<UIManager>().Init();
        UIManager::Instance()->UINatigationController()->alertCanvasTrans = &engine::GameObject::Create("PopUpParent");
        auto recorder = std::make_unique<engine::StandInAnalytics>();
        // The pointer is taken before the move, which leaves recorder empty. The service owns the
        // object from then on, so the pointer is good only until the destructor replaces the
        // service.
        analytics = recorder.get();
        engine::AnalyticsService::SetCurrent(std::move(recorder));
        FeatureRegistry::Current().Replace<TradeChatClient>(chat, "test");
    }
    ~TradeChatTest() override {
        // The destructor body runs before the members are destroyed, so chat leaves the registry
        // while it is still alive.
        FeatureRegistry::Current().Withdraw<TradeChatClient>(chat);
        engine::AnalyticsService::SetCurrent(nullptr);
    }
    void Seconds(float seconds) {
        // Steps at 60 frames a second and cuts off fractions: 29.5 gives 1770 steps, and anything
        // under a sixtieth gives none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60.0f);
    }
    AlertView* Alert() { return UIManager::Instance()->alertViewController()->CurrentAlertView(); }
    int SubScreens() const { return UIManager::Instance()->GetSubViewCount(); }

    FakeTradeChat chat;
    engine::StandInAnalytics* analytics = nullptr;
};

// A trade-chat message as the chat service carries it, from sender to recipient.
inline std::string TradeMessage(const std::string& text, const std::string& tradeId, const std::string& sender,
                                const std::string& senderNick, std::int32_t time, bool tradeChat = true) {
    // The sender goes into otheruserId and friendNickName, as the recipient sees it. Values are
    // pasted in without escaping, so a quote or backslash in the text would break the JSON.
    return R"({"message":")" + text + R"(","userNickName":"","friendNickName":")" + senderNick +
           R"(","userProfilePicture":"","friendProfilePicture":"","otheruserId":")" + sender + R"(","userid":"","Time":)" +
           std::to_string(time) + R"(,"userBlocked":false,"tradeChat":)" + (tradeChat ? "true" : "false") +
           R"(,"tradeId":")" + tradeId + R"("})";
}

}  // namespace game::testing
