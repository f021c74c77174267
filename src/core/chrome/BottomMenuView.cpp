#include "src/core/chrome/BottomMenuView.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/chrome/ChromeQueries.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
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
    if (SceneController* scenes = NavigationServices::Current().sceneController())
        _sceneLoaded = scenes->OnSceneLoadingFinished.Subscribe([this](SceneType scene) { OnSceneLoaded(scene); });
}

void BottomMenuView::OnDestroy() { _sceneLoaded.Release(); }

void BottomMenuView::OnSceneLoaded(SceneType) {
    UIManager* ui = UIManager::Instance();
    selectedTab = static_cast<int>(ui ? ui->GetCurrentScreenID() : ScreenId::None);
    if (selectedTab >= 0 && selectedTab < static_cast<int>(menuActiveIcons.size()) && menuActiveIcons[selectedTab])
        menuActiveIcons[selectedTab]->SetEnabled(true);
    const auto& vip = NavigationServices::Current().isUserVIPEnabled;
    UpdateVIPView(vip && vip());
}

void BottomMenuView::UpdateVIPView(bool isVIPEnabled) {
    const auto& icons = isVIPEnabled ? vipMenuIcons : regMenuIcons;
    for (std::size_t i = 0; i < menuActiveIcons.size(); ++i)
        if (menuActiveIcons[i] && i < icons.size()) menuActiveIcons[i]->SetSprite(icons[i]);
}

void BottomMenuView::TapAction(int index) {
    const UserDetailsResponseModel* user = User();
    if (!user || user->on_boarding_v2 == 0 || ChromeQueries::IsNavigationHeld() || TradeTutorial::IsShowing())
        return;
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
    const auto switchWhenOther = [self, index] {
        if (self && index != self->selectedTab) self->SwitchModule(index);
    };
    // The main screen shown answers whether the menu may leave it.
    BaseView* screen = user->on_boarding_v2 == 1 && ui ? ui->CurrentView() : nullptr;
    const MenuLeave leave = screen ? screen->LeaveForMenu(ui->GetSubViewCount()) : MenuLeave::Switch();
    if (leave.answer == MenuLeave::Answer::Stay) return;
    if (leave.answer == MenuLeave::Answer::Ask) {
        if (leave.evenToSelectedTab) PopUps::Current().Confirm(leave.title, leave.text, "NO", "YES", switchTo);
        else PopUps::Current().Confirm(leave.title, leave.text, "NO", "YES", switchWhenOther);
        return;
    }
    if (index != selectedTab) SwitchModule(index);
}

void BottomMenuView::SwitchModule(int index) {
    NavigationServices::Current().PlaySound(ESoundEffect::bottom_modules_tap);
    if (index >= 0 && index < TAB_COUNT) {
        const MenuTab& tab = BOTTOM_MENU_VIEW_TABS[static_cast<std::size_t>(index)];
        if (index == STORE_TAB)
            if (StoreVisits* store = Offered<StoreVisits>()) store->SetStoreDriven("StoreIcon");
        AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", tab.tapOn}});
        if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(tab.scene);
    }
    for (const auto& icon : menuActiveIcons)
        if (icon) icon->SetEnabled(false);
    if (index >= 0 && index < static_cast<int>(menuActiveIcons.size()) && menuActiveIcons[index])
        menuActiveIcons[index]->SetEnabled(true);
    selectedTab = index;
}


}  // namespace game
