/*
 * Exercises the stack of sub-screens that a main screen carries. SubScreenTest switches to the
 * home scene with a recorder in place of the real panel, then opens, pops or dismisses sub-screens
 * and compares the notifications logged in calls. Tests clear that log between steps, so that an
 * expectation covers one action alone. The tests on plain NavigationTest look at how main screens
 * are placed and identified.
 */
#include "core/navigation/NavigationFixture.h"

#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/TopPanel.h"

#include "engine/ui/Image.h"

#include <memory>

namespace game::testing {
namespace {

// Home with a recorder main screen and a top bar whose left button shows which image it took.
class SubScreenTest : public NavigationTest {
protected:
    // The recorder must replace the panel template before the switch, which builds the main screen
    // from it. The log is cleared afterwards to drop what the switch itself wrote, and the top bar
    // gets its image and both sprites before it is handed over.
    void SetUp() override {
        UseRecorderScreen("HomePanel", false);
        for (const char* name : {"First", "Second", "Third"}) RegisterSubScreen(name);
        ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
        home = MainView();
        ASSERT_NE(home, nullptr);
        home->calls.clear();
        auto& bar = engine::GameObject::Create("TopPanel");
        topPanel = &bar.AddComponent<TopPanel>();
        topPanel->leftButtonImage = &engine::GameObject::Create("Left", &bar).AddComponent<engine::Image>();
        topPanel->settingsSprite = std::make_shared<engine::Sprite>();
        topPanel->backSprite = std::make_shared<engine::Sprite>();
        ui().SetNavigationalTopPanel(topPanel);
    }

    // With the defaults the new sub-screen goes on top and hides the one below. The result is null
    // when no template has that name.
    engine::GameObject* Open(const char* name, int index = 0, bool canDisbleParent = true) {
        return ui().CreateSubScreen(std::string("Prefabs/Test/") + name, index, canDisbleParent);
    }
    // Compares pointers, so the two empty sprites from SetUp are enough to tell the states apart.
    bool LeftShows(const std::shared_ptr<engine::Sprite>& sprite) const {
        return topPanel->leftButtonImage->sprite() == sprite;
    }
    static RecorderView* View(engine::GameObject* go) { return go->GetComponent<RecorderView>(); }

