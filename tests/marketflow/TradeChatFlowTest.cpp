/*
 * Runs the trade chat between two users, the hub's viewer and a partner whose chat client is a
 * second ChatController. The chat is opened by the button of a trade row, messages go back and
 * forth through Pump, and the tests read the shown cells, the rows' dots and the histories the
 * clients keep under the other user's id. A message belongs to a trade by its tradeChat flag and
 * tradeId, which is how talks about two trades between the same pair stay apart.
 */
#include "marketflow/TradeHubFixture.h"

#include "src/core/navigation/NavigationController.h"
#include "src/market/chat/TradeChat.h"
#include "src/market/chat/TradeChatCell.h"
#include "src/market/trade/TradeMatchTradeCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/model/ChatModel.h"
#include "src/social/chat/ChatController.h"
#include "src/core/services/ChatService.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char DETAILS_URL[] = "http://trade.test/v5/trade/t1?type=alert";
constexpr char HISTORY_URL[] = "http://test/chat/u1/u2";

// User u1 ("Ace") owns direct trade t1 with u2 ("Bo"), whose chat client is a second one on
// the same in-process chat service; the trade row and the trade chat reach the hub's chat
// client through the registry, as the app wires it.
class TradeChatFlowTest : public TradeHubTest {
protected:
    TradeChatFlowTest() {
        UIManager::Instance()->UINatigationController()->alertCanvasTrans = &engine::GameObject::Create("PopUpParent");
        ChatService::Current().InitChat();
        ChatController::Options options;
        options.connect = {"stand-in", "test-chat-app", "2.0", "u2", "", ""};
        partnerChat = std::make_unique<ChatController>(options);
        Reply(engine::HttpMethod::Get, DETAILS_URL, Envelope(Trade("t1")));
        Reply(engine::HttpMethod::Get, HISTORY_URL, Envelope("[]"));
        // Frames have to pass here for the clients to connect before a test begins.
        Pump();
    }
    // Both parties are the same whatever the id, so rows t1 and t2 differ in nothing but the trade
    // they name.
    static std::string Trade(const std::string& id) {
        return R"({"_id":")" + id + R"(","type":"direct","status":"pending","expires_at":)" + std::to_string(NOW + 7200) +
               R"(,"user_info":{"user_id":"u1","nick_name":"Ace"},"friend_details":{"user_id":"u2","nick_name":"Bo"}})";
    }
    // The partner's client is serviced by hand, once a frame beside the hub's own frames, so a
    // test has to come through here for messages to cross; stepping the harness alone would not
    // service the partner.
    void Pump(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            partnerChat->Service();
            harness.StepFrames(1);
        }
    }
    TradeMatchTradeCell& Row(const std::string& tradeId) {
        engine::TemplateBuilder b;
        engine::GameObject& object = BuildTradeRow(b, engine::GameObject::Create("Holder"));
        object.SetActive(true);
        auto* row = object.GetComponent<TradeMatchTradeCell>();
        row->SetData(ParseRecord<TradeResponse>(Trade(tradeId)), nullptr, false);
        return *row;
    }
    // Binds the row to its own trade again, which works the indicator out from the history as it
    // is now rather than as it was at the last binding.
    bool Dot(TradeMatchTradeCell& row) {
        row.SetData(row.MTradeModel(), nullptr, false);
        return row.chatIndicator->activeSelf();
    }
    // Bo writes to Ace about tradeId.
    void BoWrites(const std::string& text, const std::string& tradeId) {
        ChatModel model(text, "Bo", "");
        // otheruserId carries the writer and userid the receiver. It holds in the other direction
        // too: Ace's message reaches Bo with otheruserId u1.
        model.otheruserId = "u2";
        model.userid = "u1";
        model.tradeChat = true;
        model.tradeId = tradeId;
        partnerChat->SendPrivateMessage("u1", ToJsonText(model), true);
        Pump();
    }
    TradeChat* OpenChat(TradeMatchTradeCell& row) {
        row.mButtonChat->onClick.Raise();
        Pump(5);
        return engine::GameObject::FindObjectOfType<TradeChat>();
    }
    // Hidden children are passed over, so the result is what the user sees, in the order of the
    // children.
    static std::vector<std::string> Shown(const TradeChat& chat) {
        std::vector<std::string> shown;
        for (const auto& child : chat.privateChatContent->children())
            if (child->activeSelf()) shown.push_back(child->GetComponent<TradeChatCell>()->descriptionText->text());
        return shown;
    }

    std::unique_ptr<ChatController> partnerChat;
};

