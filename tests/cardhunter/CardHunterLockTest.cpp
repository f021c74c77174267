/*
 * Drives the card hunter through locking a point, spending covers and buying bundles, and checks
 * what reaches the server and the screen. Lock puts covers and a chosen point into the controller,
 * triggers the lock and steps time; afterwards the tests read the controller, the UI manager and
 * the recorded requests. What the server answers to a lock is set through lockReply before the
 * lock is sent. Other tests need no lock: the picture name is checked as a plain function, and the
 * cover tile and the store pop-up are built from their templates.
 */
#include "cardhunter/CardHunterShellFixture.h"

#include "src/cardhunter/CardHunterPictures.h"
#include "src/cardhunter/covers/InventoryCoverItem.h"
#include "src/cardhunter/covers/StoreComboItem.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/PackReveal.h"

#include "engine/resources/TemplateBuilder.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Requests to prefix from the from-th on.
std::size_t RequestsTo(const engine::FakeHttpClient& http, const std::string& prefix, std::size_t from = 0) {
    // Passing the request count taken before an action as from limits the result to what that
    // action sent. Each starts_with result is added as 0 or 1.
    std::size_t count = 0;
    for (std::size_t i = from; i < http.Requests().size(); ++i) count += http.Requests()[i].url.starts_with(prefix);
    return count;
}

// Chooses a point and locks it with these covers in hand.
struct CardHunterLockTest : CardHunterShellTest {
    CardHunterController& Lock(int sleeves, int hardCovers) {
        Open();
        CardHunterController& controller = *CardHunterController::Instance;
        // The covers are set after Open, because the controller exists only from then on and the
        // user reply that arrives during Open fills the counters with 0 and 2.
        controller.SetBaseCovers(sleeves);
        controller.SetInsertCovers(hardCovers);
        CardHunterPoints point;
        point.id = "venue-9";
        // The point needs a live marker object, since a refused lock switches it off.
        point.obj = &engine::GameObject::Create("Marker");
        controller.currentSelctedPoint = point;
        controller.LockSelectedPoint();
        // This makes 18 frames, time for the lock reply and for the picture request that may
        // follow it.
        Seconds(0.3f);
        return controller;
    }
};

TEST_F(CardHunterLockTest, TheCardsCoverDecidesBetweenTheCoversAlertAndTheCapture) {
    struct Case {
        std::string cardType;
        int sleeves, hardCovers;
        bool captures;
        CoverType spends;
    };
    // A base card needs a sleeve and a special card a hard cover, and the other kind does not
    // help: base with 0/2 and special with 5/0 both stay on the map. A gold card goes on to the
    // capture even with 0/0 and is set to spend an insert cover.
    const std::vector<Case> cases = {
        {"base", 0, 2, false, CoverType::baseCover},    {"base", 1, 0, true, CoverType::baseCover},
        {"special", 5, 0, false, CoverType::insertCover}, {"special", 0, 1, true, CoverType::insertCover},
        {"gold", 0, 0, true, CoverType::insertCover},   // no check for other types
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardType + " " + std::to_string(c.sleeves) + "/" + std::to_string(c.hardCovers));
        // The address differs from case to case, for example special5.png and special0.png, so a
        // picture kept from an earlier case cannot take the place of the request counted here.
        const std::string picture = "http://cards.test/pics/" + c.cardType + std::to_string(c.sleeves) + ".png";
        lockReply = LockReply(c.cardType, picture);
        const std::size_t before = http->Requests().size();
        CardHunterController& controller = Lock(c.sleeves, c.hardCovers);
        EXPECT_EQ(controller.currentSelectedVenueID, "venue-9");
        EXPECT_EQ(controller.coverType, c.spends);
        EXPECT_EQ(RequestsTo(*http, picture, before), c.captures ? 1u : 0u);
        EXPECT_EQ(Manager().currentstate, c.captures ? CardHunterState::ArView : CardHunterState::Map);
        EXPECT_EQ(controller.currentselectedCard != nullptr, c.captures);
        if (c.captures) {
            EXPECT_FALSE(controller.venueLoading);
        }
        // Lock opens a new screen for every case, so the old one is removed first and gets a few
        // frames to go away before the next controller becomes the Instance.
        engine::Destroy(screen);
        Seconds(0.1f);
    }
}

