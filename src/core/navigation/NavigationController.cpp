/*
 * Loads the main screen asynchronously and stacks sub-screens over it synchronously. LoadScreen
 * records the new id and starts LoadTemplate, which polls the request each frame and passes the
 * result to Place; Place makes the object and updates currentView and the canvases. Sub-screens
 * become children of currentView, and closing them goes through GoToPreviousScreen one at a time
 * or DismissAllSubviews together. Since objects can vanish with their scene, they are held as Refs
 * and tested before use.
 */
#include "src/core/navigation/NavigationController.h"

#include "src/core/navigation/BaseView.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/TransitionAnimation.h"
#include "src/core/navigation/UIManager.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/log/Log.h"

#include <cstdio>

namespace game {

namespace {
BaseView* ViewOf(const engine::Ref<engine::GameObject>& screen) {
    return screen ? screen->GetComponent<BaseView>() : nullptr;
}
}  // namespace

NavigationController::NavigationController(UIManager& owner) : _owner(owner) {}

void NavigationController::LoadScreen(ScreenId viewID, const std::string& fullPath, engine::GameObject* parent,
                                      TopPanel* panel) {
    if (panel) topPanel = panel;
    // The id is recorded when a load starts, not when it ends, so a repeated request during the
    // load is dropped as well. The panel passed in has been taken over by then.
    if (!_screenViewStack.empty() && _screenViewStack.back().ScreenId == viewID) return;
    if (!_owner) return;
    engine::StartCoroutine(*_owner, LoadTemplate(fullPath, parent, parent != nullptr));
    // Replaces the entry instead of adding one, which keeps the screen stack at one entry at most.
    if (!_screenViewStack.empty()) _screenViewStack.pop_back();
    _screenViewStack.push_back(ScreenDetail{fullPath, viewID});
}

// The path is taken by value because the task outlives the call that started it. hasParent tells a
// load that never had a parent, which goes on, from one whose parent was destroyed while waiting,
// which stops.
engine::Task NavigationController::LoadTemplate(std::string fullPath, engine::Ref<engine::GameObject> parent,
                                                bool hasParent) {
    auto request = engine::Resources::LoadAsync(fullPath);
    while (!request->isDone) co_await engine::NextFrame{};
    // The scene it was meant for is gone: a later switch has replaced it.
    if (hasParent && !parent) co_return;
    Place(request->asset, fullPath, parent.get());
}

void NavigationController::Place(const engine::Template* screenTemplate, const std::string& fullPath,
                                 engine::GameObject* parent) {
    SceneHandler* handler = NavigationServices::Current().GetSceneHandler();
    if (!screenTemplate) {
        // Report the empty scene ready, so a transition to it still closes.
        engine::Log::Error("navigation", "no screen template \"" + fullPath + "\"");
        if (handler) handler->OnSceneLoaded();
        return;
    }
    engine::GameObject& screen = engine::Resources::Instantiate(*screenTemplate, parent);
    // Becomes null when the template's root has no BaseView; sub-screens then open without a
    // parent and the notices to the main screen are skipped.
    currentView = screen.GetComponent<BaseView>();
    if (currentView) {
        currentView->SetUINavigationController(_owner.get());
        currentView->SceneHandler = handler;
    }
    if (handler) {
        topCanvasTrans = handler->topCanvas;
        // A scene without an alert canvas leaves the previous reference in place, while the top
        // canvas is taken over as it is.
        if (handler->alertCanvas) alertCanvasTrans = handler->alertCanvas;
    }
    if (transitionAnimation) transitionAnimation->Uncover();
}

engine::GameObject* NavigationController::LoadSubScreen(const std::string& fullPath, int index, bool canDisbleParent) {
    // Looked up first, so that a missing template leaves the screens as they were.
    const engine::Template* subTemplate = engine::Resources::Load(fullPath);
    if (!subTemplate) {
        engine::Log::Error("navigation", "no sub-screen template \"" + fullPath + "\"");
        return nullptr;
    }
    // Hides just the top sub-screen, as those below it were handled when it opened.
    // GoToPreviousScreen shows it again.
    if (!_subScreenViewStack.empty() && canDisbleParent) {
        const auto& top = _subScreenViewStack.back();
        if (top && top->activeSelf()) top->SetActive(false);
    }
    if (topPanel) topPanel->SetImage(ButtonSide::Left, TopBarImages::Back);
    if (currentView) currentView->OnAddSubView();
    engine::GameObject* parent = currentView ? &currentView->gameObject() : nullptr;
    engine::GameObject& screen = engine::Resources::Instantiate(*subTemplate, parent);
    // The new screen is already counted. With three children before, the count is 4: index 1 gives
    // position 3, the last, and index 2 gives position 2, under the child that was last.
    if (parent) screen.SetSiblingIndex(parent->childCount() - index);
    _subScreenViewStack.emplace_back(&screen);
    return &screen;
}

void NavigationController::GoToPreviousScreen() {
    if (_subScreenViewStack.empty()) return;
    // The main screen can refuse the step back, for instance to keep a sub-screen open; nothing
    // has changed at this point.
    if (currentView && currentView->HoldsBackNavigation()) return;
    // A copy, because pop_back below removes the stack's own entry while the object is still
    // needed.
    const engine::Ref<engine::GameObject> top = _subScreenViewStack.back();
    if (!top) {
        if (currentView) currentView->OnSubScreenLost();
        return;
    }
    _subScreenViewStack.pop_back();
    OptionalTable table;
    // Asked before the object is destroyed. The table is the closing screen's result for the
    // sub-screen beneath it; when none is left, it is dropped and the main screen gets
    // OnRemoveLastSubView instead.
    if (BaseView* view = ViewOf(top)) table = view->OnViewDidUnload();
    engine::Destroy(top);
    if (!_subScreenViewStack.empty()) {
        const auto& next = _subScreenViewStack.back();
        // A screen that was opened over with canDisbleParent false was never hidden, so it gets
        // neither the reload call nor the table.
        if (!next || next->activeSelf()) return;
        next->SetActive(true);
        if (BaseView* view = ViewOf(next)) view->OnViewDidReload(table);
        return;
    }
    OnLastSubViewRemoved();
}

void NavigationController::DismissAllSubviews(const std::any& data) {
    // Unlike GoToPreviousScreen, this asks no sub-screen for OnViewDidUnload and ignores a main
    // screen that holds back navigation. With an empty stack the main screen is still notified
    // below.
    while (!_subScreenViewStack.empty()) {
        engine::Destroy(_subScreenViewStack.back());
        _subScreenViewStack.pop_back();
    }
    if (!currentView) return;
    if (topPanel) topPanel->SetImage(ButtonSide::Left, TopBarImages::Settings);
    currentView->OnDismissedSubviews(data);
    // Tested again, since the handler just called is the screen's own code and may have led to its
    // removal.
    if (currentView) currentView->OnRemoveLastSubView();
}

void NavigationController::OnLastSubViewRemoved() {
    if (!currentView) return;
    if (topPanel) topPanel->SetImage(ButtonSide::Left, TopBarImages::Settings);
    currentView->OnRemoveLastSubView();
}

void NavigationController::LogoutViews() {
    // With the stack empty the current id is None, so the same screen can be loaded again after
    // the next log-in.
    _screenViewStack.clear();
    _subScreenViewStack.clear();
}

ScreenId NavigationController::GetCurrentScreenID() const {
    return _screenViewStack.empty() ? ScreenId::None : _screenViewStack.back().ScreenId;
}

int NavigationController::GetSubviewCount() const { return static_cast<int>(_subScreenViewStack.size()); }

BaseView* NavigationController::CurrentView() const { return currentView.get(); }

bool NavigationController::IsTransitionRunning() const {
    return transitionAnimation && transitionAnimation->IsTransisionComplete;
}

void NavigationController::TransitionCompleted() {
    if (currentView) currentView->LoadingAnimationCompleted();
}

}  // namespace game
