/*
 * Drives the trade match screens from picking cards to the request sent, with a fake card source
 * and a fake HTTP handler in place of the servers. A test opens a TradeMatchComposer, picks rows
 * in its table, continues from the want screen to the give screen and confirms there. From then on
 * a new match goes through a search for users, while a revised or countered trade goes straight to
 * the confirmation. Results are read from the slots, the alert on show and the recorded requests.
 * Screens change over several frames, so Frames must run before the next one is looked up.
 */
#include "market/MarketScreenFixture.h"

#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/market/MarketScreens.h"
#include "src/market/TradeConfirmPopupHandler.h"
#include "src/market/TradeMatchConfirmation.h"
#include "src/market/TradeMatchTutorial.h"
#include "src/market/compose/CardsTableView.h"
#include "src/market/match/TradeMatchCardCell.h"
#include "src/market/match/TradeMatchComposer.h"
#include "src/market/match/TradeMatchSelectMatches.h"

#include "engine/device/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <deque>

namespace game::testing {
namespace {

// The user's cards (one in an auction), the partner's and one catalogue card.
struct TradeMatchScreenCards : TradeCardSource {
    // A log of the calls in order, which shows which source a screen asked and, for the user's own
    // cards, which page.
    std::vector<std::string> asked;
    void Albums(std::function<void(std::vector<Album>)> done) override { done({}); }
    // Answers before returning, with 12 rows whose order the tests rely on: a, b, the auctioned
    // card at index 2, then c0 to c8 from index 3.
    void UserCards(FilterBody body, int page, CardsReply done) override {
        asked.push_back("user:" + std::to_string(page));
        Card auctioned = Copy("x", "m9", true);
        auctioned.locked_under = "auction";
        std::vector<Card> cards = {Copy("a", "m1"), Copy("b", "m2"), auctioned};
        for (int i = 0; i < 9; ++i) cards.push_back(Copy("c" + std::to_string(i), "n" + std::to_string(i)));
        done(true, cards, body.attributes.keyword, false);
    }
    void FriendCards(FilterBody body, const std::string& friendId, int, CardsReply done) override {
        asked.push_back("friend:" + friendId);
        done(true, {Copy("p1", "m7"), Copy("p2", "m8")}, body.attributes.keyword, false);
    }
    // Two entries with a card_meta_id and no card_id. The second is there to be refused once the
    // single want slot is taken.
    void NeedCards(CardBody body, const std::string&, int, MetaReply done) override {
        asked.push_back("need");
        MetaCards meta;
        meta.card_meta_id = "w1";
        MetaCards other = meta;
        other.card_meta_id = "w2";
        done(true, {meta, other}, body.attributes.keyword, false);
    }
};

// Builds the JSON array of a search reply. MatchUsers(1, 7) yields u1 to u7, each with 1000 times
// its number, so the row at index 2 is u3 and reads 3000.
std::string MatchUsers(int from, int count) {
    std::string rows;
    for (int i = from; i < from + count; ++i) {
        rows += std::string(rows.empty() ? "" : ",") + R"({"u_id":"u)" + std::to_string(i) + R"(","user_full_name":"USER)" +
                std::to_string(i) + R"(","n":)" + std::to_string(1000 * i) + "}";
    }
    return "[" + rows + "]";
}