    RecorderView* home = nullptr;
    TopPanel* topPanel = nullptr;
};

TEST_F(SubScreenTest, StackedSubScreensHideTheOneBelowAndThePopReloadsIt) {
    engine::GameObject* first = Open("First");
    engine::GameObject* second = Open("Second");
    engine::GameObject* third = Open("Third");
    EXPECT_TRUE(LeftShows(topPanel->backSprite));
    EXPECT_EQ(ui().GetSubViewCount(), 3);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(third->activeSelf());
    EXPECT_TRUE(home->gameObject().activeSelf());  // the main screen is never hidden
    EXPECT_EQ(home->calls, (std::vector<std::string>(3, "OnAddSubView")));

    // The sub-screen below is shown and told the name of the popped one within the call itself.
    // The popped object is looked for only after a further frame, which lets its removal take
    // effect.
    ui().BackToPreviousScreen();
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(View(second)->calls, (std::vector<std::string>{"OnViewDidReload(Third)"}));
    harness.StepFrames(1);
    EXPECT_FALSE(harness.IsActive("MainCanvas/HomePanel/Third"));
    EXPECT_EQ(ui().GetSubViewCount(), 2);
    EXPECT_TRUE(LeftShows(topPanel->backSprite));
}

// Passing false leaves First visible under Second. As it was never hidden, the pop has nothing to
// bring back and sends it no OnViewDidReload.
TEST_F(SubScreenTest, SubScreenOpenedOverAVisibleOneLeavesItWithoutAReload) {
    engine::GameObject* first = Open("First");
    Open("Second", 0, false);
    EXPECT_TRUE(first->activeSelf());
    ui().BackToPreviousScreen();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(View(first)->calls.empty());
}

// With an empty stack the left button goes back from the back image to the settings image, and
// OnRemoveLastSubView goes to the main screen in place of a reload. A further back press does
// nothing at all.
TEST_F(SubScreenTest, PoppingTheLastSubScreenRestoresSettingsAndTellsTheMainScreen) {
    Open("First");
    home->calls.clear();
    ui().BackToPreviousScreen();
    EXPECT_TRUE(LeftShows(topPanel->settingsSprite));
    EXPECT_EQ(home->calls, (std::vector<std::string>{"OnRemoveLastSubView"}));
    EXPECT_EQ(ui().GetSubViewCount(), 0);

    home->calls.clear();
    ui().BackToPreviousScreen();  // nothing left to pop: the main screen stays
    EXPECT_TRUE(home->calls.empty());
    EXPECT_TRUE(harness.IsActive("MainCanvas/HomePanel"));
}

// The main screen receives both calls in this order even when the stack is empty. The argument is
// passed on: a filled any is logged as data, an empty one as null.
TEST_F(SubScreenTest, DismissAllTellsTheMainScreenEvenWithoutSubScreens) {
    ui().DismissAllSubviews(std::any(std::string("trade")));
    EXPECT_EQ(home->calls, (std::vector<std::string>{"OnDismissedSubviews(data)", "OnRemoveLastSubView"}));

    engine::GameObject* first = Open("First");
    Open("Second");
    home->calls.clear();
    // The Ref turns false once its object is destroyed, whereas the raw pointer may not be touched
    // after the frame below.
    engine::Ref<engine::GameObject> firstRef(first);
    ui().DismissAllSubviews({});
    EXPECT_EQ(home->calls, (std::vector<std::string>{"OnDismissedSubviews(null)", "OnRemoveLastSubView"}));
    EXPECT_TRUE(View(first)->calls.empty());  // no unload on a dismissal
    EXPECT_TRUE(LeftShows(topPanel->settingsSprite));
    harness.StepFrames(1);
    EXPECT_FALSE(firstRef);
}

// With index 2 the new sub-screen becomes the last child but one: with four children it sits at
// position 2 and the overlay keeps position 3. Index 0 puts it last, over everything else in the
// panel.
TEST_F(SubScreenTest, IndexTwoPlacesTheSubScreenBelowTheMainScreensLastChild) {
    engine::GameObject& overlay = engine::GameObject::Create("Overlay", &home->gameObject());
    engine::GameObject* first = Open("First", 2, false);
    const int count = home->gameObject().childCount();
    EXPECT_EQ(first->GetSiblingIndex(), count - 2);
    EXPECT_EQ(overlay.GetSiblingIndex(), count - 1);
    engine::GameObject* second = Open("Second", 0, false);
    EXPECT_EQ(second->GetSiblingIndex(), home->gameObject().childCount() - 1);
}

// An entry whose object was destroyed from outside still counts, so the stack stays at 2. Going
// back removes nothing then, not even First beneath it, and leaves the decision to the main screen
// through OnSubScreenLost. Dismissing all still empties the stack.
TEST_F(SubScreenTest, DestroyedTopSubScreenBlocksBackAndAsksTheMainScreen) {
    Open("First");
    engine::GameObject* second = Open("Second");
    engine::Destroy(*second);
    harness.StepFrames(1);
    home->calls.clear();
    ui().BackToPreviousScreen();
    EXPECT_EQ(ui().GetSubViewCount(), 2);
    EXPECT_EQ(home->calls, (std::vector<std::string>{"OnSubScreenLost"}));
    ui().DismissAllSubviews({});
    EXPECT_EQ(ui().GetSubViewCount(), 0);
}

// The main screen is consulted before the pop, and while it holds the navigation the stack is
// untouched. The same call works again once it lets go.
TEST_F(SubScreenTest, AMainScreenThatHoldsTheBackNavigationKeepsItsSubScreen) {
    Open("First");
    home->holdsBack = true;
    ui().BackToPreviousScreen();
    EXPECT_EQ(ui().GetSubViewCount(), 1);
    home->holdsBack = false;
    ui().BackToPreviousScreen();
    EXPECT_EQ(ui().GetSubViewCount(), 0);
}

TEST_F(SubScreenTest, UnknownSubScreenTemplateChangesNothing) {
    engine::GameObject* first = Open("First");
    home->calls.clear();
    // The call asks for the sub-screen below to be hidden, yet First stays visible. The template
    // therefore has to be found before anything is hidden, counted or reported.
    EXPECT_EQ(ui().CreateSubScreen("Prefabs/Test/Missing", 0, true), nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(home->calls.empty());
    EXPECT_EQ(ui().GetSubViewCount(), 1);
}

// Logging out drops the open sub-screens along with the main screen's id, so no stale id can be
// read afterwards.
TEST_F(SubScreenTest, ScreenIdIsNoneAfterLogout) {
    EXPECT_EQ(ui().GetCurrentScreenID(), ScreenId::Home);
    Open("First");
    ui().LogoutAction();
    EXPECT_EQ(ui().GetCurrentScreenID(), ScreenId::None);
    EXPECT_EQ(ui().GetSubViewCount(), 0);
}

TEST_F(NavigationTest, ScreenIdIsNoneBeforeAnyMainScreen) { EXPECT_EQ(ui().GetCurrentScreenID(), ScreenId::None); }

// View, controller and scene handler have to refer to one another: the controller's alert canvas
// is the handler's own, and the view hangs directly under the handler's main canvas.
TEST_F(NavigationTest, MainScreenIsPlacedWithItsControllerAndSceneHandler) {
    ASSERT_TRUE(SwitchAndWait(SceneType::SocialScene));
    BaseView* view = ui().CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->UINavigationController(), ui().UINatigationController());
    EXPECT_EQ(view->SceneHandler.get(), NavigationServices::Current().GetSceneHandler());
    EXPECT_EQ(ui().UINatigationController()->alertCanvasTrans.get(), view->SceneHandler->alertCanvas.get());
    EXPECT_EQ(view->gameObject().parent(), view->SceneHandler->mainCanvas.get());
}

// Asking for the id that is already on top must neither replace the view nor add a second one. The
// three frames give a wrongly started load time to show up as another child of the canvas.
TEST_F(NavigationTest, LoadScreenWithTheIdOnTopCreatesNothing) {
    ASSERT_TRUE(SwitchAndWait(SceneType::SocialScene));
    BaseView* view = ui().CurrentView();
    ui().CreateScreen("Prefabs/Views/SocialPanel", ScreenId::Social, view->SceneHandler->mainCanvas.get(), nullptr);
    harness.StepFrames(3);
    EXPECT_EQ(ui().CurrentView(), view);
    EXPECT_EQ(view->SceneHandler->mainCanvas->childCount(), 1);
}

}  // namespace
}  // namespace game::testing
