/*
 * Presses the buttons of a trade row and of the trade details screen and checks what is requested,
 * what opens and what is shown. A click on chat, revise or counter does not rely on the row's own
 * data: it requests the trade again and opens the next screen from the reply. Tests therefore set
 * the HTTP handler before the click and run frames after it, so that the reply can be handled. The
 * last test only measures the row's layout.
 */
#include "market/TradeChatFixture.h"

#include "src/market/chat/TradeChat.h"
#include "src/market/trade/TradeMatchDetailsViewController.h"
#include "src/market/trade/TradeMatchTradeCell.h"
#include "src/market/trade/TradeMatchView.h"
#include "src/market/trade/TradeTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace game::testing {
namespace {

// A trade match t1 between "me" and "u2"; owner names its creator.
struct TradeRowChatTest : TradeChatTest {
    // Registered before any click, so that the composer a row opens is the RecordedTradeMatch that
    // Top can find and read.
    TradeRowChatTest() { RecordedTradeMatch::Register(); }
    // One text serves both as the row's data and as the data of the server's reply. The ids are
    // pasted in unescaped, so they must not contain quotes. The expiry two hours ahead keeps the
    // pending trade from closing while frames run.
    static std::string Trade(const std::string& owner, const std::string& partner) {
        return R"({"_id":"t1","type":"matching","status":"pending","expires_at":)" + std::to_string(NOW + 7200) +
               R"(,"bid_id":"b1","trade_message":"SWAP?","user_info":{"user_id":")" + owner + R"(","nick_name":"N)" + owner +
               R"("},"friend_details":{"user_id":")" + partner + R"(","nick_name":"N)" + partner +
               R"("},"offered_cards":[{"card_id":"g1","card_meta_id":"gm1"}],"preferred_cards":[{"card_id":"w1","card_meta_id":"wm1"}]})";
    }
    TradeMatchTradeCell& Row(const std::string& owner, const std::string& partner) {
        // The row lives among the engine's objects, so the returned reference holds only until the
        // row is destroyed.
        engine::GameObject& holder = engine::GameObject::Create("Holder");
        engine::TemplateBuilder b;
        engine::GameObject& object = BuildTradeRow(b, holder);
        object.SetActive(true);
        auto* row = object.GetComponent<TradeMatchTradeCell>();
        row->SetData(ParseRecord<TradeResponse>(Trade(owner, partner)), nullptr, false);
        return *row;
    }
    // Answers the details request with the trade as the server now has it.
    void AnswerDetails(const std::string& owner, const std::string& partner) {
        // The names are captured by value because the handler runs after this function has
        // returned.
        http->SetHandler([owner, partner](const engine::HttpRequest&) {
            return engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":"1700000000","data":)" + Trade(owner, partner) + "}");
        });
    }
    template <typename T>
    T* Top() const {
        // The last object found is taken as the top one; null means there is none, which the tests
        // assert on before use.
        auto found = engine::GameObject::FindObjectsOfType<T>(false);
        return found.empty() ? nullptr : found.back();
    }
};

TEST_F(TradeRowChatTest, ChatOpensOverAFreshCopyOfTheTrade) {
    TradeMatchTradeCell& row = Row("me", "u2");
    ASSERT_TRUE(row.mButtonChat->gameObject().activeSelf());
    AnswerDetails("me", "u2");
    row.mButtonChat->onClick.Raise();
    Frames();
    ASSERT_EQ(http->Requests().size(), 1u);
    // The bid id goes along with the trade id, both as the row's trade has them.
    EXPECT_EQ(http->Requests()[0].url, "http://trade.test/v5/trade/t1?type=alert&bid_id=b1");
    ASSERT_EQ(SubScreens(), 1);
    auto* chatScreen = Top<TradeChat>();
    ASSERT_TRUE(chatScreen);
    EXPECT_EQ(chatScreen->mTradeId, "t1");
    EXPECT_EQ(chatScreen->otherUserDetail.user_id, "u2");
    EXPECT_EQ(chatScreen->tradeTypeText->text(), "TRADEMATCH WITH");
    EXPECT_EQ(chat.historyAsked, std::vector<std::string>{"me/u2"});
}

