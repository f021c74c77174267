/*
 * Opens the trade chat screen from its template with the fake chat behind it and reads back its
 * widgets, its message cells and what the fake recorded. A test describes trade t1 from one side,
 * pushes the screen, hands it both people and runs frames. The history is asked for while the
 * screen opens, so chat.history has to be filled beforehand, whereas Deliver needs a screen that
 * is already open. The countdown runs on world steps and can close the screen by itself.
 */
#include "market/TradeChatFixture.h"

#include "src/market/MarketScreens.h"
#include "src/market/chat/TradeChat.h"
#include "src/market/chat/TradeChatCell.h"
#include "src/market/trade/TCCardCell.h"

#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The viewer "me" (Me) and the partner "u2" (Bo) of direct trade t1.
struct TradeChatScreenTest : TradeChatTest {
    // The owner goes into user_info and the other person into friend_details, so viewerOwns swaps
    // the two and the viewer stays "me". Expiry and creation are set from NOW, the time the
    // fixture gives the api.
    static TradeResponse Trade(bool viewerOwns, int secondsLeft = 7200, const std::string& message = "") {
        TradeResponse trade;
        trade._id = "t1";
        trade.type = "direct";
        trade.status = "pending";
        trade.expires_at = NOW + secondsLeft;
        trade.created_at = NOW - 600;
        trade.trade_message = message;
        TradeUserDetails me{12, {}, "me", "Me", ""};
        TradeUserDetails bo{34, {}, "u2", "Bo", ""};
        trade.user_info = viewerOwns ? me : bo;
        BidUserDetails partner;
        const TradeUserDetails& other = viewerOwns ? bo : me;
        partner.user_id = other.user_id;
        partner.nick_name = other.nick_name;
        partner.cards_count = other.cards_count;
        trade.friend_details = partner;
        // Eleven cards, c0 to c10: two more than the nine slots, so the cut-off can be seen.
        for (int i = 0; i < 11; ++i) trade.offered_cards.push_back(Copy("c" + std::to_string(i), "m" + std::to_string(i)));
        return trade;
    }
    static UserDetailsResponseModel Person(const std::string& id, const std::string& nick) {
        UserDetailsResponseModel user;
        user.user_id = id;
        user.nick_name = nick;
        return user;
    }
    // The returned reference dies with the screen, so tests that let the countdown run out look at
    // SubScreens() afterwards and leave the reference alone.
    TradeChat& Open(const TradeResponse& trade) {
        engine::GameObject* screen = market::PushSubScreen(TradeChat::TEMPLATE_PATH);
        auto* chatScreen = screen->GetComponent<TradeChat>();
        const bool viewerOwns = trade.user_info->user_id == "me";
        // The order is the owner's counterpart first and the owner second, not partner and viewer.
        // The screen works out for itself which of them is the viewer's partner.
        chatScreen->SetDetail(viewerOwns ? Person("u2", "Bo") : Person("me", "Me"),
                              viewerOwns ? Person("me", "Me") : Person("u2", "Bo"), trade);
        Frames();
        return *chatScreen;
    }
    // The messages on show, oldest first, each "u:" (the viewer's template) or "p:" and its text.
    static std::vector<std::string> Shown(const TradeChat& screen) {
        std::vector<std::string> shown;
        for (const auto& child : screen.privateChatContent->children()) {
            // Hidden children are not on show, so they must not count as messages.
            if (!child->activeSelf()) continue;
            const auto* cell = child->GetComponent<TradeChatCell>();
            shown.push_back((child->name() == "UserChatCell" ? "u:" : "p:") + cell->descriptionText->text());
        }
        return shown;
    }
};

TEST_F(TradeChatScreenTest, TheHeaderNamesThePartnerAndTheFirstNineCardsShow) {
    TradeChat& owner = Open(Trade(true));
    EXPECT_EQ(owner.tradeTypeText->text(), "DIRECT TRADE WITH");
    EXPECT_EQ(owner.playerNameText->text(), "BO");
    EXPECT_EQ(owner.cardText->text(), "34");
    EXPECT_EQ(owner.otherUserDetail.user_id, "u2");
    EXPECT_EQ(owner.userDetail.user_id, "me");
    ASSERT_EQ(owner.mCardsGive.size(), 9u);
    EXPECT_EQ(owner.mCardsGive[8]->CardItem()->card_id, "c8") << "cards after the ninth are not shown";
    // The trade names no wanted cards, so the slot exists but is empty.
    EXPECT_FALSE(owner.mCardsWant[0]->CardItem());
    EXPECT_EQ(chat.historyAsked, std::vector<std::string>{"me/u2"});

    TradeChat& partner = Open(Trade(false));
    EXPECT_EQ(partner.tradeTypeText->text(), "DIRECT TRADE FROM");
    EXPECT_EQ(partner.playerNameText->text(), "BO");
    EXPECT_EQ(partner.otherUserDetail.user_id, "u2");
    // Seen from the other side, the history is still asked under the same key: it does not depend
    // on who owns the trade.
    EXPECT_EQ(chat.historyAsked.back(), "me/u2");
}

