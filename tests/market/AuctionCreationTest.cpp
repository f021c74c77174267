/*
 * Drives the auction creation screen from a handed-over card to the server's reply, with the card
 * source and the HTTP server replaced by fakes. Confirming takes the listing fee from the user's
 * coins and holds it; the create reply then decides whether it is kept or given back, and leaving
 * the screen early gives it back too. Further tests cover placing and removing cards through the
 * picker, the two price wheels with their confirmation, and a deep link that opens a single
 * auction. The coin balance in the shared user record is the main evidence, so each fixture starts
 * it at 1000.
 */
#include "market/FakeCopyList.h"
#include "market/MarketScreenFixture.h"

#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/market/auction/AuctionBidsView.h"
#include "src/market/auction/AuctionCardsTableView.h"
#include "src/market/auction/AuctionCoinScroll.h"
#include "src/market/auction/AuctionCreation.h"
#include "src/market/auction/AuctionCreationPopups.h"
#include "src/market/auction/AuctionTemplates.h"
#include "src/market/auction/AuctionViewController.h"
#include "src/market/compose/TradeCardSource.h"

#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game::testing {
namespace {

// The user's cards: one page, by default of two catalogue cards.
struct OwnCards : TradeCardSource {
    // A test that wants other cards must replace this before the screen is built, since the picker
    // loads its list then.
    std::vector<Card> page{Copy("c1", "m1"), Copy("c2", "m2")};
    void Albums(std::function<void(std::vector<Album>)> done) override {
        Album album;
        album.album_name = "Season 10";
        done({album});
    }
    // Replies at once, inside the call, and hands the keyword back so the picker can match the
    // reply to its current search. The page number is ignored.
    void UserCards(FilterBody body, int, CardsReply done) override {
        done(true, page, body.attributes.keyword, false);
    }
    // Friends' cards and needed cards report failure, as the creation screen is tested with the
    // user's own cards alone.
    void FriendCards(FilterBody, const std::string&, int, CardsReply done) override { done(false, {}, "", false); }
    void NeedCards(CardBody, const std::string&, int, MetaReply done) override { done(false, {}, "", false); }
};

// The auction scene's screens signed in as "me" with 1000 coins, a listing fee of 50 and a
// feature fee of 100; the create endpoint answers with createReply.
struct AuctionCreationTest : MarketScreenTest {
    // Templates are registered and the UI manager and its canvases exist before a test
    // instantiates a screen, because alerts and popups are looked up and parented through them.
    // The price fields are written into the shared user record itself, through a reference, so the
    // screen reads them from there.
    AuctionCreationTest() {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForAuction = "http://auction.test/auctions";
        config.remoteConfigURLForCreateAuction = "http://auction.test/create";
        AppConfig::SetInstance(config);
        UserDetailsResponseModel& user = *dataHandler.userDataModel;
        user.score.coins = 1000;
        user.score.cards = 2;
        user.source = "Email";
        user.on_boarding_v2 = 1;
        user.auctionBaseData.listing_fees = 50;
        user.auctionBaseData.feature_fees = 100;
        RegisterAlertTemplates();
        RegisterAuctionTemplates();
        engine::GameObject::Create("UIManager").AddComponent<UIManager>().Init();
        NavigationController* navigation = UIManager::Instance()->UINatigationController();
        navigation->alertCanvasTrans = &engine::GameObject::Create("PopUpParent");
        navigation->topCanvasTrans = &engine::GameObject::Create("TopCanvas");
        // The tests rely on the course without the tutorial, in which a placed card goes straight
        // to SellValueSet.
        engine::Preferences::Instance().SetInt(AuctionCreation::TUTORIAL_KEY, 1);
        FeatureRegistry::Current().Offer<TradeCardSource>(cards, "test");
        // The create branch reads createReply when the request arrives, so a test can change it at
        // any time before confirming. Each create body is kept as parsed JSON for the tests to
        // inspect. The single auction a7 has an answer of its own, and other addresses get an
        // empty list.
        http->SetHandler([this](const engine::HttpRequest& request) {
            if (request.url == "http://auction.test/create") {
                createBodies.push_back(nlohmann::json::parse(request.body ? std::string(request.body->begin(), request.body->end()) : std::string("{}")));
                return engine::FakeReply::Text(createReply);
            }
            if (request.url == "http://auction.test/auctions/a7") {
                return engine::FakeReply::Text(R"({"status":200,"data":{"_id":"a7","status":"running","b_price":80}})");
            }
            return engine::FakeReply::Text(R"({"status":200,"data":[]})");
        });
    }
    // The registry was given a reference to a member, so it is withdrawn here, before the members
    // are destroyed.
    ~AuctionCreationTest() override { FeatureRegistry::Current().Withdraw<TradeCardSource>(cards); }

