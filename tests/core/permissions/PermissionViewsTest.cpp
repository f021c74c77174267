/*
 * Drives the permission controller and the two panels through real taps and frames, with a
 * recording hub in place of the real one. A dialog's answer travels from the scripted device
 * through the controller to the hub's callBacks, while the denied panel's buttons end up in checks
 * and appDetails. Templates have to be registered before the panels are instantiated, and a frame
 * has to pass before the tests touch them.
 */
#include "PermissionFixture.h"

#include "src/core/permissions/PermissionController.h"
#include "src/core/permissions/PermissionDeniedAlert.h"
#include "src/core/permissions/PermissionHelper.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/Harness.h"

#include <memory>

namespace game {
namespace {

using testing::Answer;

// The first scene's permission pieces on the headless harness: the controller and the two
// panels under a canvas.
class PermissionViewsTest : public testing::PermissionTest {
protected:
    // The recording hub is put in place first, so the views find it from their first frame. The
    // closing frame lets the new components start before a test uses them.
    PermissionViewsTest() {
        RecordWhatTheHubIsAsked();
        RegisterPermissionPanelTemplate();
        RegisterPermissionDeniedAlertTemplate();
        canvas = &builder.Canvas("Canvas");
        controller = &canvas->AddComponent<PermissionController>();
        panel = engine::Resources::Instantiate(PermissionHelper::PERMISSION_PANEL_PATH, canvas);
        denied = engine::Resources::Instantiate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH, canvas);
        harness.StepFrames(1);
    }
    // Templates are registered globally and would outlive the test, so both are taken out again
    // here.
    ~PermissionViewsTest() override {
        engine::Resources::UnregisterTemplate(PermissionHelper::PERMISSION_PANEL_PATH);
        engine::Resources::UnregisterTemplate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH);
    }

    engine::Harness harness;
    engine::TemplateBuilder builder;
    engine::GameObject* canvas = nullptr;
    // The controller and the panels belong to the scene; these are plain pointers, and controller
    // must not be used once a test has destroyed it.
    PermissionController* controller = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* denied = nullptr;
};

TEST_F(PermissionViewsTest, TheControllerRelaysEachAnswerOfTheSystemDialogOnce) {
    struct Case {
        const char* name;
        Answer answer;
        bool granted;
    };
    for (const Case& c : {Case{"refused", Answer::Denied, false}, Case{"never ask again", Answer::DeniedAndDontAskAgain, false},
                          Case{"granted", Answer::Granted, true}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each row so that the comparison with a one-element list proves exactly one
        // relay, not just a correct last value.
        callBacks.clear();
        engine::Permissions::Instance().ScriptAnswers(Storage(), {c.answer});
        // Dialogs() keeps growing over the rows, so each row compares with its own starting count.
        const int dialogs = Dialogs();
        PermissionController::grantPermission(PermissionController::OPTIONS::WRITE_EXTERNAL_STORAGE);
        EXPECT_EQ(PermissionController::selectedPermission, PermissionController::OPTIONS::WRITE_EXTERNAL_STORAGE);
        EXPECT_TRUE(callBacks.empty());  // the answer comes on a later frame
        harness.StepFrames(2);
        EXPECT_EQ(Dialogs(), dialogs + 1);
        // Both kinds of refusal arrive as the same false; the hub is not told through this call
        // whether the system will ask again.
        EXPECT_EQ(callBacks, std::vector<bool>{c.granted});
    }
    // Looking up a value also selects it, as the next line shows: index 1 moves the selection from
    // write to read. An index outside the options, such as 9, gives an empty string.
    EXPECT_EQ(controller->getPermissionValue(1), "READ_EXTERNAL_STORAGE");
    EXPECT_EQ(PermissionController::selectedPermission, PermissionController::OPTIONS::READ_EXTERNAL_STORAGE);
    EXPECT_EQ(controller->getPermissionValue(9), "");
}

TEST_F(PermissionViewsTest, AControllerGoneWithItsSceneRelaysNothing) {
    engine::Destroy(*controller);
    // The frame lets the destruction take effect before the request is made.
    harness.StepFrames(1);
    // The answer is a grant, so a relay that survived the controller would leave a true in
    // callBacks.
    engine::Permissions::Instance().ScriptAnswers(Storage(), {Answer::Granted});
    PermissionController::grantPermission(PermissionController::OPTIONS::WRITE_EXTERNAL_STORAGE);
    harness.StepFrames(2);
    EXPECT_TRUE(callBacks.empty());
}

// The handler is optional: the panel hides itself with or without one, so a handler does not need
// to close it.
TEST_F(PermissionViewsTest, ThePermissionPanelsAcceptCallsItsHandlerThenHidesIt) {
    int dismissed = 0;
    panel->GetComponent<PermissionHelper>()->onPermissionDismiss = [&dismissed] { ++dismissed; };
    EXPECT_FALSE(harness.IsShowing("CONTINUE"));  // built hidden
    panel->SetActive(true);
    // A frame is stepped after the panel is shown so that its button can be tapped.
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("CONTINUE"));
    harness.StepFrames(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(panel->activeSelf());

    // Without a handler the panel still closes.
    panel->GetComponent<PermissionHelper>()->onPermissionDismiss = nullptr;
    panel->SetActive(true);
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("CONTINUE"));
    // Checked with no frame in between: the panel is hidden within the tap itself.
    EXPECT_FALSE(panel->activeSelf());
}

// The counters run on through the test, so after the second tap checks still being 1 shows that
// SETTINGS does not ask again as well. In both halves the panel is hidden by the time the tap
// returns.
TEST_F(PermissionViewsTest, TheDeniedPanelAsksAgainOrOpensTheSettingsThenHides) {
    denied->SetActive(true);
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("OK"));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(appDetails, 0);
    EXPECT_FALSE(denied->activeSelf());

    denied->SetActive(true);
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("SETTINGS"));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(appDetails, 1);
    EXPECT_FALSE(denied->activeSelf());
}

}  // namespace
}  // namespace game