// Sets up what the screens need before one is pushed: the server address, alert templates, a
// UIManager with its two canvases and the card source. The order matters, as the navigation
// controller is taken from the UIManager that was just initialised.
struct TradeMatchTest : MarketScreenTest {
    TradeMatchTest() {
        // A changed copy replaces the shared config, which gives the user search a host of its
        // own; creating and updating trades go to trade.test.
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForPurchaseWithCoin = "http://inventory.test";
        AppConfig::SetInstance(config);
        RegisterAlertTemplates();
        engine::GameObject::Create("UIManager").AddComponent<UIManager>().Init();
        NavigationController* navigation = UIManager::Instance()->UINatigationController();
        navigation->alertCanvasTrans = &engine::GameObject::Create("PopUpParent");
        navigation->topCanvasTrans = &engine::GameObject::Create("TopCanvas");
        FeatureRegistry::Current().Offer<TradeCardSource>(cards, "test");
        // Marks the tutorial as seen, so it stays out of the other tests. The tutorial test
        // deletes the key again.
        engine::Preferences::Instance().SetInt(TradeMatchComposer::TUTORIAL_KEY, 1);
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            // One entry is added for each request, even when it has no body, so bodies[i] belongs
            // to http->Requests()[i].
            bodies.push_back(request.body ? std::string(request.body->begin(), request.body->end()) : "");
            if (request.url.find("matchingUsers") != std::string::npos) {
                // Each search uses up one queued reply. With the queue empty the answer is an
                // empty array, so a test that queues nothing gets no match.
                const std::string users = matchReplies.empty() ? "[]" : matchReplies.front();
                if (!matchReplies.empty()) matchReplies.pop_front();
                return engine::FakeReply::Text(Envelope(users));
            }
            return engine::FakeReply::Text(Envelope(R"({"_id":"t7","type":"matching"})"));
        });
    }
    // The registry was given the member itself, so it must be withdrawn before the fixture and its
    // cards are destroyed.
    ~TradeMatchTest() override { FeatureRegistry::Current().Withdraw<TradeCardSource>(cards); }

    // Without a detail the screen starts with empty card lists. A revise or counter test passes a
    // filled detail together with the trade and the partner's id.
    TradeMatchComposer& Open(TradeMatchScreen mode, std::shared_ptr<TradeMatchCardsDetail> detail = nullptr,
                             std::optional<TradeResponse> trade = std::nullopt, const std::string& partner = "") {
        engine::GameObject* screen = market::PushSubScreen(TradeMatchView::TEMPLATE_PATH);
        auto* composer = screen->GetComponent<TradeMatchComposer>();
        composer->SetData(mode, detail ? detail : std::make_shared<TradeMatchCardsDetail>(), trade, partner);
        Frames(40);
        return *composer;
    }
    // Keeps the last object found, so it counts on FindObjectsOfType listing the newest screen
    // last. Returns null when there is none, which the tests also use to check that something has
    // closed.
    template <typename T>
    T* Top() {
        engine::GameObject* top = nullptr;
        for (const auto& child : engine::GameObject::FindObjectsOfType<T>()) top = &child->gameObject();
        return top ? top->GetComponent<T>() : nullptr;
    }
    AlertView* Alert() { return UIManager::Instance()->alertViewController()->CurrentAlertView(); }
    // Joins title and text with a slash so one comparison covers both; an empty string means no
    // alert is showing.
    std::string AlertText() { return Alert() ? Alert()->ShownTitle() + "/" + Alert()->ShownText() : ""; }
    void CloseAlert() {
        if (Alert()) Alert()->LeftButtonAction();
        Frames(2);
    }
    // Writes the active slots as one string: the card's id, or "-" for an empty slot, with "!"
    // after a restricted one. "m1!m4-------" is nine slots, the first locked to m1, the second
    // holding m4 and seven empty.
    static std::string Slots(const TradeMatchComposer& composer) {
        std::string shown;
        for (const auto& slot : composer.selectedCardCells) {
            if (!slot->gameObject().activeSelf()) continue;
            // Catalogue cards and the wanted cards of a trade have no card_id, so they are shown
            // by card_meta_id instead.
            shown += slot->isCardLoaded ? (slot->cardData.card_id.empty() ? slot->cardData.card_meta_id : slot->cardData.card_id) : "-";
            if (slot->isRestricted) shown += "!";
        }
        return shown;
    }
    // Picks need card w1, continues and picks the first give rows on the give screen.
    TradeMatchComposer& ComposeNewMatch(int given) {
        TradeMatchComposer& want = Open(TradeMatchScreen::CardIWant);
        FilterBody filter;
        // Both a collection and a group are filled in, because an empty filter only brings up the
        // mandatory filter alert and loads no rows.
        filter.attributes.collections = "c1";
        filter.attributes.groups = {"g1"};
        want.OnApplyFilter(filter, false);
        want.cardsTableView->OnTradeButton(0);
        want.OnNextAction();
        Frames(40);
        // The want screen stays alive beneath, so the give screen has to be looked up anew once
        // the push has had its frames.
        TradeMatchComposer& give = *Top<TradeMatchComposer>();
        for (int i = 0; i < given; ++i) give.cardsTableView->OnTradeButton(i);
        return give;
    }

    TradeMatchScreenCards cards;
    std::deque<std::string> matchReplies;
    std::vector<std::string> bodies;
};