    // Builds the screen with c1 already handed over, then lets 0.6 seconds pass so the card is
    // placed and the wheels have settled before a test looks at them.
    AuctionCreation& Creation() {
        auto* screen = engine::Resources::Instantiate(AuctionCreation::TEMPLATE_PATH)->GetComponent<AuctionCreation>();
        screen->Initialize(std::vector<Card>{Copy("c1", "m1")});
        Wait(0.6f);
        return *screen;
    }
    // Advances the world in steps of 0.05 seconds instead of one long jump, so 0.6 seconds make
    // about twelve frames and timed work runs as it would on screen.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) world.Step(0.05f);
    }
    int Coins() const { return dataHandler.userDataModel->score.coins; }

    OwnCards cards;
    std::string createReply = R"({"status":400,"message":"Not now"})";
    std::vector<nlohmann::json> createBodies;
};

// The balance goes 1000, 950, 950, 1000, 950. The second confirm finds the fee already held and
// takes nothing. The reply's status 400 releases the hold, after which a new attempt charges
// again; a hold left standing would make that retry free.
TEST_F(AuctionCreationTest, ARefusedAuctionGivesTheListingFeeBackAndASecondConfirmTakesItOnce) {
    AuctionCreation& screen = Creation();
    screen.ShowFeatureAlert();
    EXPECT_EQ(Coins(), 950);
    screen.ShowFeatureAlert();  // confirmed again while the fee is held
    EXPECT_EQ(Coins(), 950);
    screen.CreateAuction(false);
    Frames(3);
    ASSERT_EQ(createBodies.size(), 1u);
    EXPECT_EQ(Coins(), 1000) << "the server refused: nothing was taken";
    EXPECT_FALSE(screen.ListingFee().IsHeld());
    screen.ShowFeatureAlert();  // tried again after the refusal
    EXPECT_EQ(Coins(), 950);
}

// No create request is sent here, so the refund has to come from the screen's destruction alone.
// The frames let that destruction take effect before the balance is read.
TEST_F(AuctionCreationTest, LeavingAfterConfirmingGivesTheListingFeeBack) {
    AuctionCreation& screen = Creation();
    screen.ShowFeatureAlert();
    ASSERT_EQ(Coins(), 950);
    engine::Destroy(screen.gameObject());
    Frames(2);
    EXPECT_EQ(Coins(), 1000);
}

// Both fees come off on success: 1000 - 50 - 100 = 850. Destroying the screen afterwards must not
// run the refund that an unfinished auction gets, so the balance is read a second time.
TEST_F(AuctionCreationTest, AFeaturedAuctionPaysBothFeesOnceAndAlwaysSendsTheFeatureCost) {
    createReply = R"({"status":200,"message":"ok","data":{"_id":"a9","b_price":50,"buy_now_coins":50,"is_featured":true}})";
    AuctionCreation& screen = Creation();
    screen.ShowFeatureAlert();
    screen.CreateAuction(true);
    Frames(3);
    ASSERT_EQ(createBodies.size(), 1u);
    const nlohmann::json& attributes = createBodies[0]["attributes"];
    EXPECT_EQ(attributes["is_featured"], true);
    EXPECT_EQ(attributes["feature_auction_cost"], 100);
    EXPECT_EQ(attributes["auctioned_cards"][0]["card_id"], "c1");
    EXPECT_EQ(Coins(), 850);
    engine::Destroy(screen.gameObject());
    Frames(2);
    EXPECT_EQ(Coins(), 850) << "a created auction keeps its fee";
}

// The feature cost of 100 is sent for information even when is_featured is false, but it is not
// charged: only the listing fee goes, leaving 950.
TEST_F(AuctionCreationTest, ANotFeaturedAuctionStillSendsTheFeatureCost) {
    createReply = R"({"status":200,"message":"ok","data":{"_id":"a9"}})";
    AuctionCreation& screen = Creation();
    screen.ShowFeatureAlert();
    screen.CreateAuction(false);
    Frames(3);
    ASSERT_EQ(createBodies.size(), 1u);
    EXPECT_EQ(createBodies[0]["attributes"]["is_featured"], false);
    EXPECT_EQ(createBodies[0]["attributes"]["feature_auction_cost"], 100);
    EXPECT_EQ(Coins(), 950);
}