// The creator revises, the other party counters; the counterpart is the one who is not the viewer.
TEST_F(TradeRowChatTest, ReviseOpensTheTradeMatchComposerAsRevisionOrCounter) {
    const struct {
        const char* owner;
        const char* partner;
        TradeMatchScreen screen;
    } cases[] = {
        {"me", "u2", TradeMatchScreen::CardIWantRevamp},
        {"u2", "me", TradeMatchScreen::CardIWantCounter},
    };
    for (const auto& c : cases) {
        TradeMatchTradeCell& row = Row(c.owner, c.partner);
        // Revise or counter, whichever the viewer's turn shows; both revise the trade.
        engine::Button* button = row.mButtonRevise->gameObject().activeSelf() ? row.mButtonRevise.get() : row.mButtonCounter.get();
        ASSERT_TRUE(button->gameObject().activeSelf()) << c.owner;
        AnswerDetails(c.owner, c.partner);
        button->onClick.Raise();
        Frames();
        auto* composer = Top<RecordedTradeMatch>();
        ASSERT_TRUE(composer && composer->screen) << c.owner;
        EXPECT_EQ(*composer->screen, c.screen) << c.owner;
        // The counterpart is u2 in both cases, as the partner in the first and as the owner in the
        // second.
        EXPECT_EQ(composer->friendId, "u2") << c.owner;
        ASSERT_TRUE(composer->detail);
        ASSERT_EQ(composer->detail->cardsCreatorWant.size(), 1u);
        // The lists keep the creator's point of view: w1 stays the card the creator wants even
        // when the viewer is the other party.
        EXPECT_EQ(composer->detail->cardsCreatorWant[0].card_id, "w1");
        EXPECT_EQ(composer->detail->cardsCreatorGive[0].card_id, "g1");
        ASSERT_TRUE(composer->trade);
        EXPECT_EQ(composer->trade->_id, "t1");
        // The composer is removed before the next turn, so that Top cannot return the old one.
        engine::Destroy(composer->gameObject());
        Frames();
    }
}

TEST_F(TradeRowChatTest, ATimeOutOffersReloadWhichAsksAgain) {
    TradeMatchTradeCell& row = Row("me", "u2");
    // No handler is set, so the request runs into the timeout and no screen opens.
    row.mButtonChat->onClick.Raise();
    Frames();
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(SubScreens(), 0);
    AlertView* alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->ShownTitle(), "INFORMATION");
    EXPECT_EQ(alert->ShownButtons(), (std::vector<std::string>{"RETURN HOME", "RELOAD"}));
    // The answer has to be in place before RELOAD, the right button, sends the second request.
    AnswerDetails("me", "u2");
    alert->RightButtonAction();
    Frames();
    EXPECT_EQ(http->Requests().size(), 2u);
    EXPECT_EQ(SubScreens(), 1);
}

TEST_F(TradeRowChatTest, AReplyAfterTheRowWentOpensNothing) {
    TradeMatchTradeCell& row = Row("me", "u2");
    http->SetHandler([](const engine::HttpRequest&) {
        engine::FakeReply reply = engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":"1700000000","data":)" +
                                                          Trade("me", "u2") + "}");
        // The reply is held back for three polls, so it comes after the row is destroyed below;
        // the eight frames leave it time to arrive.
        reply.delayPolls = 3;
        return reply;
    });
    row.mButtonChat->onClick.Raise();
    engine::Destroy(row.gameObject());
    Frames(8);
    EXPECT_EQ(SubScreens(), 0);
    EXPECT_FALSE(Alert());
}

