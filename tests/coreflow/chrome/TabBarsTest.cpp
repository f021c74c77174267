/*
 * Builds three small tab screens in code, each with three toggles in one group, and checks which
 * panel shows after a tab is chosen. The fixture's Make registers a builder as a template,
 * instantiates it and steps two frames, so each test begins with a started component. A choice is
 * made by turning a toggle on, by calling the component directly, or both, and the tests then read
 * the panels, toggles and reported indices. The flags and callbacks are checked right after the
 * choice, while positions are checked after time has been stepped.
 */
#include "core/navigation/NavigationFixture.h"

#include "src/core/chrome/TabBarAnimationHandler.h"
#include "src/core/chrome/TabBarController.h"
#include "src/core/chrome/TabBarItem.h"
#include "src/core/chrome/TabViewController.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// No transition leads out of "Bounce", so an animator that took the trigger stays in that state.
// This is what lets a test look for the bounce half a second after the tab was chosen.
std::shared_ptr<const engine::AnimatorController> BounceController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState({"Still", 1, true});
    c->AddState({"Bounce", 0.2f});
    c->AddTrigger(TabBarAnimationHandler::BOUNCE_TRIGGER);
    c->AddTransition({"Still", "Bounce", {{engine::AnimatorConditionMode::If, TabBarAnimationHandler::BOUNCE_TRIGGER}}});
    return c;
}

// The group pointer is kept in the toggle, so the group has to be a component of the same screen
// and not a local of the builder. The "Tab" names count from 0, like the indices the tests use.
engine::Toggle& GroupedToggle(engine::TemplateBuilder& b, engine::GameObject& root, engine::ToggleGroup& group, int i) {
    auto& toggle = b.Toggle(root, "Tab" + std::to_string(i), "", engine::Centered(100, 100));
    toggle.SetGroup(&group);
    return toggle;
}

class TabBarsTest : public NavigationTest {
protected:
    // The builder must put a T on the root it returns, because the component found there is
    // dereferenced at once. Callbacks the builder adds may capture its components by reference, as
    // these live on the screen's objects and not on the builder's stack.
    template <typename T>
    T& Make(const std::string& name, engine::Resources::Builder build) {
        engine::Resources::ReplaceTemplate("Prefabs/Test/" + name, std::move(build));
        engine::GameObject* root = engine::Resources::Instantiate("Prefabs/Test/" + name);
        EXPECT_NE(root, nullptr);
        harness.StepFrames(2);  // started
        return *root->GetComponent<T>();
    }
    static float X(const engine::Ref<engine::GameObject>& panel) { return panel->transform().anchoredPosition().x; }
};