// Walks the limits of both screens: one slot for the wanted card and nine for the given ones. A
// pick beyond the limit raises an alert and leaves the slots as they were.
TEST_F(TradeMatchTest, TheNeedScreenTakesOneCardAndAGiveScreenNine) {
    TradeMatchComposer& want = Open(TradeMatchScreen::CardIWant);
    EXPECT_EQ(want.titleText->text(), "CARDS I WANT");
    EXPECT_EQ(Slots(want), "-");
    EXPECT_TRUE(want.cardsTableView->gameObject().activeSelf());
    EXPECT_TRUE(cards.asked.empty()) << "the catalogue waits for a collection";
    want.OnApplyFilter(FilterBody{}, false);
    EXPECT_EQ(AlertText(), std::string("INFORMATION/") + TradePicker::MANDATORY_FILTER);
    CloseAlert();
    FilterBody filter;
    filter.attributes.collections = "c1";
    filter.attributes.groups = {"g1"};
    want.OnApplyFilter(filter, false);
    ASSERT_EQ(want.cardsTableView->Picker().Rows().size(), 2u);
    want.cardsTableView->OnTradeButton(0);
    EXPECT_EQ(Slots(want), "w1");
    EXPECT_EQ(want.remainingCardText->text(), "1/1");
    want.cardsTableView->OnTradeButton(1);
    EXPECT_EQ(AlertText(), "INFORMATION/CARD ALREADY IN PLACE");
    EXPECT_EQ(Slots(want), "w1");
    CloseAlert();

    want.OnNextAction();
    Frames(40);
    TradeMatchComposer& give = *Top<TradeMatchComposer>();
    ASSERT_NE(&give, &want);
    EXPECT_EQ(give.titleText->text(), "CARDS I GIVE");
    EXPECT_EQ(give.mCardsDetail->cardsCreatorWant.size(), 1u);
    EXPECT_EQ(cards.asked.back(), "user:0");
    const auto& rows = give.cardsTableView->Picker().Rows();
    ASSERT_EQ(rows.size(), 12u) << "the auctioned card stays listed";
    EXPECT_EQ(rows[2].locked_under, "auction");
    give.cardsTableView->OnTradeButton(2);
    EXPECT_EQ(Slots(give), "---------") << "a card locked elsewhere cannot be picked";
    // Index 2 is skipped because it is the auctioned card. The nine picks are a, b and c0 to c6,
    // which leaves row 10, c7, as the one too many.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9}) give.cardsTableView->OnTradeButton(i);
    EXPECT_EQ(give.remainingCardText->text(), "9/9");
    give.cardsTableView->OnTradeButton(10);
    EXPECT_EQ(AlertText(), "INFORMATION/CARDS ALREADY IN PLACE");
    CloseAlert();
    // Slot 1 held b. It turns empty in place and the cards after it do not move up, hence the "-"
    // between a and c0.
    give.selectedCardCells[1]->TapAction();  // a slot gives its card back
    EXPECT_EQ(Slots(give), "a-c0c1c2c3c4c5c6");
    EXPECT_EQ(give.remainingCardText->text(), "8/9");
}

// Neither button may open a screen or send a request while the slot is empty.
TEST_F(TradeMatchTest, ContinueAndConfirmWithoutPicksDoNothing) {
    TradeMatchComposer& want = Open(TradeMatchScreen::CardIWant);
    want.OnNextAction();
    want.OnTickAction();
    Frames(40);
    EXPECT_EQ(Top<TradeMatchComposer>(), &want);
    EXPECT_TRUE(http->Requests().empty());
}

