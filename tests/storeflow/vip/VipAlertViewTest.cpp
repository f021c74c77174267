/*
 * Opens the VIP notice on the top canvas and checks that its two texts are filled and that a tap
 * on either button removes it.
 */
#include "store/StorePurchaseFixture.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/store/vip/VipAlertView.h"

#include "engine/resources/Resources.h"

namespace game::testing {
namespace {

class VipAlertViewTest : public StorePurchaseTest {
protected:
    VipAlertViewTest() : StorePurchaseTest(100) {}
};

TEST_F(VipAlertViewTest, EitherButtonClosesTheNotice) {
    // The tap destroys the notice, so each button gets a new one, and the trace names the button
    // when a check fails.
    for (const char* button : {"Panel/CloseButton", "Panel/StoreButton"}) {
        SCOPED_TRACE(button);
        engine::GameObject* notice = engine::Resources::Instantiate(VipAlertView::PATH, hub->GetSceneHandler()->topCanvas.get());
        ASSERT_NE(notice, nullptr);
        auto* view = notice->GetComponent<VipAlertView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->TimerText && view->DescritionText);
        EXPECT_FALSE(view->TimerText->text().empty());
        EXPECT_FALSE(view->DescritionText->text().empty());
        Frames(2);
        engine::GameObject* target = notice->FindChild(button);
        ASSERT_NE(target, nullptr);
        // Asking first makes a covered or inactive button fail with its reason, and not merely as
        // a notice that stayed open.
        ASSERT_TRUE(harness.IsTappable(*target)) << harness.WhyNotTappable(*target);
        harness.TapAt(target->transform().WorldRect().center());
        Frames(2);
        EXPECT_EQ(engine::GameObject::FindObjectOfType<VipAlertView>(), nullptr);
    }
}

}  // namespace
}  // namespace game::testing