// Thirty messages of the trade leave the last twenty; the opening comment goes first. Other
// trades, the social chat and block notices never show.
TEST_F(TradeChatScreenTest, TheHistoryShowsTheTradesLastTwentyMessages) {
    // Four entries that must be skipped: another trade, the social chat, a block notice and text
    // that is not JSON. The last also shows that one broken entry does not stop the ones after it.
    chat.history.push_back(TradeMessage("other trade", "t9", "u2", "Bo", NOW - 500));
    chat.history.push_back(TradeMessage("social", "", "u2", "Bo", NOW - 500, false));
    chat.history.push_back(R"({"message":"blocked","otheruserId":"u2","userBlocked":true,"tradeChat":true,"tradeId":"t1"})");
    chat.history.push_back("not a message");
    // Even numbers come from the partner and odd ones from the viewer, so m10 must use the
    // partner's template and m11 the viewer's.
    for (int i = 0; i < 30; ++i) chat.history.push_back(TradeMessage("m" + std::to_string(i), "t1", i % 2 ? "me" : "u2", "", NOW - 400 + i));
    TradeChat& screen = Open(Trade(true, 7200, "DEAL?"));
    const std::vector<std::string> shown = Shown(screen);
    // The comment "DEAL?" and thirty messages make 31 entries; keeping twenty drops the oldest
    // eleven, which are the comment and m0 to m9.
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), "p:m10") << "the partner's messages in the partner's template";
    EXPECT_EQ(shown[1], "u:m11");
    EXPECT_EQ(shown.back(), "u:m29");
    // The store is keyed by the partner and keeps all 34 raw entries. Filtering and the limit of
    // twenty apply to what is shown, not to what is stored.
    EXPECT_EQ(screen.privateChatHistory.at("u2").size(), chat.history.size());
}

TEST_F(TradeChatScreenTest, TheOpeningCommentIsTheOwnersMessage) {
    // No history is set, so the one cell comes from trade_message. Its side follows the trade's
    // owner, and an empty comment makes no cell.
    EXPECT_EQ(Shown(Open(Trade(true, 7200, "DEAL?"))), std::vector<std::string>{"u:DEAL?"});
    EXPECT_EQ(Shown(Open(Trade(false, 7200, "DEAL?"))), std::vector<std::string>{"p:DEAL?"});
    EXPECT_TRUE(Shown(Open(Trade(false, 7200, ""))).empty());
}

TEST_F(TradeChatScreenTest, OnlyThePartnersMessagesOfThisTradeArriveWhileOpen) {
    TradeChat& screen = Open(Trade(true));
    // Only this delivery passes. The next three fail on the trade id, on the sender, and on being
    // the viewer's own message, which sending has already put on show and which would otherwise
    // appear twice.
    chat.Deliver("u2", TradeMessage("yes", "t1", "u2", "Bo", NOW));
    chat.Deliver("u2", TradeMessage("elsewhere", "t2", "u2", "Bo", NOW));
    chat.Deliver("u3", TradeMessage("stranger", "t1", "u3", "Cy", NOW));
    chat.Deliver("me", TradeMessage("echo", "t1", "me", "Me", NOW));
    EXPECT_EQ(Shown(screen), std::vector<std::string>{"p:yes"});
}