// No reply is queued, so the search comes back empty. Editing closes the alert with the picks
// intact, and searching again asks for page 0 once more. Continuing carries the same cards into an
// open trade, which has no friend_id as it is meant for nobody in particular.
TEST_F(TradeMatchTest, NoMatchOffersAnOpenTradeWithTheSameCards) {
    TradeMatchComposer& give = ComposeNewMatch(2);
    give.OnTickAction();
    Frames(5);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].url, "http://inventory.test/v6/trade/matchingUsers?p=0");
    EXPECT_EQ(bodies[0], R"({"attributes":{"card_meta_id":"w1","preferred_user_id":""}})");
    EXPECT_EQ(AlertText(), "NO MATCH FOUND/WOULD YOU LIKE TO GO TO TRADE POOL?");
    Alert()->LeftButtonAction();  // EDIT TRADE
    Frames(2);
    EXPECT_EQ(Top<TradeMatchComposer>(), &give);
    EXPECT_EQ(Slots(give), "ab-------") << "the give screen stays as it was";
    give.OnTickAction();
    Frames(5);
    EXPECT_EQ(http->Requests().back().url, "http://inventory.test/v6/trade/matchingUsers?p=0") << "the same page again";
    Alert()->RightButtonAction();  // CONTINUE
    Frames(2);
    TradeConfirmPopupHandler* popup = Top<TradeConfirmPopupHandler>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isOfferTrade);
    ASSERT_TRUE(popup->tradeCreateBody);
    EXPECT_EQ(popup->tradeCreateBody->preferred_cards, std::vector<std::string>{"w1"});
    EXPECT_EQ(popup->tradeCreateBody->offered_cards, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(popup->tradeCreateBody->friend_id);
}

// The order of clicks must reach the request. Rows 4, 0, 6, 2, 1 choose u5, u1, u7, u3, u2;
// dropping u1 and adding row 3 gives u5, u7, u3, u2, u4, the order in selected_bid_users.
TEST_F(TradeMatchTest, AMatchIsSentToTheChosenUsersInTheOrderChosen) {
    matchReplies = {MatchUsers(1, 7)};
    TradeMatchComposer& give = ComposeNewMatch(2);
    give.OnTickAction();
    Frames(5);
    TradeMatchSelectMatches* select = Top<TradeMatchSelectMatches>();
    ASSERT_TRUE(select);
    EXPECT_EQ(select->mTextTradesAvaiable->text(), "TOP 7 MATCHES FOR YOUR TRADE");
    std::vector<TradeMatchMatchItem*> rows;
    for (const auto& child : select->content->children()) rows.push_back(child->GetComponent<TradeMatchMatchItem>());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2]->mPlayerCards->text(), "3000");
    EXPECT_FALSE(select->sendButton->interactable());
    for (int i : {4, 0, 6, 2, 1}) rows[static_cast<std::size_t>(i)]->OnClickSelected();
    EXPECT_TRUE(select->sendButton->interactable());
    // A sixth choice is refused with an alert, and the row must not stay marked as selected.
    rows[3]->OnClickSelected();
    EXPECT_EQ(AlertText(), "INFO/YOU CAN SELECT ONLY 5 PLAYERS MAX");
    EXPECT_FALSE(rows[3]->isSelected);
    CloseAlert();
    rows[0]->OnClickSelected();  // unchosen, and another takes its place
    rows[3]->OnClickSelected();

    select->OnClickSendRequest();
    TradeMatchConfirmation* confirm = Top<TradeMatchConfirmation>();
    ASSERT_TRUE(confirm);
    int shown = 0;
    for (const auto& user : confirm->users) shown += user->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(confirm->commentBox->activeSelf());
    confirm->OnBack();  // cancelled: nothing sent, the choices stay
    Frames(2);
    // The one request so far is the search itself.
    EXPECT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(select->selectedUsersData.size(), 5u);

    select->OnClickSendRequest();
    // Going back closed the first confirmation, so the pointer is fetched again for the new one.
    confirm = Top<TradeMatchConfirmation>();
    confirm->mComments->SetText("for w1");
    confirm->OnDone();
    Frames(5);
    ASSERT_EQ(http->Requests().size(), 2u);
    EXPECT_EQ(http->Requests()[1].url, "http://trade.test/v5/trade");
    // The body is compared as a whole string, so the order of its fields counts as well as their
    // values.
    EXPECT_EQ(bodies[1], R"({"attributes":{"user_level":6,"offered_cards":["a","b"],"preferred_cards":["w1"],"expiry_time":24,)"
                         R"("is_featured":false,"trade_message":"for w1","selected_bid_users":["u5","u7","u3","u2","u4"],)"
                         R"("trade_type":"matching"}})");
    EXPECT_EQ(AlertText(), std::string("SUCCESS/") + TradeMatchSelectMatches::SUCCESS_TEXT);
}