TEST_F(TradeChatFlowTest, TwoUsersChatAboutOneTrade) {
    ASSERT_TRUE(ChatOf(*hub) && ChatOf(*hub)->IsConnected());
    TradeChat* chat = OpenChat(Row("t1"));
    ASSERT_TRUE(chat);
    EXPECT_EQ(CountRequests(HISTORY_URL), 1);
    chat->textField->SetText("deal for your rookie?");
    chat->SendPrivateMessage();
    Pump();
    ASSERT_EQ(partnerChat->privateChatHistory["u1"].size(), 1u);
    const auto received = ChatController::GetChatModel(partnerChat->privateChatHistory["u1"][0]);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->message, "deal for your rookie?");
    EXPECT_TRUE(received->tradeChat);
    EXPECT_EQ(received->tradeId, "t1");
    EXPECT_EQ(received->otheruserId, "u1");

    BoWrites("only for two", "t1");
    BoWrites("about my other trade", "t2");
    EXPECT_EQ(Shown(*chat), (std::vector<std::string>{"deal for your rookie?", "only for two"}));
}

// The dot lights for the other party's unread message of this trade only, and goes once the
// chat was read, including what arrived while it was open.
TEST_F(TradeChatFlowTest, TheRowsDotShowsUnreadMessagesUntilTheChatIsRead) {
    TradeMatchTradeCell& row = Row("t1");
    TradeMatchTradeCell& other = Row("t2");
    EXPECT_FALSE(Dot(row));
    BoWrites("still there?", "t1");
    EXPECT_TRUE(Dot(row));
    EXPECT_FALSE(Dot(other)) << "another trade's row stays dark";

    TradeChat* chat = OpenChat(row);
    ASSERT_TRUE(chat);
    EXPECT_FALSE(Dot(row)) << "opening reads the trade's messages";
    BoWrites("hello?", "t1");
    // The earlier message is absent: opening took it from the client's history as read, and the
    // history the service replies with is empty here.
    EXPECT_EQ(Shown(*chat), std::vector<std::string>{"hello?"});
    UIManager::Instance()->BackToPreviousScreen();
    Pump();
    EXPECT_FALSE(engine::GameObject::FindObjectOfType<TradeChat>());
    EXPECT_FALSE(Dot(row)) << "what was read while open is not unread afterwards";

    BoWrites("about t2", "t2");
    EXPECT_TRUE(Dot(other));
    // Three messages came from Bo; the two about t1 were dropped as read, which leaves the one
    // about t2.
    ASSERT_EQ(ChatOf(*hub)->privateChatHistory["u2"].size(), 1u) << "only the read trade's messages went";
}

TEST_F(TradeChatFlowTest, TheViewersOwnMessagesNeverLightTheDot) {
    TradeMatchTradeCell& row = Row("t1");
    ChatModel mine("mine", "Ace", "");
    mine.otheruserId = "u1";
    mine.tradeChat = true;
    mine.tradeId = "t1";
    // Put straight into the talk with u2, with the trade matching, so that the writer's id is what
    // has to keep the dot dark.
    ChatOf(*hub)->UpdateChatHistory("u2", ToJsonText(mine));
    EXPECT_FALSE(Dot(row));
}

}  // namespace
}  // namespace game::testing