TEST_F(TradeChatScreenTest, ASentMessageIsTrimmedFilteredTaggedWithTheTradeAndShown) {
    TradeChat& screen = Open(Trade(true));
    screen.textField->SetText("  you fuck  ");
    screen.SendPrivateMessage();
    ASSERT_EQ(chat.sent.size(), 1u);
    EXPECT_EQ(chat.sent[0].userId, "u2");
    EXPECT_TRUE(chat.sent[0].webhook);
    // The text is compared whole, so the order of the fields counts as well. Names and ids are
    // written from the recipient's side: userNickName and userid are Bo's, while friendNickName
    // and otheruserId are the sender's.
    EXPECT_EQ(chat.sent[0].message,
              R"({"message":"you ****","userNickName":"Bo","friendNickName":"Me","userProfilePicture":"","friendProfilePicture":"",)"
              R"("otheruserId":"me","userid":"u2","Time":1700000000,"userBlocked":false,"tradeChat":true,"tradeId":"t1"})");
    EXPECT_EQ(screen.textField->text(), "");
    EXPECT_EQ(Shown(screen), std::vector<std::string>{"u:you ****"});
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events().back().name, "Chat");
    EXPECT_EQ(analytics->Events().back().parameters, (std::map<std::string, std::string>{{"Module", "Trade"}}));

    // Trimming comes before the check for an empty text, so spaces and a tab count as nothing. The
    // field is still cleared, but neither a message nor an analytics event goes out.
    screen.textField->SetText("   \t ");
    screen.SendPrivateMessage();
    EXPECT_EQ(chat.sent.size(), 1u) << "only spaces are not sent";
    EXPECT_EQ(screen.textField->text(), "");
    EXPECT_EQ(analytics->Events().size(), 1u);
}

TEST_F(TradeChatScreenTest, TheCounterShowsCharactersLeftAsTheUserTypes) {
    TradeChat& screen = Open(Trade(true));
    EXPECT_EQ(screen.remainingWordCountText->text(), "300");
    // Twelve characters leave 300 - 12 = 288. No frame is run in between, so the counter has to
    // follow the change of text itself.
    screen.textField->SetText("twelve chars");
    EXPECT_EQ(screen.remainingWordCountText->text(), "288");
}

TEST_F(TradeChatScreenTest, OpeningAndClosingMarkTheTradesMessagesRead) {
    TradeChat& screen = Open(Trade(false));
    // Opening has already asked once for the removal. The request names the partner and the trade,
    // here with the partner as owner.
    EXPECT_EQ(chat.removed, std::vector<std::string>{"u2/t1"}) << "the owner is the partner";
    engine::Destroy(screen.gameObject());
    // Lets the destruction finish, since closing the screen is what asks for the second removal.
    Frames();
    EXPECT_EQ(chat.removed, (std::vector<std::string>{"u2/t1", "u2/t1"})) << "what arrived while open is read too";
}

// The chat closes at the tick that would show 00:15:59 or less, as the trade leaves the lists.
TEST_F(TradeChatScreenTest, TheCountdownClosesTheChatAtTheLastQuarterHour) {
    // 960 seconds are 16:00, and the first tick takes one off.
    Open(Trade(true, 960));
    EXPECT_EQ(SubScreens(), 0) << "opened at 0:16:00 it closes at once";

    TradeChat& screen = Open(Trade(true, 930));
    // 930 seconds are 15:30, and the first tick has already taken one off when the frames of Open
    // are done.
    EXPECT_EQ(screen.mTradeTimer->text(), "00:15:29");
    // Twenty-nine ticks lead from 15:29 to 15:00. The extra half second keeps the check away from
    // the edge of a tick, and the full second further down carries the clock over the next one.
    Seconds(29.5f);
    EXPECT_EQ(screen.mTradeTimer->text(), "00:15:00");
    EXPECT_EQ(SubScreens(), 1);
    Seconds(1);
    EXPECT_EQ(SubScreens(), 0);

    TradeChat& longer = Open(Trade(true, 3 * 3600 + 5));
    EXPECT_EQ(longer.mTradeTimer->text(), "03:00:04");
    // That is 9844 steps, from 10804 seconds left (03:00:04) down to 960 (00:16:00). Whole-second
    // steps stand in for about 590,000 frames.
    for (int i = 0; i < 3 * 3600 + 5 - 961; ++i) world.Step(1.0f);
    EXPECT_EQ(longer.mTradeTimer->text(), "00:16:00");
    EXPECT_EQ(SubScreens(), 1);
    world.Step(1.0f);
    Frames();
    EXPECT_EQ(SubScreens(), 0);
}

TEST_F(TradeChatScreenTest, AFailedHistoryKeepsWhatIsShown) {
    // The reply fails but still carries a message, so "lost" would appear if the screen read it
    // without checking the flag. The opening comment comes from the trade and does not need the
    // history.
    chat.historyOk = false;
    chat.history = {TradeMessage("lost", "t1", "u2", "Bo", NOW)};
    TradeChat& screen = Open(Trade(true, 7200, "DEAL?"));
    EXPECT_EQ(Shown(screen), std::vector<std::string>{"u:DEAL?"});
    EXPECT_TRUE(screen.privateChatHistory.empty());
}

}  // namespace
}  // namespace game::testing
