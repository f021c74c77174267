/*
 * Tests the queue of alert dialogs, of which one shows at a time, and the text it puts on screen.
 * CreateAlert() adds to the queue and shows the front one; a tap runs the callback with true for
 * the right button and false for the left, then closes the dialog and brings up the next. Several
 * tests change the queue from inside a callback, where the tapped dialog is still on screen. The
 * fixture enters the home scene first, and taps collects the callback results in order.
 */
#include "core/navigation/NavigationFixture.h"
#include "engine/device/ScratchFolder.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/PlainScreenView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/ShowingAlert.h"

#include "engine/log/Trace.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>

namespace game::testing {
namespace {

class AlertTest : public NavigationTest {
protected:
    void SetUp() override { ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene)); }

    AlertViewController& alerts() { return *ui().alertViewController(); }
    AlertView* Showing() { return alerts().CurrentAlertView(); }
    std::vector<bool> taps;
    // Returns a callback bound to this fixture, so dialogs sharing it add to one list; an empty
    // list proves that no callback ran.
    std::function<void(bool)> Record() {
        return [this](bool right) { taps.push_back(right); };
    }
};

// The queue count includes the dialog on screen: 2 with the first showing, 1 after its tap, 0
// after the last. Titles and button labels are compared in capitals because the dialog converts
// them, so the taps look for "NO" and not "No".
TEST_F(AlertTest, QueuedAlertsShowOneAtATimeInOrder) {
    alerts().CreateAlert("First", "one", AlertType::Information, {"OK"}, Record());
    alerts().CreateAlert("Second", "two", AlertType::Confirmation, {"No", "Yes"}, Record());
    EXPECT_EQ(alerts().GetAlertQueueCount(), 2);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->ShownTitle(), "FIRST");
    EXPECT_EQ(Showing()->gameObject().parent(), ui().UINatigationController()->alertCanvasTrans.get());
    harness.StepFrames(1);

    ASSERT_TRUE(harness.Tap("OK"));
    EXPECT_EQ(taps, (std::vector<bool>{true}));
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->ShownTitle(), "SECOND");
    EXPECT_EQ(Showing()->ShownButtons(), (std::vector<std::string>{"NO", "YES"}));
    EXPECT_FALSE(harness.IsShowing("FIRST"));

    ASSERT_TRUE(harness.Tap("NO"));
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));
    EXPECT_EQ(alerts().GetAlertQueueCount(), 0);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_FALSE(ShowingAlert());
}

// The single button is the right one, so a tap on it reports true, and the left one is hidden.
TEST_F(AlertTest, InformationWithoutLabelsShowsOneOkButton) {
    alerts().CreateAlert("Info", "Saved", AlertType::Information, {}, Record());
    AlertView* view = Showing();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ShownButtons(), (std::vector<std::string>{"OK"}));
    EXPECT_FALSE(view->leftButtonObject->activeSelf());
    EXPECT_EQ(view->rightButtonText->text(), "OK");
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("OK"));
    EXPECT_EQ(taps, (std::vector<bool>{true}));
}

TEST_F(AlertTest, LongDescriptionsScroll) {
    // The limit lies between these two lengths: 265 characters still fit the plain text, 266
    // switch to the scroll view. Exactly one of the two objects is active in each case.
    const std::pair<std::size_t, bool> cases[] = {{265, false}, {266, true}};
    for (const auto& [length, scrolls] : cases) {
        alerts().CreateAlert("T", std::string(length, 'a'), AlertType::Information, {"OK"}, nullptr);
        AlertView* view = Showing();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->descriptionScrollView->activeSelf(), scrolls) << length;
        EXPECT_EQ(view->descriptionTextObject->activeSelf(), !scrolls) << length;
        const auto& shown = scrolls ? view->scrollDescriptionText : view->descriptionText;
        EXPECT_EQ(shown->text(), std::string(length, 'A'));
        // Takes this dialog away, otherwise the next length would wait behind it and the old one
        // would be measured again.
        alerts().RemoveAlertWithoutCallBack();
    }
}

// While the callback runs, the tapped dialog is still the current one, so "Next" is queued behind
// it and shows only after the close. One entry is left in the queue then.
TEST_F(AlertTest, AlertAskedFromACallbackWaitsForTheTappedOneToClose) {
    std::string showingInCallback;
    alerts().CreateAlert("Quit Game", "Do you want to quit the game?", AlertType::Confirmation, {"No", "Yes"},
                         [&](bool) {
                             alerts().CreateAlert("Next", "", AlertType::Information, {}, nullptr);
                             showingInCallback = Showing()->ShownTitle();
                         });
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "QUIT GAME");
    EXPECT_EQ(shown->text, "DO YOU WANT TO QUIT THE GAME?");
    EXPECT_EQ(shown->buttons, (std::vector<std::string>{"NO", "YES"}));
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("YES"));
    EXPECT_EQ(showingInCallback, "QUIT GAME");
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->ShownTitle(), "NEXT");
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
}

TEST_F(AlertTest, CloseWithoutCallbackShowsTheNextOne) {
    alerts().CreateAlert("First", "", AlertType::Information, {}, Record());
    alerts().CreateAlert("Second", "", AlertType::Information, {}, Record());
    // A Ref notices the destruction of its object. The second dialog is current immediately, while
    // the first is checked to be gone after one more frame.
    engine::Ref<AlertView> first(Showing());
    alerts().RemoveAlertWithoutCallBack();
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(Showing()->ShownTitle(), "SECOND");
    harness.StepFrames(1);
    EXPECT_FALSE(first);
}