// The card arrives by two routes, from Initialize and from the picker's own list, yet must count
// as one selection. Its row is marked as locked under "auction". Pressing that row takes the card
// back, which empties the cell, clears the lock and returns the status to NotPlacedCard.
TEST_F(AuctionCreationTest, AHandedOverCardIsPlacedAndCountedOnce) {
    AuctionCreation& screen = Creation();
    ASSERT_TRUE(screen.cardCell->cardData.has_value());
    EXPECT_EQ(screen.cardCell->cardData->card_id, "c1");
    AuctionCardPicker& picker = screen.haveCardsTableView->Picker();
    ASSERT_EQ(picker.Rows().size(), 2u);
    EXPECT_TRUE(picker.Rows()[0].lock_status);
    EXPECT_EQ(picker.Rows()[0].locked_under, "auction");
    screen.haveCardsTableView->OnAuctionButton(1);  // a second card: refused with the alert at once
    AlertView* alert = UIManager::Instance()->alertViewController()->CurrentAlertView();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->titleText->text(), "MAXIMUM CARDS");
    EXPECT_EQ(picker.SelectedCards.size(), 1u);
    screen.haveCardsTableView->OnAuctionButton(0);  // the placed card goes back
    EXPECT_FALSE(screen.cardCell->cardData.has_value());
    EXPECT_TRUE(picker.SelectedCards.empty());
    EXPECT_FALSE(picker.Rows()[0].lock_status);
    EXPECT_EQ(screen.status, AuctionStatus::NotPlacedCard);
}

// c1 and c3 share m1, so three cards make two rows, and pressing the stacked row opens the copy
// list instead of picking directly. In Marks a star follows the picked copy. While c1 is picked,
// pressing c3 raises the alert and changes nothing; only after c1 is put back can c3 be placed.
TEST_F(AuctionCreationTest, AStackedRowOpensItsCopiesAndOnlyOneCopyIsPicked) {
    FakeCopyList list;
    cards.page = {Copy("c1", "m1"), Copy("c3", "m1"), Copy("c2", "m2")};
    AuctionCreation& screen = Creation();  // c1 handed over
    AuctionCardPicker& picker = screen.haveCardsTableView->Picker();
    ASSERT_EQ(picker.Rows().size(), 2u);
    screen.haveCardsTableView->OnAuctionButton(0);
    ASSERT_EQ(list.opened, 1);
    EXPECT_EQ(list.module, CardCopyList::AUCTION);
    EXPECT_EQ(list.Marks(), "c1* c3 ");
    list.Press(1);  // a second card: refused with the alert
    AlertView* alert = UIManager::Instance()->alertViewController()->CurrentAlertView();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->titleText->text(), "MAXIMUM CARDS");
    EXPECT_EQ(list.Marks(), "c1* c3 ");
    list.Press(0);
    EXPECT_FALSE(screen.cardCell->cardData.has_value());
    list.Press(1);
    Wait(0.6f);
    ASSERT_TRUE(screen.cardCell->cardData.has_value());
    EXPECT_EQ(screen.cardCell->cardData->card_id, "c3") << "the copy pressed, not the row's first";
    ASSERT_EQ(picker.SelectedCards.size(), 1u);
    EXPECT_EQ(picker.SelectedCards[0].card_id, "c3");
    // The picked row's button takes the pick back; the other still puts its card up.
    auto label = [&](int row) { return screen.haveCardsTableView->Tile(row)->FindChild("Pick/Text")->GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(label(0), "REMOVE");
    EXPECT_EQ(label(1), "AUCTION");
}

// Opening the confirmation costs nothing; it only shows the prices of the two wheels. Moving the
// minimum to the last entry leaves no higher buy-now to move to, so the pair stays invalid and a
// warning takes the confirmation's place.
TEST_F(AuctionCreationTest, TheConfirmationShowsThePricesAndABuyNowNotAboveTheMinimumIsRefused) {
    AuctionCreation& screen = Creation();
    // A placed card: the minimum 50 moved the buy-now wheel from 50 to the next value.
    ASSERT_EQ(screen.status, AuctionStatus::SellValueSet);
    screen.ShowConfirmationAlert();
    auto* confirmation = engine::GameObject::FindObjectOfType<AuctionConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->currentPriceValueText->text(), "50");
    EXPECT_EQ(confirmation->buyNowValueText->text(), "100");
    EXPECT_EQ(Coins(), 1000) << "the fee is taken on confirming";
    confirmation->EditButtonAction();
    // The closed confirmation needs a frame to go away, otherwise the later search for one would
    // still find it.
    Frames(1);
    screen.baseScroll->MoveToIndex(static_cast<int>(screen.basePriceList.size()) - 1);  // no buy-now above it
    Wait(0.6f);
    screen.ShowConfirmationAlert();
    AlertView* alert = UIManager::Instance()->alertViewController()->CurrentAlertView();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->titleText->text(), "WARNING");
    EXPECT_EQ(alert->descriptionText->text(), "BUY NOW PRICE SHOULD BE GREATER THAN THE MINIMUM PRICE");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<AuctionConfirmation>(), nullptr);
    EXPECT_EQ(Coins(), 1000);
}

