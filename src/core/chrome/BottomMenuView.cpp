/*
 * Runs the bottom menu: it decides whether a tap may change the module, asks first on some
 * screens, and then switches the scene and the active mark. Buttons enter at TapAction, which
 * reaches SwitchModule either directly or through the right-hand button of a Confirm alert. When a
 * scene has loaded, OnSceneLoaded takes selectedTab from the current screen and refreshes the
 * icons. Both paths write selectedTab, and TapAction compares against it to ignore a tap on the
 * tab already chosen.
 */
#include "src/core/chrome/BottomMenuView.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/Session.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/chrome/ChromeQueries.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/chrome/TabBarAnimationHandler.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/BaseView.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/ScreenId.h"
#include "src/core/navigation/UIManager.h"

#include <array>

namespace game {

namespace {

struct MenuTab {
    SceneType scene;
    const char* tapOn;  // the analytics "TapOn" value
};

// SOCIAL_TAB and STORE_TAB are positions in this table, so moving a row means changing them and
// the template's TABS too.
constexpr std::array<MenuTab, BottomMenuView::TAB_COUNT> BOTTOM_MENU_VIEW_TABS = {{
    {SceneType::HomeScene, "Home"},
    {SceneType::StoreScene, "Store"},
    {SceneType::AlbumScene, "Collection"},
    {SceneType::SocialScene, "Social"},
    {SceneType::NewsFeedScene, "News"},
}};

constexpr int SOCIAL_TAB = 3;
constexpr int STORE_TAB = 1;

const UserDetailsResponseModel* User() {
    return GameServices::Current().user();
}

}  // namespace

void BottomMenuView::Awake() {
    // The handler holds a bare this, so OnDestroy has to release the subscription. If there is no
    // scene controller at this moment, nothing is subscribed.
    if (SceneController* scenes = NavigationServices::Current().sceneController())
        _sceneLoaded = scenes->OnSceneLoadingFinished.Subscribe([this](SceneType scene) { OnSceneLoaded(scene); });
}

void BottomMenuView::OnDestroy() { _sceneLoaded.Release(); }

void BottomMenuView::OnSceneLoaded(SceneType) {
    UIManager* ui = UIManager::Instance();
    // The screen id serves directly as a tab index, which relies on the tab screens' ids equalling
    // their tab positions. An id outside the marks lights none, but is still stored.
    selectedTab = static_cast<int>(ui ? ui->GetCurrentScreenID() : ScreenId::None);
    if (selectedTab >= 0 && selectedTab < static_cast<int>(menuActiveIcons.size()) && menuActiveIcons[selectedTab])
        menuActiveIcons[selectedTab]->SetEnabled(true);
    // The VIP hook may be unset; the regular icons are used then.
    const auto& vip = NavigationServices::Current().isUserVIPEnabled;
    UpdateVIPView(vip && vip());
}

void BottomMenuView::UpdateVIPView(bool isVIPEnabled) {
    const auto& icons = isVIPEnabled ? vipMenuIcons : regMenuIcons;
    for (std::size_t i = 0; i < menuActiveIcons.size(); ++i)
        if (menuActiveIcons[i] && i < icons.size()) menuActiveIcons[i]->SetSprite(icons[i]);
}

// Supplies the name for the exit question in TapAction: Quest gives "ARE YOU SURE YOU WANT TO
// EXIT", a line break and "QUEST ?". Ids not listed give an empty string.
std::string BottomMenuView::GetModuleName(int id) const {
    switch (static_cast<ScreenId>(id)) {
        case ScreenId::Quest: return "QUEST";
        case ScreenId::Packwars: return "PACK BATTLE";
        case ScreenId::CardHunterWorld: return "CARD HUNTER";
        case ScreenId::Contest: return "CONTEST";
        case ScreenId::Trade: return "TRADE";
        case ScreenId::MiniGames: return "MINI GAMES";
        case ScreenId::Auction: return "AUCTION";
        default: return "";
    }
}

void BottomMenuView::TapAction(int index) {
    const UserDetailsResponseModel* user = User();
    // These taps are dropped silently, without even the tap sound: no user data yet,
    // on_boarding_v2 still 0, or a tutorial pending or showing.
    if (!user || user->on_boarding_v2 == 0 || ChromeQueries::IsPackwarTutorialPending() || TradeTutorial::IsShowing())
        return;
    // This comes before the screen checks, so a guest who taps Social gets the onboarding alert
    // even on a screen that would otherwise ask about leaving.
    if (index == SOCIAL_TAB && Session::Current().IsGuest()) {
        Session::Current().CreateOnboardingAlert();
        NavigationServices::Current().PlaySound(ESoundEffect::bottom_modules_tap);
        return;
    }
    UIManager* ui = UIManager::Instance();
    const engine::Ref<BottomMenuView> self(this);
    const auto switchTo = [self, index] {
        if (self) self->SwitchModule(index);
    };
    // The comparison is made when the alert is answered, not when the tab is tapped, so it uses
    // the selectedTab of that moment. switchTo has no such test and switches even to the tab
    // already selected.
    const auto switchWhenOther = [self, index] {
        if (self && index != self->selectedTab) self->SwitchModule(index);
    };
    // The exit questions and clean-up apply only when on_boarding_v2 is 1; other non-zero values
    // go straight to the plain switch at the end.
    if (user->on_boarding_v2 == 1 && ui) {
        const ScreenId screen = ui->GetCurrentScreenID();
        const int subViews = ui->GetSubViewCount();
        switch (screen) {
            case ScreenId::Quest:
            case ScreenId::Packwars:
            case ScreenId::CardHunterWorld:
            case ScreenId::Contest:
            case ScreenId::Auction:
                Confirm("ALERT", "ARE YOU SURE YOU WANT TO EXIT\n" + GetModuleName(static_cast<int>(screen)) + " ?", "NO",
                        "YES", switchWhenOther);
                return;
            case ScreenId::MysteryBox: {
                const BaseView* box = ui->CurrentView();
                // A box that does not ask, or no current view, leads on to the plain switch below.
                if (box && box->AsksBeforeLeaving()) {
                    Confirm("WARNING",
                            "ARE YOU SURE YOU WANT TO EXIT?\n<color=#FFC300FF>REWARDS GET BETTER AT EVERY YARD</color>",
                            "NO", "YES", switchTo);
                    return;
                }
                break;
            }
            case ScreenId::MiniGames:
                Confirm("ALERT", "ARE YOU SURE YOU WANT TO EXIT THE GAME ?", "NO", "YES", switchWhenOther);
                return;
            case ScreenId::Home:
                // While the wheel spins in a sub-view the tap is ignored. Otherwise the sub-view
                // is left first, so tapping Home with index 0 and selectedTab 0 goes back one
                // screen and loads no scene.
                if (subViews > 0 && ChromeQueries::IsSpinWheelSpinning()) return;
                if (subViews > 0) ui->BackToPreviousScreen();
                break;
            case ScreenId::Album:
            case ScreenId::Store: {
                if (subViews > 0) ui->BackToPreviousScreen();
                StoreScreen* store = Offered<StoreScreen>();
                if (TabBarAnimationHandler* bar = store ? store->MainScreenTabBar() : nullptr) {
                    // Leaving either the album or the store puts the store's tab bar back on its
                    // first tab; a missing store or bar is skipped.
                    if (!bar->tabs.empty() && bar->tabs.front()) bar->tabs.front()->SetIsOn(true);
                    bar->SelectTab(0);
                }
                break;
            }
            default:
                break;
        }
    }
    if (index != selectedTab) SwitchModule(index);
}

void BottomMenuView::SwitchModule(int index) {
    NavigationServices::Current().PlaySound(ESoundEffect::bottom_modules_tap);
    if (index >= 0 && index < TAB_COUNT) {
        const MenuTab& tab = BOTTOM_MENU_VIEW_TABS[static_cast<std::size_t>(index)];
        // The store is told how it was reached before SwitchScene is called, so the value is
        // already in place when the scene changes.
        if (index == STORE_TAB)
            if (StoreVisits* store = Offered<StoreVisits>()) store->SetStoreDriven("StoreIcon");
        // All tabs share this event name, and only the TapOn value tells them apart.
        AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", tab.tapOn}});
        if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(tab.scene);
    }
    // Every mark is cleared, not just the one at selectedTab, since selectedTab can hold a screen
    // id that has no mark.
    for (const auto& icon : menuActiveIcons)
        if (icon) icon->SetEnabled(false);
    if (index >= 0 && index < static_cast<int>(menuActiveIcons.size()) && menuActiveIcons[index])
        menuActiveIcons[index]->SetEnabled(true);
    // This is set without waiting for the scene to load, so a quick second tap on the same tab
    // already counts as a repeat.
    selectedTab = index;
}

void BottomMenuView::Confirm(const std::string& title, const std::string& text, std::string left, std::string right,
                             std::function<void()> onYes) {
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    // With no alert controller the question cannot be shown and onYes does not run, so the tap has
    // no effect.
    if (!alerts) return;
    AlertModel model;
    model.title = title;
    model.description = text;
    model.alertType = AlertType::Confirmation;
    model.buttonTitles = {std::move(left), std::move(right)};
    // Only the right-hand button runs onYes, so callers must pass the confirming title as right;
    // swapping "NO" and "YES" would reverse the answer.
    model.buttonTapped = [onYes = std::move(onYes)](bool isRight) {
        if (isRight && onYes) onYes();
    };
    model.path = AlertViewController::ALERT_VIEW_PATH;
    alerts->CreateAlert(std::move(model), false);
}

}  // namespace game