TEST_F(CardHunterLockTest, ARefusedLockHidesTheMarkerAndFetchesNoPicture) {
    lockReply = R"({"status":500,"message":"Gone","timestamp":1700000000})";
    // With three covers of each kind the covers alert is ruled out, so the refusal alone keeps the
    // state on the map.
    CardHunterController& controller = Lock(3, 3);
    EXPECT_FALSE(controller.currentSelctedPoint->obj->activeSelf());
    EXPECT_FALSE(controller.venueLoading);
    EXPECT_FALSE(controller.currentSelected);
    EXPECT_EQ(RequestsTo(*http, "http://cards.test/"), 0u);
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
}

TEST_F(CardHunterLockTest, AMissSpendsOneCoverOfItsKindOnTheServer) {
    Open();
    CardHunterController::Instance->ReduceCover(CoverType::baseCover);
    CardHunterController::Instance->ReduceCover(CoverType::insertCover);
    Seconds(0.1f);
    std::vector<std::string> bodies;
    for (const auto& request : http->Requests())
        if (request.url == "http://ch.test/reduce" && request.body)
            bodies.emplace_back(request.body->begin(), request.body->end());
    // The bodies come in call order, one request per call. Each spends a single cover: baseCover
    // puts the 1 in b_cvrs, insertCover puts it in i_cvrs, and the other field is sent as 0.
    EXPECT_EQ(bodies, (std::vector<std::string>{R"({"attributes":{"i_cvrs":0,"b_cvrs":1}})",
                                                R"({"attributes":{"i_cvrs":1,"b_cvrs":0}})"}));
}

TEST(CardHunterPictureName, IsTheUrlsLastPathElementOrNothing) {
    // Query and fragment are cut off, so c1.png?v=2#top gives c1.png. A trailing slash and the
    // names "." and ".." give an empty string, since none of them can name a picture file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://cards.test/pics/c1.png", "c1.png"}, {"http://cards.test/pics/c1.png?v=2#top", "c1.png"},
        {"http://cards.test/pics/", ""},             {"http://cards.test/pics/..", ""},
        {"http://cards.test/pics/.", ""},            {"", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(CardHunterPictureName(url), name) << url;
}

TEST_F(CardHunterShellTest, TheCoverTileShowsOnlyTheKindsItHas) {
    struct Case {
        int sleeves, hardCovers;
        bool empty, sleeveRow, hardCoverRow;
    };
    // A count of zero or below means that the kind is absent, so -1/0 shows the empty panel just
    // like 0/0. Otherwise a row is visible only for a positive count of its own kind.
    const std::vector<Case> cases = {
        {0, 0, true, false, false}, {-1, 0, true, false, false}, {3, 0, false, true, false},
        {0, 2, false, false, true}, {4, 1, false, true, true},
    };
    // One tile serves all cases, so SetData must also hide what the case before it showed, such as
    // the sleeve row when 3/0 is followed by 0/2.
    engine::GameObject* tile = engine::Resources::Instantiate(InventoryCoverItem::TEMPLATE_PATH);
    ASSERT_TRUE(tile);
    auto* item = tile->GetComponent<InventoryCoverItem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sleeves) + "/" + std::to_string(c.hardCovers));
        item->SetData(CoversDetails{c.sleeves, c.hardCovers});
        EXPECT_EQ(tile->FindChild("EmptyPanel")->activeSelf(), c.empty);
        EXPECT_EQ(tile->FindChild("Counts")->activeSelf(), !c.empty);
        // With the empty panel up, Counts is off as a whole, so the flags of the rows inside it do
        // not matter.
        if (c.empty) continue;
        EXPECT_EQ(tile->FindChild("Counts/SleeveRow")->activeSelf(), c.sleeveRow);
        EXPECT_EQ(tile->FindChild("Counts/HardCoverRow")->activeSelf(), c.hardCoverRow);
    }
    item->SetData(CoversDetails{4, 1});
    EXPECT_EQ(TextAt2(*tile, "Counts/SleeveRow/CountText"), "4");
    EXPECT_EQ(TextAt2(*tile, "Counts/HardCoverRow/CountText"), "1");
}