// Covers the edge of the rule with one minimum: 100 against 100 is refused, 100 against 150 is
// confirmed.
TEST_F(AuctionCreationTest, ABuyNowEqualToTheMinimumIsRefusedAndOneAboveItIsConfirmed) {
    AuctionCreation& screen = Creation();
    const struct {
        int minimum;
        int buyNow;
        bool refused;
    } cases[] = {{100, 100, true}, {100, 150, false}};
    for (const auto& c : cases) {
        // A value missing from the list gives the list's size as index; the two asserts on the
        // selected values then stop the test before it checks the wrong prices.
        auto at = [](const std::vector<int>& list, int value) {
            return static_cast<int>(std::find(list.begin(), list.end(), value) - list.begin());
        };
        // The minimum is set first and left to settle, because a minimum at or above the buy-now
        // pushes the buy-now to the next entry. Set the other way round, the pair 100/100 would
        // not survive.
        screen.baseScroll->MoveToIndex(at(screen.basePriceList, c.minimum));
        Wait(0.6f);
        screen.sellScroll->MoveToIndex(at(screen.sellPriceList, c.buyNow));
        Wait(0.6f);
        ASSERT_EQ(screen.baseScroll->SelectedCoinValue(), c.minimum);
        ASSERT_EQ(screen.sellScroll->SelectedCoinValue(), c.buyNow);
        screen.ShowConfirmationAlert();
        Frames(1);
        AlertView* alert = UIManager::Instance()->alertViewController()->CurrentAlertView();
        auto* confirmation = engine::GameObject::FindObjectOfType<AuctionConfirmation>();
        EXPECT_EQ(alert != nullptr, c.refused) << c.minimum << "/" << c.buyNow;
        EXPECT_EQ(confirmation != nullptr, !c.refused) << c.minimum << "/" << c.buyNow;
        // Whichever dialog came up is closed before the next case, since that case checks that the
        // other one is absent.
        if (alert) {
            EXPECT_EQ(alert->model()->title, "WARNING");
            EXPECT_EQ(alert->model()->description, "BUY NOW PRICE SHOULD BE GREATER THAN THE MINIMUM PRICE");
            alert->LeftButtonAction();
        }
        if (confirmation) {
            EXPECT_EQ(confirmation->currentPriceValueText->text(), std::to_string(c.minimum));
            EXPECT_EQ(confirmation->buyNowValueText->text(), std::to_string(c.buyNow));
            confirmation->EditButtonAction();
        }
        Frames(2);
    }
    EXPECT_EQ(Coins(), 1000) << "no fee without a confirmation";
}

// The link carries nothing but the auction's id, so the details screen can only be filled by
// asking the server. The scene data is set before the hub is instantiated, so it is there when the
// hub starts up. Both the opened screen and the request for a7 are checked.
TEST_F(AuctionCreationTest, APerAuctionDeepLinkOpensThatAuctionOverTheUsersList) {
    SceneController& scenes = NavigationServices::Current().CreateSceneController();
    AuctionData linked;
    linked._id = "a7";
    scenes.Data = SceneController::SceneData{SceneType::AuctionScene, SceneType::HomeScene,
                                             KeyValueTable{{SceneController::LOAD_TAB, 2},
                                                           {SceneController::NOTIFICATION_TYPE, std::string("auction_Bid")},
                                                           {SceneController::DATA, linked}}};
    engine::GameObject* hub = engine::Resources::Instantiate(AuctionViewController::TEMPLATE_PATH);
    UIManager::Instance()->UINatigationController()->currentView = hub->GetComponent<AuctionViewController>();
    Wait(1.5f);
    auto* details = engine::GameObject::FindObjectOfType<AuctionBidsView>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->auctionData._id, "a7");
    // Other requests may be sent around this one, so the whole log is searched instead of a fixed
    // position.
    bool asked = false;
    for (const auto& request : http->Requests()) asked |= request.url == "http://auction.test/auctions/a7";
    EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace game::testing