TEST_F(TabBarsTest, TheAnimatedBarSlidesTheChosenPanelInAndIgnoresTheCurrentTab) {
    std::vector<int> chosen;
    auto& bar = Make<TabBarAnimationHandler>("AnimatedTabs", [](engine::TemplateBuilder& b) -> engine::GameObject& {
        auto& root = b.Panel("AnimatedTabs", engine::Stretch());
        auto& bar = root.AddComponent<TabBarAnimationHandler>();
        auto& group = root.AddComponent<engine::ToggleGroup>();
        group.SetAllowSwitchOff(true);
        for (int i = 0; i < 3; ++i) {
            auto& toggle = GroupedToggle(b, root, group, i);
            // The new value is ignored, so a toggle being turned off calls SelectTab too. When tab
            // 2 replaces tab 1, the call for index 1 must change nothing, or the list of chosen
            // tabs would hold more than {1, 2}.
            toggle.onValueChanged.Add([&bar, i](bool) { bar.SelectTab(i); });
            bar.tabs.emplace_back(&toggle);
            auto& panel = b.Panel(root, "View" + std::to_string(i), engine::Stretch());
            // The second panel's animation is on its first child.
            auto& animated = i == 1 ? b.Panel(panel, "Content", engine::Stretch()) : panel;
            auto& animator = animated.AddComponent<engine::Animator>();
            animator.SetController(BounceController());
            // Switched off here so that finding the animator enabled later proves the bar did it.
            animator.SetEnabled(false);
            bar.tabViews.emplace_back(&panel);
        }
        return root;
    });
    bar.tabAction = [&](int index) { chosen.push_back(index); };
    // Gives the bar time to place its panels: the first one at x 0, the other two parked at
    // OFFSCREEN_X.
    harness.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(X(bar.tabViews[0]), 0);
    EXPECT_FLOAT_EQ(X(bar.tabViews[1]), TabBarAnimationHandler::OFFSCREEN_X);
    EXPECT_FLOAT_EQ(X(bar.tabViews[2]), TabBarAnimationHandler::OFFSCREEN_X);
    engine::Animator* secondAnimator = bar.tabViews[1]->FindChild("Content")->GetComponent<engine::Animator>();
    EXPECT_TRUE(secondAnimator->enabled()) << "enabled when the bar starts";

    // Everything up to the next time step is checked without a frame in between, so the callback,
    // currentTab and the active flags must all change inside this call. Only the slide and the
    // bounce need time.
    bar.tabs[1]->SetIsOn(true);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(bar.currentTab, 1);
    EXPECT_FALSE(bar.tabViews[0]->activeSelf());
    EXPECT_TRUE(bar.tabViews[1]->activeSelf());
    EXPECT_FALSE(bar.tabViews[2]->activeSelf());
    harness.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(X(bar.tabViews[1]), 0);
    EXPECT_TRUE(secondAnimator->IsInState("Bounce")) << "the first child's animator bounces once in";
    EXPECT_EQ(bar.previousView.get(), bar.tabViews[1].get());

    // Two refusals: tab 1 is already current, and tab 0 is not the one whose toggle is on. Neither
    // call may reach tabAction.
    bar.SelectTab(1);
    bar.SelectTab(0);  // its toggle is off
    EXPECT_EQ(chosen, (std::vector<int>{1}));

    bar.tabs[2]->SetIsOn(true);
    EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
    // Read with no frame stepped since the choice, so previousView moves on to the new panel at
    // once and does not wait for its slide to end.
    EXPECT_EQ(bar.previousView.get(), bar.tabViews[2].get());
    EXPECT_TRUE(bar.tabViews[2]->activeSelf());
    EXPECT_FALSE(bar.tabViews[1]->activeSelf());
}

TEST_F(TabBarsTest, TheControllerShowsOnePanelAndLocksItsToggle) {
    auto& controller = Make<TabBarController>("ControlledTabs", [](engine::TemplateBuilder& b) -> engine::GameObject& {
        auto& root = b.Panel("ControlledTabs", engine::Stretch());
        auto& controller = root.AddComponent<TabBarController>();
        // Not 0, so the first check can tell a default that was applied from a tab number that was
        // simply left at zero.
        controller.defaultTabNumber = 1;
        auto& group = root.AddComponent<engine::ToggleGroup>();
        group.SetAllowSwitchOff(true);
        for (int i = 0; i < 3; ++i) {
            auto& toggle = GroupedToggle(b, root, group, i);
            auto& item = toggle.gameObject().AddComponent<TabBarItem>();  // takes its own toggle
            item.tabPanelObject = &b.Panel(root, "View" + std::to_string(i), engine::Stretch());
            controller.tabs.emplace_back(&item);
        }
        return root;
    });
    std::vector<int> selected;
    // Subscribed after the start frames, so the list holds what the test itself causes and not the
    // selection of the default tab.
    const auto listening = controller.onTabSelected.Subscribe([&](int n) { selected.push_back(n); });
    // A panel and toggle state selected by a toggle; TabsSetActive leaves the toggle as it is.
    const auto shows = [&](int tab, bool byToggle = true) {
        for (int i = 0; i < 3; ++i) {
            const TabBarItem& item = *controller.tabs[i];
            const bool current = i == tab;
            EXPECT_EQ(item.tabPanelObject->activeSelf(), current) << "panel " << i << " with tab " << tab;
            // With byToggle false only the current tab's toggle goes unchecked. For shows(0,
            // false), toggles 1 and 2 must still be off, and toggle 0 may be either.
            if (byToggle || !current) {
                EXPECT_EQ(item.toggle->isOn(), current) << "toggle " << i << " with tab " << tab;
            }
            // The current tab's toggle is locked and the others are free, so a user cannot press
            // the tab that is already open.
            EXPECT_EQ(item.toggle->interactable(), !current) << "toggle " << i << " with tab " << tab;
        }
    };
    EXPECT_EQ(controller.CurrentTabNumber(), 1);
    shows(1);

    controller.tabs[2]->toggle->SetIsOn(true);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(controller.CurrentTabNumber(), 2);
    shows(2);

    // The direct call reaches the item's handler even though the toggle's value does not change,
    // so the controller itself has to recognise the current tab.
    controller.tabs[2]->eventHandler(true);
    controller.tabs[2]->toggle->SetIsOn(true);
    EXPECT_EQ(selected, (std::vector<int>{2})) << "the current tab again raises nothing";

    // Selecting from code takes two calls. SelectTab moves the current number to 0 and raises no
    // event, and the panels and locks are checked after TabsSetActive has applied that number.
    controller.SelectTab(0);
    EXPECT_EQ(controller.CurrentTabNumber(), 0);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    controller.TabsSetActive();
    shows(0, false);
    // Index 7 is past the three tabs, so the call is ignored and tab 0 stays current.
    controller.SelectTab(7);
    EXPECT_EQ(controller.CurrentTabNumber(), 0);
}

