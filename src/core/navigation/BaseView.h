#pragma once

#include "src/core/navigation/KeyValueTable.h"
#include "src/core/navigation/ScreenAnswers.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"

#include <any>
#include <functional>
#include <string>

namespace game {

class NavigationController;
class SceneHandler;
class TopPanel;
class UIManager;

// The base of every screen and sub-screen that takes part in navigation: the one-frame show
// and hide, and the hooks through which the navigation frame tells a screen what happens to it.
class BaseView : public engine::Behaviour {
public:
    using ViewCallback = std::function<void(BaseView&)>;

    // The hooks, in the system's order. The start, creation and destruction hooks come first:
    // they are the engine's Start, Awake and OnDestroy (protected, below).
    virtual void Show();
    virtual void Show(ViewCallback onShown);
    // Starts ShowAnimation; the view as T, null when it is not one.
    template <typename T>
    T* Show() {
        engine::StartCoroutine(*this, ShowAnimation());
        return dynamic_cast<T*>(this);
    }
    // Waits one frame, then OnShowFinished.
    virtual engine::Task ShowAnimation();
    virtual void OnShowFinished();
    virtual void Hide();
    virtual void Hide(ViewCallback onHidden);
    // Makes the screen non-interactive and starts HideAnimation; the view as T.
    template <typename T>
    T* Hide() {
        if (canvasGroup) canvasGroup->SetInteractable(false);
        engine::StartCoroutine(*this, HideAnimation());
        return dynamic_cast<T*>(this);
    }
    // Waits one frame, then OnHideFinished.
    virtual engine::Task HideAnimation();
    virtual void OnHideFinished();
    virtual void OnDismissedSubviews(const std::any& data);
    virtual void OnRemoveLastSubView();
    virtual void OnAddSubView();
    virtual void UpdateTopBar(TopPanel* topPanel);
    virtual void OnViewDidReload(const OptionalTable& table);
    virtual OptionalTable OnViewDidUnload();
    virtual void LoadingAnimationCompleted();
    // Leaving the screen now asks the user first (a game under way); the top bar and the
    // bottom menu ask it of the main screen before they leave it.
    virtual bool AsksBeforeLeaving() const { return false; }
    // Asked of the main screen when a bottom-menu tab is tapped once onboarding is over, with the
    // number of sub-screens open; may close sub-screens of its own on the way out.
    virtual MenuLeave LeaveForMenu(int subViews);
    // The answers several screens share: a step back from the sub-screen unless a screen is busy
    // (the menu then stays), and a step back that also puts the store's first tab back.
    static MenuLeave BackUnlessBusy(int subViews);
    static MenuLeave BackToFirstStoreTab(int subViews);
    // The top bar's left button while a screen may be busy: nothing then, else back or settings.
    static TopBarLeft BackOrSettingsUnlessBusy(int subViews);
    // Asked of the main screen when the top bar's left button is tapped.
    virtual TopBarLeft LeftButtonAnswer(int subViews) { return TopBarLeft::BackOrSettings(subViews); }
    // The top bar's notifications drawer stays shut on this screen.
    virtual bool KeepsDrawerShut() const { return false; }
    // The top bar may leave the screen for the store now; otherwise the screen may ask the user
    // and run leave after a YES.
    virtual bool MayLeave(std::function<void()> leave) {
        (void)leave;
        return true;
    }
    // The back key's step back from a sub-screen waits while this answers true.
    virtual bool HoldsBackNavigation() const { return false; }
    // The sub-screen on top went without the navigation: a step back asks the screen instead.
    virtual void OnSubScreenLost() {}

    const std::string& ViewName() const { return viewName; }
    // The navigation controller that placed this screen as the main screen; null otherwise.
    NavigationController* UINavigationController() const;
    void SetUINavigationController(UIManager* owner);

    std::string viewName;                          // set by the template
    engine::Ref<engine::GameObject> parentObject;  // shown and hidden as a whole
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the template's, else found or added
    ViewCallback OnShown;
    ViewCallback OnHidden;
    bool IsVisible = false;
    engine::Ref<game::SceneHandler> SceneHandler;  // set when placed as a main screen

protected:
    void Start() override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<UIManager> _navigationOwner;
};

}  // namespace game