// A scene change destroys the dialog object but not its queue entry: nothing shows, yet the count
// stays 1. The next CreateAlert() brings the interrupted dialog back first and queues the new one
// behind it, which gives 2.
TEST_F(AlertTest, DialogLostWithItsSceneComesBackBeforeTheNextOne) {
    // The plain store screen, which asks no server.
    engine::Resources::ReplaceTemplate("Prefabs/Views/StorePanel", PlainScreenBuilder("StorePanel", ScreenId::Store));
    alerts().CreateAlert("Interrupted", "", AlertType::Information, {}, Record());
    ASSERT_TRUE(SwitchAndWait(SceneType::StoreScene));
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
    alerts().CreateAlert("New", "", AlertType::Information, {}, Record());
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->ShownTitle(), "INTERRUPTED");
    EXPECT_EQ(alerts().GetAlertQueueCount(), 2);
}

// Clearing affects the entries and not the visible dialog, so a count of 0 does not mean that the
// screen is free.
TEST_F(AlertTest, ClearingTheQueueLeavesTheDialogOnScreen) {
    alerts().CreateAlert("A", "", AlertType::Information, {}, nullptr);
    alerts().CreateAlert("B", "", AlertType::Information, {}, nullptr);
    alerts().ClearAlertQueue();
    EXPECT_EQ(alerts().GetAlertQueueCount(), 0);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->ShownTitle(), "A");
}

// A callback that empties the queue (a log-out) and asks for a new dialog keeps that dialog.
TEST_F(AlertTest, DialogAskedAfterTheCallbackClearedTheQueueIsNotLost) {
    // When the callback returns, the tapped dialog's entry is already gone and "Welcome back" is
    // at the front. The close that follows must not simply drop the front entry, or the new dialog
    // would be lost.
    alerts().CreateAlert("Warning", "Session expired", AlertType::Information, {}, [&](bool) {
        alerts().ClearAlertQueue();
        alerts().CreateAlert("Welcome back", "", AlertType::Information, {}, nullptr);
    });
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("OK"));
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->ShownTitle(), "WELCOME BACK");
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
}

// A callback that closes its own dialog (a lost room closing the dialog on screen) leaves the
// next one showing and queued.
TEST_F(AlertTest, CallbackThatClosesItsOwnDialogKeepsTheNextOne) {
    // The callback has already removed its own entry, so the close after the tap must not remove
    // another: the count goes from 2 to 1 and not to 0.
    alerts().CreateAlert("Leave battle", "", AlertType::Information, {}, [&](bool) { alerts().RemoveAlertWithoutCallBack(); });
    alerts().CreateAlert("Connection lost", "", AlertType::Information, {}, Record());
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("OK"));
    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->title, "CONNECTION LOST");
    EXPECT_EQ(alerts().GetAlertQueueCount(), 1);
    harness.StepFrames(1);
    ASSERT_TRUE(harness.Tap("OK"));
    // A single true, from the second dialog; the first had a callback of its own that records
    // nothing.
    EXPECT_EQ(taps, (std::vector<bool>{true}));
    EXPECT_EQ(alerts().GetAlertQueueCount(), 0);
}

TEST_F(AlertTest, AlignedDescriptionIsLeftAlignedInsideItsDialog) {
    AlertModel model;
    model.title = "Rules";
    model.description = "Read them";
    model.path = AlertViewController::ALERT_VIEW_PATH;
    alerts().CreateAlert(model, true);
    const auto& text = Showing()->descriptionText;
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleLeft);
    // World rectangles let the text be compared with its parent directly. The last check rules out
    // a box of zero width, which would pass the two containment checks without showing any text.
    const engine::Rect box = text->transform().WorldRect();
    const engine::Rect dialog = text->gameObject().parent()->transform().WorldRect();
    EXPECT_GE(box.x, dialog.x);
    EXPECT_LE(box.xMax(), dialog.xMax());
    EXPECT_GT(box.width, 0);
}

TEST_F(AlertTest, EachDialogShownIsTracedAsDisplayed) {
    engine::testing::ScratchFolder scratch;
    const std::string trace = scratch.File("trace.jsonl");
    ASSERT_TRUE(engine::Trace::Open(trace));
    alerts().CreateAlert("Quit Game", "Do you want to quit the game?", AlertType::Confirmation, {"No", "Yes"}, nullptr);
    // Closed before it is read, so that the line is complete in the file. The traced texts are the
    // capitals shown on screen and not the strings passed in.
    engine::Trace::Close();
    std::ifstream in(trace);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const auto alert = nlohmann::json::parse(line).at("alert");
    EXPECT_EQ(alert.at("title"), "QUIT GAME");
    EXPECT_EQ(alert.at("text"), "DO YOU WANT TO QUIT THE GAME?");
    EXPECT_EQ(alert.at("buttons"), nlohmann::json::array({"NO", "YES"}));
}

TEST(AlertUpperCaseTest, UpperCasesLatinLettersOnly) {
    // In UTF-8 the letters é and ü take two bytes each, so converting byte by byte as ASCII would
    // leave them small. Digits and punctuation pass through unchanged.
    EXPECT_EQ(AlertUpperCase("Oops! café 5 über"), "OOPS! CAFÉ 5 ÜBER");
    // The literal is split because a hex escape takes as many hex digits as follow, and "b" is
    // one.
    EXPECT_EQ(AlertUpperCase("a\xff" "b"), "A\xff" "B");  // a stray byte is kept
    // Rich-text tags stay as the renderer reads them; a lone "<" is text.
    EXPECT_EQ(AlertUpperCase("buy <color=#ffc300ff>3</color> spins"), "BUY <color=#ffc300ff>3</color> SPINS");
    EXPECT_EQ(AlertUpperCase("a < b"), "A < B");
}

}  // namespace
}  // namespace game::testing