TEST_F(TabBarsTest, TheStripEasesToTheChosenTabAndHidesThePanelBefore) {
    auto& view = Make<TabViewController>("TabStrip", [](engine::TemplateBuilder& b) -> engine::GameObject& {
        auto& root = b.Panel("TabStrip", engine::Stretch());
        auto& view = root.AddComponent<TabViewController>();
        auto& group = root.AddComponent<engine::ToggleGroup>();
        auto& strip = b.Panel(root, "Strip", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3000, 0}));
        view.tabViewPanel = &strip;
        view.tabViewWidth = 1000;
        for (int i = 0; i < 3; ++i) {
            // The panels lie side by side, 1000 apart, in a strip 3000 wide. To show tab i the
            // strip moves to -1000 * i, so tab 2 needs x = -2000.
            auto& panel = b.Panel(strip, "View" + std::to_string(i), engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {1000.0f * i, 0}, {1000, 0}));
            view.tabViews.emplace_back(&panel);
            auto& toggle = GroupedToggle(b, root, group, i);
            // OnToggleAction receives the panel but not its index, so currentTab is set before the
            // call. The early return matters because the toggle that loses its place in the group
            // reports as well, and would otherwise make its own tab current again.
            toggle.onValueChanged.Add([&view, &panel, i](bool on) {
                if (!on) return;
                view.currentTab = i;
                panel.SetActive(true);
                view.OnToggleAction(panel);
            });
            view.tabs.emplace_back(&toggle);
        }
        // Comes after the loop, when all tabs and panels are in the lists, and before the first
        // frame.
        view.Initialize(0);
        return root;
    });
    harness.StepFrames(2);
    EXPECT_TRUE(view.tabs[0]->isOn()) << "the start selects the current tab";
    EXPECT_TRUE(view.tabViews[0]->activeSelf()) << "the panel shown stays when chosen again";

    view.tabs[2]->SetIsOn(true);
    harness.StepFrames(1);
    // One frame after the choice the strip must be strictly between 0 and -2000: it has left the
    // old tab but has not jumped to the new one.
    const float midway = X(view.tabViewPanel);
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -2000);
    EXPECT_TRUE(view.tabViews[0]->activeSelf()) << "hidden only once the strip has arrived";
    harness.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(X(view.tabViewPanel), -2000) << "snapped onto the tab";
    EXPECT_FALSE(view.tabViews[0]->activeSelf());
    EXPECT_TRUE(view.tabViews[2]->activeSelf());
    EXPECT_EQ(view.previousSelectedTabView.get(), view.tabViews[2].get());
}

}  // namespace
}  // namespace game::testing