// Accepting settles the trade: the received cards show, nothing is left to answer, the header
// says the trade is done with its countdown stopped, and an alert confirms it.
TEST_F(TradeRowChatTest, AnAcceptedOfferLeavesNoAcceptOrRejectButtonBehind) {
    engine::GameObject* screen = engine::Resources::Instantiate(TradeMatchDetailsViewController::TEMPLATE_PATH);
    ASSERT_TRUE(screen);
    auto* details = screen->GetComponent<TradeMatchDetailsViewController>();
    details->Initialize(ParseRecord<TradeResponse>(R"({"_id":"t1","type":"open","status":"waiting","expires_at":)" +
                                                   std::to_string(NOW + 7200) + R"(,"user_info":{"user_id":"me"},"bids_count":1,)"
                                                   R"("bids":[{"_id":"b1","status":"pending","user_info":{"user_id":"u1"},)"
                                                   R"("proposed_cards":[{"card_id":"c1"}]}]})"));
    // Lets the screen build its offer cell, which the next line looks up and uses.
    Seconds(0.2f);
    details->OnSelectCell(*screen->FindChild("TradeRunningPanel/Offers/OffersContent/OfferCell")->GetComponent<OfferCell>(), true);
    ASSERT_TRUE(screen->FindChild("AcceptPanel")->activeSelf());
    http->SetHandler([](const engine::HttpRequest&) {
        // data is null, so the settled look checked below cannot come from a trade in the reply.
        return engine::FakeReply::Text(R"({"status":200,"message":"The offer has been accepted","timestamp":"1700000000","data":null})");
    });
    engine::GameObject& header = *screen->FindChild("Header/TradeMatchTradeCell/Views");
    const auto headerText = [&](const char* path) { return header.FindChild(path)->GetComponent<engine::Text>()->text(); };
    // The header is checked before the accept as well, so that the later checks prove a change.
    ASSERT_EQ(headerText("BidsCount"), "1 BID RECEIVED");
    ASSERT_TRUE(header.FindChild("TimerBlock")->activeSelf());
    // This only asks for confirmation; the accept goes ahead after YES.
    details->OnAcceptAction();
    ASSERT_TRUE(Alert());
    Alert()->RightButtonAction();  // YES
    Seconds(0.5f);
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_TRUE(screen->FindChild("ReceivedPanel")->activeSelf());
    EXPECT_FALSE(screen->FindChild("AcceptPanel")->activeSelf());
    EXPECT_EQ(headerText("BidsCount"), "TRADE COMPLETED");
    // Unlike activeSelf, which reads the object's own flag, activeInHierarchy also needs the
    // parents to be active.
    EXPECT_TRUE(header.FindChild("BidsCount")->activeInHierarchy());
    EXPECT_FALSE(header.FindChild("TimerBlock")->activeSelf()) << "the countdown stops";
    // A hidden timer could still be counting, so its text is read twice, two seconds apart.
    const std::string shownTime = headerText("TimerBlock/Timer");
    Seconds(2);
    EXPECT_EQ(headerText("TimerBlock/Timer"), shownTime);
    ASSERT_TRUE(Alert());
    ASSERT_TRUE(Alert()->titleText && Alert()->descriptionText);
    EXPECT_EQ(Alert()->titleText->text(), "SUCCESS");
    EXPECT_EQ(Alert()->descriptionText->text(), "OFFER ACCEPTED!\nTHE TRADE IS COMPLETE");
}

TEST_F(TradeRowChatTest, TheRowsBlocksStandClearOfEachOther) {
    TradeMatchTradeCell& row = Row("me", "u2");
    engine::GameObject& views = *row.gameObject().FindChild("Views");
    const auto rect = [&views](const char* path) { return views.FindChild(path)->transform().WorldRect(); };
    // In these rectangles y is a block's bottom and yMax its top. With GAP 16, wanted cards whose
    // bottom is at 100 need the chat button's top at 84 or lower.
    constexpr float GAP = 16;
    // y grows upwards: each block's top is at least GAP below the bottom of the one above it.
    EXPECT_GE(rect("BidsCount").y - rect("GiveCardsLabel").yMax(), GAP);
    EXPECT_GE(rect("GiveCards").y - rect("WantCardsLabel").yMax(), GAP) << "CARDS WANTED touches the strip above";
    EXPECT_GE(rect("WantCards").y - rect("ChatButton").yMax(), GAP) << "the buttons touch the wanted cards";
    // The lowest block needs no gap; it only has to stay inside the row.
    EXPECT_GE(rect("ChatButton").y, views.transform().WorldRect().y) << "the buttons leave the row";
    EXPECT_GT(rect("GiveCardsLabel").y, rect("GiveCards").yMax()) << "a label stands over its strip";
}

}  // namespace
}  // namespace game::testing
