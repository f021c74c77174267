#include "core/DataHandlerFixture.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterTemplates.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/cardhunter/StoreComboScrollView.h"
#include "src/cardhunter/covers/StoreComboItem.h"
#include "src/core/GameServices.h"

#include "engine/device/Permissions.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game::testing {
namespace {

// The card-hunter screen over the fake HTTP client, with a user of 250 coins.
struct CardHunterShellTest : DataHandlerTest {
    CardHunterShellTest() {
        AppConfig config = TestConfig();
        config.GetUserDetails = "http://ch.test/user";
        config.storeUrl = "http://ch.test/store";
        config.ClaimCovers = "http://ch.test/claim";
        AppConfig::SetInstance(config);
        UserDetailsResponseModel user;
        user.user_id = "me";
        user.score.coins = 250;
        dataHandler.userDataModel = user;
        GameServices::Current().Attach(&api, &dataHandler, nullptr);
        api.SetLocalClock([] { return 1000.0; });
        RegisterCardHunterTemplates();
        RegisterStoreComboTemplate();
        http->SetHandler([this](const engine::HttpRequest& request) {
            if (request.url.starts_with("http://ch.test/user"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"combo":{"b_cvrs":0,"i_cvrs":2}}})");
            if (request.url.starts_with("http://ch.test/store"))
                return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"freeTime":)" + freeTime + "}}");
            return engine::FakeReply::Text(R"({"status":200,"timestamp":1700000000,"data":{"b_cvrs":2,"i_cvrs":1}})");
        });
    }
    ~CardHunterShellTest() override { GameServices::Current().Detach(); }

    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60.0f);
    }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* object = screen->FindChild(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<missing " + path + ">";
    }
    CardHunterUiManager& Manager() const { return *screen->FindChild("UImanger")->GetComponent<CardHunterUiManager>(); }
    void Open() {
        screen = engine::Resources::Instantiate(CardHunterController::TEMPLATE_PATH);
        ASSERT_TRUE(screen);
        Seconds(2.5f);
    }

    std::string freeTime = "90000";
    engine::GameObject* screen = nullptr;
};

TEST_F(CardHunterShellTest, TheScreenOpensOnTheMapWithCountersAndTheFreeCoverCountdown) {
    Open();
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
    EXPECT_TRUE(screen->FindChild("MapCanvas/Map"));
    EXPECT_EQ(TextAt("UImanger/Hud/SleevesButton/CountText"), "0");
    EXPECT_EQ(TextAt("UImanger/Hud/HardCoversButton/CountText"), "2");
    auto* sleeves = screen->FindChild("UImanger/Hud/SleevesButton")->GetComponent<engine::Image>();
    EXPECT_EQ(sleeves->color(), (engine::Color{1, 0, 0, 1}));  // none left: red
    auto* hard = screen->FindChild("UImanger/Hud/HardCoversButton")->GetComponent<engine::Image>();
    EXPECT_EQ(hard->color(), CardHunterController::hasCoversBGColor);
    EXPECT_EQ(TextAt("UImanger/Hud/RewardPanel/TimerObject/CountDownTimerText"), "01:28");
    EXPECT_FALSE(screen->FindChild("UImanger/Hud/RewardPanel/ClaimButton")->activeSelf());
}

TEST_F(CardHunterShellTest, ANoWaitShowsTheClaimAndAClaimAddsTheCovers) {
    freeTime = "0";
    Open();
    engine::GameObject* claim = screen->FindChild("UImanger/Hud/RewardPanel/ClaimButton");
    ASSERT_TRUE(claim->activeSelf());
    claim->GetComponent<engine::Button>()->onClick.Raise();
    Seconds(0.2f);
    auto* controller = CardHunterController::Instance.get();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->baseCovers(), 2);
    EXPECT_EQ(controller->insertCovers(), 3);
    EXPECT_TRUE(controller->canBlockTouches);  // until the claim pop-up's button
    EXPECT_EQ(TextAt("UImanger/Hud/SleevesButton/CountText"), "2");
}

TEST_F(CardHunterShellTest, BackStepsToTheMapFromEveryOtherState) {
    Open();
    Manager().Setstate(CardHunterState::ArView);
    Seconds(0.1f);
    EXPECT_TRUE(screen->FindChild("UImanger/ARView"));
    Manager().BackEvent();
    Seconds(0.1f);
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
    EXPECT_FALSE(screen->FindChild("UImanger/ARView"));
    Manager().CardCollection();
    EXPECT_EQ(Manager().currentstate, CardHunterState::CardCollection);
    Manager().BackEvent();
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
    Manager().BackEvent();
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
}

TEST_F(CardHunterShellTest, TheCameraPermissionDecidesWhetherTheLockIsTried) {
    Open();
    auto* controller = CardHunterController::Instance.get();
    engine::Permissions::Instance().SetGranted(CardHunterController::CAMERA_PERMISSION, false);
    EXPECT_FALSE(controller->CanProcedToAR());
    engine::Permissions::Instance().SetGranted(CardHunterController::CAMERA_PERMISSION, true);
    EXPECT_TRUE(controller->CanProcedToAR());
}

TEST_F(CardHunterShellTest, TheCoversStoreStepperFollowsTheCoins) {
    engine::GameObject* popUp = engine::Resources::Instantiate(StoreComboScrollView::TEMPLATE_PATH);
    auto* view = popUp->GetComponent<StoreComboScrollView>();
    ComboDetail sleeves;
    sleeves._id = "s";
    sleeves.nm = "Sleeves";
    sleeves.price_type = 1;
    sleeves.price = 100;
    sleeves.b_cvrs = 2;
    ComboDetail free = sleeves;
    free.price = 0;
    view->SetData({sleeves, free}, "CardHunter", nullptr);
    view->UpdateGrid();
    Seconds(0.1f);
    auto* cell = popUp->FindChild("Frame/Scroll/Viewport/Content/ComboCell0");
    if (!cell) cell = view->content->FindChild("ComboCell0");
    ASSERT_TRUE(cell);
    auto* item = cell->GetComponent<StoreComboItem>();
    item->OnPlusAction();
    EXPECT_EQ(item->quantity(), 2);
    EXPECT_FALSE(item->plus->interactable());
    EXPECT_EQ(item->popupText->text(), "YOU CANNOT BUY MORE THAN 2 COVERS");
    EXPECT_FALSE(view->emptyText->gameObject().activeSelf());
    auto* freeCell = view->content->FindChild("ComboCell1")->GetComponent<StoreComboItem>();
    EXPECT_EQ(freeCell->priceText->text(), "FREE");
    EXPECT_FALSE(freeCell->plus->interactable());
    view->SetData({}, "CardHunter", nullptr);
    EXPECT_TRUE(view->emptyText->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
