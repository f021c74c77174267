/*
 * Plays the storage permission from launch to game start with the real hub, so the flow,
 * controller and panels work on each other and only the device's answers are scripted.
 * LoadPermissionPopUp starts it, and each answer arrives some frames later and decides which panel
 * shows or whether onPermissionGranted runs. The outcome is read from panel visibility, the number
 * of dialogs and gameStarts.
 */
#include "PermissionFixture.h"

#include "src/core/hub/GameManager.h"
#include "src/core/permissions/AndroidPermissionManager.h"
#include "src/core/permissions/PermissionController.h"
#include "src/core/permissions/PermissionDeniedAlert.h"
#include "src/core/permissions/PermissionHelper.h"
#include "src/core/permissions/StoragePermissionFlow.h"

#include "engine/device/AppLifecycle.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

using testing::Answer;

// The first scene as the storage permission sees it: the hub with its panels, the
// controller relaying the dialog's answers, the user answering on the headless harness.
class StoragePermissionFlowTest : public testing::PermissionTest {
protected:
    // The fixture's recording hub is not installed here, so the controller's answers and the
    // panels' buttons reach the GameManager. The panels and the grant handler are handed to the
    // flow before the first frame and before a test starts it.
    StoragePermissionFlowTest() {
        RegisterPermissionPanelTemplate();
        RegisterPermissionDeniedAlertTemplate();
        engine::GameObject& canvas = builder.Canvas("Canvas");
        canvas.AddComponent<PermissionController>();
        hub = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        auto* panel = engine::Resources::Instantiate(PermissionHelper::PERMISSION_PANEL_PATH, &canvas);
        hub->StoragePermission().permissionPanelCache = panel->GetComponent<PermissionHelper>();
        hub->StoragePermission().permissionDeniedAlertView = engine::Resources::Instantiate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH, &canvas);
        // A second instance of the same template, so both alerts carry the same OK and SETTINGS
        // labels; a tap by label relies on only one of them showing.
        hub->StoragePermission().permissionSettingsAlertView = engine::Resources::Instantiate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH, &canvas);
        hub->StoragePermission().onPermissionGranted = [this] { ++gameStarts; };
        harness.StepFrames(1);
    }
    ~StoragePermissionFlowTest() override {
        engine::Resources::UnregisterTemplate(PermissionHelper::PERMISSION_PANEL_PATH);
        engine::Resources::UnregisterTemplate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH);
    }

    // These three read the flow's own panel pointers, which the constructor has filled, and do not
    // check them for null.
    bool PanelShown() const { return hub->StoragePermission().permissionPanelCache->gameObject().activeSelf(); }
    bool DeniedShown() const { return hub->StoragePermission().permissionDeniedAlertView->activeSelf(); }
    bool SettingsShown() const { return hub->StoragePermission().permissionSettingsAlertView->activeSelf(); }

    engine::Harness harness;
    engine::TemplateBuilder builder;
    GameManager* hub = nullptr;
    // Counts runs of onPermissionGranted, so a double start would show up as 2.
    int gameStarts = 0;
};

TEST_F(StoragePermissionFlowTest, FirstLaunchAsksAtOnceAndAGrantStartsTheGame) {
    engine::Permissions::Instance().ScriptAnswers(Storage(), {Answer::Granted});
    hub->LoadPermissionPopUp();
    // The dialog is up before the call returns, with no frame stepped; only its answer takes
    // frames. The one question counted below is the first since installation, which says yes.
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(AndroidPermissionManager::PermissionCounter(), 1);
    harness.StepFrames(2);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_FALSE(PanelShown() || DeniedShown() || SettingsShown());
}

TEST_F(StoragePermissionFlowTest, ARefusalExplainsAndAsksAgainUntilTheSystemWillNotThenPointsToTheSettings) {
    // Answers are used in order: the first dialog gets the plain refusal, the second gets never
    // ask again. The two lead to different panels.
    engine::Permissions::Instance().ScriptAnswers(Storage(), {Answer::Denied, Answer::DeniedAndDontAskAgain});
    hub->LoadPermissionPopUp();
    harness.StepFrames(2);
    EXPECT_TRUE(PanelShown());  // refused: the explanation
    EXPECT_FALSE(DeniedShown());

    ASSERT_TRUE(harness.Tap("CONTINUE"));
    // The tap hides the explanation and opens the second dialog at once, before another frame.
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Dialogs(), 2);  // asked again
    harness.StepFrames(2);
    EXPECT_TRUE(DeniedShown());  // never ask again: the settings are the way
    EXPECT_FALSE(PanelShown());

    // OK while still refused: the system will not ask, so the settings panel stays the way.
    ASSERT_TRUE(harness.Tap("OK"));
    harness.StepFrames(1);
    // Still 2: no third dialog was opened for the OK.
    EXPECT_EQ(Dialogs(), 2);
    EXPECT_TRUE(SettingsShown());
    EXPECT_EQ(gameStarts, 0);

    // The user grants it in the system settings and comes back.
    const int opened = engine::Permissions::Instance().AppSettingsOpened();
    ASSERT_TRUE(harness.Tap("SETTINGS"));
    // The device's count of opened settings is not reset by the fixture, so only the difference is
    // checked.
    EXPECT_EQ(engine::Permissions::Instance().AppSettingsOpened(), opened + 1);
    EXPECT_TRUE(hub->StoragePermission().isGoneToAppDetails);
    // The grant must be in place before the app resumes, because the flow looks at the permission
    // on resuming and no dialog answer will follow.
    engine::Permissions::Instance().SetGranted(Storage(), true);
    engine::AppLifecycle::Instance().SetPaused(true);
    // Coming back clears the flag set by the SETTINGS tap and starts the game within this call,
    // with no frame needed.
    engine::AppLifecycle::Instance().SetPaused(false);
    EXPECT_FALSE(hub->StoragePermission().isGoneToAppDetails);
    EXPECT_EQ(gameStarts, 1);
    // The counter follows rationale questions, not dialogs: five questions were asked over a run
    // in which two dialogs had been shown.
    EXPECT_EQ(AndroidPermissionManager::PermissionCounter(), 5);
}

}  // namespace
}  // namespace game