// Ten users make a full page, so the second search asks for page 1. That one returns only four, so
// the third asks for page 1 again. Ten rows are shown every time, even after the empty third
// reply, so users from earlier replies must still be listed.
TEST_F(TradeMatchTest, ALaterSearchPagesOnlyAfterAFullPage) {
    matchReplies = {MatchUsers(1, 10), MatchUsers(11, 4), "[]"};
    TradeMatchComposer& give = ComposeNewMatch(1);
    std::vector<std::string> asked;
    for (int i = 0; i < 3; ++i) {
        give.OnTickAction();
        Frames(5);
        // Keeps only the part from the question mark on, where the page number is.
        asked.push_back(http->Requests().back().url.substr(http->Requests().back().url.find('?')));
        TradeMatchSelectMatches* select = Top<TradeMatchSelectMatches>();
        ASSERT_TRUE(select);
        EXPECT_EQ(select->content->childCount(), 10u) << "reply " << i;
        select->OnClickBack();
        Frames(2);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"?p=0", "?p=1", "?p=1"}));
}

TradeResponse ActiveMatch(const std::string& creator) {
    TradeResponse trade;
    trade._id = "t5";
    trade.bid_id = "b2";
    trade.type = "matching";
    trade.first_card = "m1";
    trade.user_info->user_id = creator;
    trade.friend_details.emplace();
    trade.friend_details->user_id = creator == "me" ? "pal" : "me";
    trade.preferred_cards = {Copy("", "m1"), Copy("", "m4")};
    trade.offered_cards = {Copy("o1", "m7")};
    return trade;
}

TEST_F(TradeMatchTest, ReviseKeepsTheFirstCardAndSendsTheChangedTrade) {
    const TradeResponse trade = ActiveMatch("me");
    auto detail = std::make_shared<TradeMatchCardsDetail>();
    detail->cardsCreatorWant = trade.preferred_cards;
    detail->cardsCreatorGive = trade.offered_cards;
    TradeMatchComposer& want = Open(TradeMatchScreen::CardIWantRevamp, detail, trade, "pal");
    // In a revision the wanted cards are picked from the partner's own cards, not from the
    // catalogue.
    EXPECT_EQ(cards.asked.back(), "friend:pal");
    EXPECT_EQ(Slots(want), "m1!m4-------");
    want.selectedCardCells[0]->TapAction();
    EXPECT_EQ(AlertText(), std::string("INFORMATION/") + TradeMatchCardCell::RESTRICTED_TEXT);
    CloseAlert();
    // Frees the slot of m4, which the partner's p1 then takes. The slot shows p1 by its card_id,
    // but the request names wanted cards by card_meta_id, so it carries m7, while the given card
    // goes out as its card_id, o1.
    want.selectedCardCells[1]->TapAction();
    want.cardsTableView->OnTradeButton(0);  // the partner's p1
    EXPECT_EQ(Slots(want), "m1!p1-------");
    want.OnNextAction();
    Frames(40);
    TradeMatchComposer& give = *Top<TradeMatchComposer>();
    EXPECT_EQ(give.mScreenType, TradeMatchScreen::CardIGiveRevamp);
    EXPECT_EQ(Slots(give), "o1--------");
    give.OnTickAction();
    TradeMatchConfirmation* confirm = Top<TradeMatchConfirmation>();
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(confirm->commentBox->activeSelf());
    EXPECT_EQ(confirm->bgTransform->transform().sizeDelta().x, 920);
    EXPECT_EQ(confirm->bgTransform->transform().sizeDelta().y, 1200);
    confirm->OnDone();
    Frames(5);
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_EQ(http->Requests().back().url, "http://trade.test/v5/new_trade/update");
    EXPECT_EQ(bodies.back(), R"({"attributes":{"offered_cards":["o1"],"preferred_cards":["m1","m7"],"trade_id":"t5","bid_id":"b2"}})");
    EXPECT_EQ(AlertText(), "INFORMATION/YOUR TRADE OFFER HAS BEEN REVISED!");
}