// The store's reward box as card hunter asks for it.
struct RecordingReveal final : PackReveal {
    bool ShowPackReveal(engine::GameObject&, std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::Sprite>,
                        std::vector<Card>, const std::string&, std::function<void()>) override { return false; }
    bool ShowBoxOpening(engine::GameObject&, std::vector<PackDetail>, std::function<void()>) override { return false; }
    bool ShowRewardBox(engine::GameObject&, CommonRewardType kind, std::shared_ptr<engine::Sprite>,
                       std::function<void()>) override {
        // The function passed in is dropped without being called, so the covers that the test
        // expects have to be added without waiting for it.
        kinds.push_back(kind);
        return true;
    }
    void ShowPackCardsReveal(std::vector<Card>, const PackDetail&, engine::GameObject&, std::function<void()>) override {}
    std::vector<CommonRewardType> kinds;
};

TEST_F(CardHunterShellTest, ABoughtBundleOpensTheBoxOfItsKindAndAddsItsCovers) {
    RegisterAlertTemplates();
    // The store alert borrows the layout of the ordinary alert, which is loaded by path when the
    // template is built. RegisterAlertTemplates therefore has to run first.
    engine::Resources::ReplaceTemplate("Prefabs/Alerts/StoreAlertView", [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return engine::Resources::Load(AlertViewController::ALERT_VIEW_PATH)->build(b);
    });
    engine::GameObject::Create("UIManager").AddComponent<UIManager>().Init();
    RecordingReveal reveal;
    FeatureRegistry::Current().Offer<PackReveal>(reveal, "test");
    Open();
    engine::GameObject* popUp = engine::Resources::Instantiate(StoreComboScrollView::TEMPLATE_PATH);
    auto* view = popUp->GetComponent<StoreComboScrollView>();
    ComboDetail sleeves = SleevesCombo(50);
    ComboDetail hard = sleeves;
    hard._id = "h";
    hard.nm = "Hard Covers";
    hard.b_cvrs = 0;
    hard.i_cvrs = 1;
    view->SetData({sleeves, hard}, "CardHunter", nullptr);
    view->UpdateGrid();
    Seconds(0.1f);
    // Buys 1 + pluses bundles and confirms them in the alert, which is looked up only after some
    // frames have run. The ASSERT leaves just this lambda, not the test. The last check shows that
    // a finished purchase puts the stepper back to 1.
    auto buy = [&](const std::string& cell, int pluses) {
        auto* item = view->content->FindChild(cell)->GetComponent<StoreComboItem>();
        for (int i = 0; i < pluses; ++i) item->OnPlusAction();
        item->BuyAreanaButtonAction();
        Seconds(0.2f);
        AlertView* alert = UIManager::Instance()->alertViewController()->CurrentAlertView();
        ASSERT_TRUE(alert);
        alert->RightButtonAction();  // Proceed
        Seconds(0.5f);
        EXPECT_EQ(item->quantity(), 1);
    };
    buy("ComboCell0", 2);  // 3 bundles of 2 sleeves for 150 of 250 coins
    EXPECT_EQ(CardHunterController::Instance->baseCovers(), 6);
    buy("ComboCell1", 0);
    // The user reply gave 2 hard covers when the screen opened, and this bundle adds 1.
    EXPECT_EQ(CardHunterController::Instance->insertCovers(), 3);
    EXPECT_EQ(reveal.kinds, (std::vector<CommonRewardType>{CommonRewardType::Sleeves, CommonRewardType::HardCovers}));
    // The copy in hard keeps the price of 50, so 250 - 3 * 50 - 1 * 50 leaves 50.
    EXPECT_EQ(dataHandler.userDataModel->score.coins, 50);
    // The registry was given a local object, so it must let go of it before the test ends.
    FeatureRegistry::Current().Withdraw<PackReveal>(reveal);
}

}  // namespace
}  // namespace game::testing
