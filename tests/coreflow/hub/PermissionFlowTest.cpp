/*
 * Drives the storage permission flow from the first question to the grant, with scripted answers
 * in place of the system dialog. The fixture builds by hand the controller, panel and alerts that
 * the flow needs and counts in started how often the grant callback runs. One test goes through a
 * plain refusal and the panel's second question, the other through a final refusal, the trip to
 * the app settings and the check on return.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/core/permissions/PermissionBridge.h"
#include "src/core/permissions/PermissionController.h"
#include "src/core/permissions/PermissionHelper.h"
#include "src/core/permissions/StoragePermissionFlow.h"

#include "engine/device/AppLifecycle.h"
#include "engine/device/Permissions.h"

namespace game::testing {
namespace {

constexpr char STORAGE[] = "android.permission.WRITE_EXTERNAL_STORAGE";

class PermissionFlowTest : public HubTest {
protected:
    PermissionFlowTest() {
        // The bridge keeps state outside the fixture, so it is reset before and after each test to
        // keep one test's answers out of the next.
        PermissionBridge::Reset();
        engine::GameObject::Create("PermissionController").AddComponent<PermissionController>();
        auto& panel = engine::GameObject::Create("PermissionPanel");
        hub->StoragePermission().permissionPanelCache = &panel.AddComponent<PermissionHelper>();
        // The panel and both alerts start hidden, so finding one active later proves that the flow
        // showed it.
        panel.SetActive(false);
        hub->StoragePermission().permissionDeniedAlertView = &engine::GameObject::Create("PermissionDeniedAlert");
        hub->StoragePermission().permissionDeniedAlertView->SetActive(false);
        hub->StoragePermission().permissionSettingsAlertView = &engine::GameObject::Create("PermissionSettingsAlert");
        hub->StoragePermission().permissionSettingsAlertView->SetActive(false);
        hub->StoragePermission().onPermissionGranted = [this] { ++started; };
    }
    ~PermissionFlowTest() override { PermissionBridge::Reset(); }

    int started = 0;
};

TEST_F(PermissionFlowTest, ARefusalShowsThePanelWhoseAcceptAsksAgainUntilGranted) {
    // The answers are used in order: the first question is denied, the one asked by the panel's
    // accept button is granted.
    engine::Permissions::Instance().ScriptAnswers(STORAGE, {engine::PermissionAnswer::Denied,
                                                            engine::PermissionAnswer::Granted});
    hub->LoadPermissionPopUp();  // the first question goes straight to the system dialog
    Frames(3);
    EXPECT_EQ(started, 0);
    ASSERT_TRUE(hub->StoragePermission().permissionPanelCache);
    EXPECT_TRUE(hub->StoragePermission().permissionPanelCache->gameObject().activeSelf());

    hub->StoragePermission().permissionPanelCache->OnClickAccept();
    Frames(3);
    EXPECT_EQ(started, 1);
}

TEST_F(PermissionFlowTest, ARefusalForGoodSendsTheUserToTheSettingsAndTheReturnChecksAgain) {
    engine::Permissions::Instance().ScriptAnswers(STORAGE, {engine::PermissionAnswer::DeniedAndDontAskAgain});
    hub->LoadPermissionPopUp();
    Frames(3);
    EXPECT_TRUE(hub->StoragePermission().permissionDeniedAlertView->activeSelf());
    EXPECT_EQ(started, 0);

    hub->GoToAppDetails();
    EXPECT_TRUE(hub->StoragePermission().isGoneToAppDetails);
    // Granted while the user is away, so the flow learns of it only from the resume that follows.
    // Pausing and then resuming plays the trip to the settings; the return clears the flag and
    // runs the grant callback once.
    engine::Permissions::Instance().SetGranted(STORAGE, true);
    engine::AppLifecycle::Instance().SetPaused(true);
    engine::AppLifecycle::Instance().SetPaused(false);
    EXPECT_FALSE(hub->StoragePermission().isGoneToAppDetails);
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace game::testing
