#pragma once

#include <functional>

namespace engine {
class World;
}

namespace game {

class TabBarAnimationHandler;

// What the top bar and the bottom menu ask of the screens of other features. Each feature
// fills its entries while its screen exists and clears them when it goes; an empty entry
// answers as if the feature were not on screen (nothing to ask, nothing to wait for). One
// per world.
class ChromeServices {
public:
    explicit ChromeServices(engine::World& world);
    static ChromeServices& Current();

    // Home: HomeMiddleSectionView::OnActivitiesTab.
    std::function<void()> OnActivitiesTab;
    // The tab bar of the album or store main screen (its tabBarAnimationHandler).
    std::function<TabBarAnimationHandler*()> mainScreenTabBar;
    // StoreView.currentTab.
    std::function<int()> storeCurrentTab;
    // TradeViewController.currentTab and TradeTutorialController::IsShowingTutorial.
    std::function<int()> tradeCurrentTab;
    std::function<bool()> IsShowingTutorial;
    // The contest-team builder is the top sub-screen.
    std::function<bool()> isContestTeamCreationOnTop;
    // PackwarsViewController::QuitAction of the pack-war main screen.
    std::function<void()> QuitAction;
    // The pack-war main screen shows its battle panel.
    std::function<bool()> packwarBattleShown;
    // The in-app web view: whether it exists, and closing the news shown in it.
    std::function<bool()> webViewExists;
    std::function<void()> closeNewsWebView;
    // Card hunter ignores touches while blocked; filled while card hunter runs.
    std::function<void(bool block)> blockCardHunterTouches;
    // The pack-war screen's hand tutorial, filled while it is due and not showing: starts it.
    std::function<void()> startPackBattleHandTutorial;

    // What the neighbours' own screens answer through the back key's registry, where the
    // back key asks them the same question.
    // The home spin wheel is spinning.
    static bool IsSpinWheelSpinning();
    // The pack-war main screen exists and its tutorial is pending: pack wars holds navigation.
    static bool IsPackwarTutorialPending();
    static void BlockCardHunterTouches(bool block);

    // Small helpers: an empty entry answers false, 0 or does nothing.
    static bool Ask(const std::function<bool()>& query) { return query && query(); }
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
};

}  // namespace game
