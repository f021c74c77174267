/*
 * Checks what the opened card hunter screen shows and how it reacts to a claim, to Back and to the
 * camera permission, along with the quantity stepper of the covers store. Most tests call Open and
 * then read labels, colours and active flags by object path, or the state held by the UI manager.
 * A reply that differs from the default is set before Open, because the screen requests it while
 * opening. The store test builds its pop-up directly and needs no screen.
 */
#include "cardhunter/CardHunterShellFixture.h"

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
    // The wait of 90000 ms would read 01:30, but the countdown has already been running during the
    // 2.5 seconds of Open.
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
    // The claim reply grants 2 base covers and 1 insert cover on top of the 0 and 2 of the user
    // reply, which makes 2 and 3.
    EXPECT_EQ(controller->baseCovers(), 2);
    EXPECT_EQ(controller->insertCovers(), 3);
    EXPECT_TRUE(controller->canBlockTouches);  // until the claim pop-up's button
    EXPECT_EQ(TextAt("UImanger/Hud/SleevesButton/CountText"), "2");
}

TEST_F(CardHunterShellTest, BackStepsToTheMapFromEveryOtherState) {
    Open();
    // Setting the state directly brings up the camera view without a locked card. The frames after
    // each change let the ARView object appear or vanish before it is looked up.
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
    // On the map there is nothing to step back to, so a further Back leaves the state as it is.
    Manager().BackEvent();
    EXPECT_EQ(Manager().currentstate, CardHunterState::Map);
}

TEST_F(CardHunterShellTest, TheCameraPermissionDecidesWhetherTheLockIsTried) {
    Open();
    auto* controller = CardHunterController::Instance.get();
    // The permission is read at each call, so the same controller gives a new answer as soon as
    // the grant changes.
    engine::Permissions::Instance().SetGranted(CardHunterController::CAMERA_PERMISSION, false);
    EXPECT_FALSE(controller->CanProcedToAR());
    engine::Permissions::Instance().SetGranted(CardHunterController::CAMERA_PERMISSION, true);
    EXPECT_TRUE(controller->CanProcedToAR());
}

TEST_F(CardHunterShellTest, TheCoversStoreStepperFollowsTheCoins) {
    engine::GameObject* popUp = engine::Resources::Instantiate(StoreComboScrollView::TEMPLATE_PATH);
    auto* view = popUp->GetComponent<StoreComboScrollView>();
    // The user's 250 coins pay for two bundles of 100, so a single plus reaches the maximum and
    // disables the button.
    ComboDetail sleeves = SleevesCombo(100);
    ComboDetail free = sleeves;
    free.price = 0;
    view->SetData({sleeves, free}, "CardHunter", nullptr);
    view->UpdateGrid();
    Seconds(0.1f);
    auto* cell = popUp->FindChild("Frame/Scroll/Viewport/Content/ComboCell0");
    // The cell need not sit at the fixed path, so the content object of the view is searched as
    // well.
    if (!cell) cell = view->content->FindChild("ComboCell0");
    ASSERT_TRUE(cell);
    auto* item = cell->GetComponent<StoreComboItem>();
    item->OnPlusAction();
    EXPECT_EQ(item->quantity(), 2);
    EXPECT_FALSE(item->plus->interactable());
    // The 2 in this text counts bundles: together they hold 4 sleeves.
    EXPECT_EQ(item->popupText->text(), "YOU CANNOT BUY MORE THAN 2 COVERS");
    EXPECT_FALSE(view->emptyText->gameObject().activeSelf());
    auto* freeCell = view->content->FindChild("ComboCell1")->GetComponent<StoreComboItem>();
    EXPECT_EQ(freeCell->priceText->text(), "FREE");
    EXPECT_FALSE(freeCell->plus->interactable());
    // An empty list must bring up its text at once, as neither UpdateGrid nor a frame runs before
    // the check.
    view->SetData({}, "CardHunter", nullptr);
    EXPECT_TRUE(view->emptyText->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
