/*
 * Buys two boxes through a store cell and follows the purchase to its end: quantity, confirmation
 * alert, faked server answer, coins spent, box opening and released canvas. The fixture starts
 * with 1000 coins and a cell built from the real template, filled with a box of which two are
 * left.
 */
#include "store/StorePurchaseFixture.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/store/boxes/Box.h"
#include "src/store/boxes/StoreBoxItem.h"
#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/screen/StoreView.h"
#include "src/core/services/Spinner.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/CanvasGroup.h"

#include <string>

namespace game::testing {
namespace {

constexpr char BUY_URL[] = "http://test/coins/v3/buy/with/coin";
// The two entries in pack_info are the packs the opening receives.
const std::string BOUGHT = R"({"status":200,"message":"OK","timestamp":1700000000,"data":{)"
                           R"("pack_info":[{"_id":"o1"},{"_id":"o2"}]}})";

class StoreBoxPurchaseTest : public StorePurchaseTest {
protected:
    StoreBoxPurchaseTest() : StorePurchaseTest(1000) {
        engine::TemplateBuilder b;
        auto& holder = CellParent("BoxHolder");
        cell = storeui::BuildBoxCell(b, holder).GetComponent<StoreBoxItem>();
        BoxData box;
        box._id = "x1";
        box.box_name = "Big";
        box.price = 300;
        box.price_type = "coins";
        box.total_no_of_packs = "2";
        // This count caps the quantity a player can choose and gives the number in the limit
        // message.
        box.box_created_count = 2;
        box.box_color = "#FF8000";
        box.no_of_vip_hours = 24;
        cell->SetData(box, "Store", hub->GetSceneHandler());
    }
    bool TopLocked() const {
        auto* group = hub->GetSceneHandler()->topCanvas->GetComponent<engine::CanvasGroup>();
        return group && !group->interactable();
    }

    StoreBoxItem* cell = nullptr;
};

TEST_F(StoreBoxPurchaseTest, BuyingTwoBoxesSpendsTheCoinsAndTheOpeningGivesTheScreenBack) {
    // The answer must be registered before the purchase is confirmed, since confirming sends the
    // request.
    Reply(engine::HttpMethod::Post, BUY_URL, BOUGHT);
    // Checked at the start so that the same check after the purchase means the spinner was stopped
    // again, not left over from setup.
    EXPECT_FALSE(Spinner::Current().IsRunning());
    cell->OnPlusAction();
    cell->OnPlusAction();
    EXPECT_EQ(cell->quatityText->text(), "2");
    EXPECT_EQ(cell->popupText->text(), "MAXIMUM PURCHASE LIMIT IS 2 BOXES");
    cell->BuyButtonAction();
    Frames();
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    EXPECT_EQ(alerts().CurrentAlertView()->ShownTitle(), "BUY BOX");
    alerts().CurrentAlertView()->RightButtonAction();
    // The box appears once the server has answered, so its presence marks the point where the
    // purchase can be checked.
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<Box>() != nullptr; }, 10));
    // Two boxes at 300 each: 1000 - 600 = 400.
    EXPECT_EQ(hub->Data()->userDataModel->score.coins, 400);
    EXPECT_TRUE(TopLocked());
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_FALSE(cell->canPurchase);  // both boxes left were bought at once
    // Its clips end the box, by the time limit at the latest, and the screen comes back.
    harness.StepSeconds(Box::TIME_LIMIT_SECONDS + Box::REMOVE_SECONDS + 1);
    EXPECT_FALSE(TopLocked());
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Box>(), nullptr);
}

}  // namespace
}  // namespace game::testing