// Here the other user made the trade. Cancelling the confirmation sends nothing and leaves the
// give screen usable, so a second confirm can go through and end with the counter text.
TEST_F(TradeMatchTest, ACounterEndsWithTheCounterTextAndACancelSendsNothing) {
    const TradeResponse trade = ActiveMatch("rival");
    auto detail = std::make_shared<TradeMatchCardsDetail>();
    detail->cardsCreatorGive = {Copy("g9", "m3")};
    detail->cardsCreatorWant = {Copy("", "m1")};
    TradeMatchComposer& give = Open(TradeMatchScreen::CardIGiveCounter, detail, trade, "rival");
    give.OnTickAction();
    Top<TradeMatchConfirmation>()->OnBack();
    Frames(5);
    EXPECT_TRUE(http->Requests().empty());
    give.OnTickAction();
    Top<TradeMatchConfirmation>()->OnDone();
    Frames(5);
    EXPECT_EQ(AlertText(), "INFORMATION/YOUR COUNTER OFFER HAS BEEN SENT!");
}

TEST_F(TradeMatchTest, TheTutorialShowsTwoStepsUntilContinuedOrSkipped) {
    // The fixture has stored the key, so it must go before the screen opens or no tutorial would
    // show.
    engine::Preferences::Instance().DeleteKey(TradeMatchComposer::TUTORIAL_KEY);
    TradeMatchComposer& want = Open(TradeMatchScreen::CardIWant);
    ASSERT_TRUE(want.tradeTutorial);
    EXPECT_EQ(want.tradeTutorial->tutorialText->text(), TradeMatchTutorial::STEP1_TEXT);
    FilterBody filter;
    filter.attributes.collections = "c1";
    filter.attributes.groups = {"g1"};
    want.OnApplyFilter(filter, false);
    want.cardsTableView->OnTradeButton(0);
    EXPECT_EQ(want.tradeTutorial->tutorialText->text(), TradeMatchTutorial::STEP1_TEXT) << "no step 2 over step 1";
    want.DestroyTutorial();  // the filter panel opened
    // The only slot has to be emptied first, or the next pick would be refused and step 2 would
    // not appear.
    want.selectedCardCells[0]->TapAction();
    want.cardsTableView->OnTradeButton(0);
    ASSERT_TRUE(want.tradeTutorial);
    EXPECT_EQ(want.tradeTutorial->tutorialText->text(), TradeMatchTutorial::STEP2_TEXT);
    // Reaching step 2 does not count as seen; the key is stored only when the user continues or
    // skips.
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(TradeMatchComposer::TUTORIAL_KEY));
    want.OnNextAction();
    Frames(2);
    EXPECT_TRUE(engine::Preferences::Instance().HasKey(TradeMatchComposer::TUTORIAL_KEY));
    EXPECT_FALSE(Top<TradeMatchTutorial>());

    // Continuing has just stored the key, so it is cleared once more to try the other way out,
    // skipping at step 1.
    engine::Preferences::Instance().DeleteKey(TradeMatchComposer::TUTORIAL_KEY);
    TradeMatchComposer& again = Open(TradeMatchScreen::CardIWant);
    ASSERT_TRUE(again.tradeTutorial);
    again.tradeTutorial->SkipButtonAction();
    Frames(2);
    EXPECT_TRUE(engine::Preferences::Instance().HasKey(TradeMatchComposer::TUTORIAL_KEY));
    EXPECT_FALSE(Top<TradeMatchTutorial>());
}

}  // namespace
}  // namespace game::testing
