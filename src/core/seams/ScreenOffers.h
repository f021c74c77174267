#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class TabBarAnimationHandler;

// What the top bar and the bottom menu ask of other features' screens while they exist. Each
// screen offers its interface while it is up and withdraws it when it goes; absent means the
// screen is not there.

// The store's main screen: its tab bar and the tab shown.
class StoreScreen {
public:
    virtual TabBarAnimationHandler* MainScreenTabBar() = 0;
    virtual int StoreCurrentTab() const = 0;

protected:
    ~StoreScreen() = default;
};

// Where the store was entered from, for its analytics: the store keeps the last one told.
class StoreVisits {
public:
    virtual void SetStoreDriven(const std::string& drivenFrom) = 0;

protected:
    ~StoreVisits() = default;
};

// The pack-war main screen.
class PackwarScreen {
public:
    // It shows its battle panel.
    virtual bool IsBattleShown() const = 0;

protected:
    ~PackwarScreen() = default;
};

// A screen that reads touches itself (the card hunter's map) ignores them while blocked.
class ScreenTouches {
public:
    virtual void BlockTouches(bool block) = 0;

protected:
    ~ScreenTouches() = default;
};

// The trade tutorial, while its coordinator is enabled: the chrome, the filter panel and the
// card views hold still, show or mark its steps. Absent means there is no tutorial.
class TradeTutorial {
public:
    // The steps the card views name; their names are the preference keys of the steps done.
    static constexpr const char* CARD_SELECT = "CardSelect";
    static constexpr const char* DUPLICATE_CARD_SELECT = "DuplicateCardSelect";
    static constexpr const char* CARD_CONFIRM = "CardConfirm";

    virtual bool IsShowingTutorial() const = 0;
    virtual void DisableTutorial() = 0;
    // Shows the named step with the object highlighted.
    virtual void ShowTutorialStep(const std::string& step, engine::GameObject* highlight) = 0;
    // The preference key of a step's mark.
    virtual std::string KeyFor(const std::string& step) const = 0;

    // The current world's tutorial is there, and is showing.
    static bool Exists();
    static bool IsShowing();
    // The step has not been done yet: no mark of it under the tutorial's key.
    static bool CanShowTutorial(const std::string& step);
    // Marks the step done (its preference, any value).
    static void CompleteStep(const std::string& step);
    // Marks the step done and hides the overlay.
    static void FinishStep(const std::string& step);
    // Shows the step when a tutorial is there.
    static void Show(const std::string& step, engine::GameObject* highlight);

protected:
    ~TradeTutorial() = default;
};

// The social sign-in, told of the hub's log-out.
class SocialSignOut {
public:
    virtual void SocialLogout() = 0;

protected:
    ~SocialSignOut() = default;
};

// The deep-link router: routes a payload and tells the hub's deepLinkManager.deeplinkAction,
// when set, whether a screen opened.
class PayloadRouter {
public:
    virtual void LoadPayLoadData(const std::string& json) = 0;

protected:
    ~PayloadRouter() = default;
};

}  // namespace game
