// The top bar's buttons: left, right (the drawer), level and coins.
#include "src/core/navigation/TopPanel.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/PopUps.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/chrome/BottomMenuView.h"
#include "src/core/chrome/ChromeQueries.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/chrome/LevelInfoPopUp.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/BaseView.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/routing/BackKey.h"

#include "engine/anim/Tweens.h"
#include "engine/resources/Resources.h"

#include <any>
#include <optional>

namespace game {

namespace {

constexpr float DRAWER_SLIDE_SECONDS = 0.2f;
// selectedTab holds screen ids as plain numbers, so settings can be marked there although it is
// none of the five tabs.
constexpr int SETTINGS_TAB = static_cast<int>(ScreenId::Settings);

}  // namespace

// Does nothing before onboarding is finished or while navigation is held. Otherwise the screen
// shown decides, told how many sub-views are open, and this method only carries out its answer.
void TopPanel::LeftButtonAction() {
    if (!GameServices::Current().OnboardingFinished() || ChromeQueries::IsNavigationHeld()) return;
    Sound(ESoundEffect::generic_tap);
    if (levelButton) levelButton->SetInteractable(true);
    if (rightButton) rightButton->SetInteractable(true);
    UIManager* ui = UIManager::Instance();
    const int subViews = ui ? ui->GetSubViewCount() : 0;
    const engine::Ref<TopPanel> self(this);
    // The main screen shown answers what the button does there.
    BaseView* screen = ui && ui->GetCurrentScreenID() != ScreenId::None ? ui->CurrentView() : nullptr;
    // Without a UIManager there is no screen and the answer is Nothing, so ui is not null in the
    // Back case.
    const TopBarLeft left = screen ? screen->LeftButtonAnswer(subViews) : TopBarLeft::Nothing();
    switch (left.answer) {
        case TopBarLeft::Answer::Nothing: break;
        case TopBarLeft::Answer::Back: ui->BackToPreviousScreen(); break;
        case TopBarLeft::Answer::Settings: OpenSettings(); break;
        case TopBarLeft::Answer::AskThenSettings:
            // The bar may be gone by the time the question is answered, so the callback checks its
            // Ref before it opens settings.
            PopUps::Current().Confirm(left.title, left.text, "NO", "YES", [self] {
                if (self) self->OpenSettings();
            });
            break;
    }
    if (buttonPressed) buttonPressed(false);
}

// Marks settings in the menu before the scene switch; either half is skipped when the menu or the
// scene controller is missing.
void TopPanel::OpenSettings() {
    if (bottomMenu) bottomMenu->selectedTab = SETTINGS_TAB;
    if (SceneController* scenes = NavigationServices::Current().sceneController())
        scenes->SwitchScene(SceneType::SettingsScene);
}

// Opens the drawer, or closes it when it is already open. The checks come first and hold back
// closing too: on a busy screen the tap does nothing, even with the drawer open.
void TopPanel::RightButtonAction() {
    if (!GameServices::Current().OnboardingFinished() || TradeTutorial::IsShowing()) return;
    UIManager* ui = UIManager::Instance();
    if (const BaseView* view = ui ? ui->CurrentView() : nullptr; view && view->KeepsDrawerShut()) return;
    if (ChromeQueries::IsScreenBusy()) return;
    if (isNotificationShowing) {
        OnTapAction();
        return;
    }
    OpenDrawer();
}

// Makes none of the right button's checks, so SetNotificationScreen can open the drawer at any
// time. The background, the flag and the touch block set here are what OnTapAction takes back; a
// new step here needs its opposite there, or the screen below would stay blocked.
void TopPanel::OpenDrawer() {
    SlideDrawer(DRAWER_OPEN_X);
    if (blackBgObject) blackBgObject->SetActive(true);
    isNotificationShowing = true;
    if (buttonPressed) buttonPressed(true);
    ChromeQueries::BlockScreenTouches(true);
}

void TopPanel::OnTapAction() {
    isNotificationShowing = false;
    SlideDrawer(DRAWER_CLOSED_X);
    if (blackBgObject) blackBgObject->SetActive(false);
    ChromeQueries::BlockScreenTouches(false);
}

void TopPanel::SlideDrawer(float x) {
    if (!transNotificationsAndNews) return;
    auto& drawer = transNotificationsAndNews->transform();
    // Stops a slide still under way, so that closing soon after opening does not leave two tweens
    // pulling at the same x. The new slide starts from wherever the drawer is.
    engine::Tweens::Kill(drawer);
    const engine::Vector3 at = drawer.localPosition();
    // The drawer is the bar's own child: its tween goes with it.
    engine::Tweens::MoveLocal(drawer, {x, at.y, at.z}, DRAWER_SLIDE_SECONDS).OnComplete([] {
        // Marks the end of the slide, not the tap.
        Sound(ESoundEffect::notification_drawer_open_close);
    });
}

void TopPanel::SetNotificationScreen() {
    // Sub-views go first, so the drawer opens over the bare main screen; without a UIManager it
    // opens all the same.
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
    OpenDrawer();
}

void TopPanel::SetNotificationIcon(bool isShow) {
    if (redNotificationsIcon) redNotificationsIcon->SetActive(isShow);
}

void TopPanel::SetNewsfeedRedIcon(bool isShow) {
    if (redNewsFeedIcon) redNewsFeedIcon->SetActive(isShow);
}

// Asks for the record of the user's level and builds the pop-up only when the record arrives, so
// the callback must cope with whatever changed meanwhile.
void TopPanel::OnLevelAction() {
    if (!GameServices::Current().OnboardingFinished() || ChromeQueries::IsNavigationHeld() || ChromeQueries::IsScreenBusy())
        return;
    // Prefers the alert canvas and falls back to the top canvas. It is a Ref because the scene,
    // and the canvas with it, may be gone before the record comes; the callback then shows
    // nothing.
    engine::Ref<engine::GameObject> parent;
    if (game::SceneHandler* handler = NavigationServices::Current().GetSceneHandler())
        parent = handler->alertCanvas ? handler->alertCanvas : handler->topCanvas;
    const UserDetailsResponseModel* user = User();
    dataHandler->GetLevelDetails(user->score.level, [parent](std::optional<LevelsDetail> record) {
        // The user is read again here, so the XP is the present one and not that of the tap.
        const UserDetailsResponseModel* current = GameServices::Current().user();
        if (!record || !parent || !current) return;
        engine::GameObject* popUp = engine::Resources::Instantiate(LEVEL_INFO_PATH, parent.get());
        if (!popUp) return;
        // The pop-up gets the XP still missing: with end_xp 500 and 420 points it shows 80.
        if (auto* view = popUp->GetComponent<LevelInfoPopUp>())
            view->SetView(record->end_xp - current->score.xp_points);
    });
    ChromeQueries::BlockScreenTouches(true);
}

void TopPanel::OnStoreLoad() {
    if (!GameServices::Current().OnboardingFinished()) return;
    UIManager* ui = UIManager::Instance();
    const StoreScreen* store = Offered<StoreScreen>();
    const bool onStore = ui && ui->GetCurrentScreenID() == ScreenId::Store;
    // On the store's tab 2 the tap has no effect; on its other tabs and on other screens it goes
    // on.
    if (onStore && store && store->StoreCurrentTab() == 2) return;
    // May put a question to the user through the screen's MayLeave. On false this tap must stop
    // here, since the callback given to MayLeave carries on in its place.
    if (!IsQuittingPacBattle()) return;
    if (ChromeQueries::IsScreenBusy()) return;
    SwitchToStore();
}

// Opens the coins pop-up over the current screen; no scene is switched here. It is reached
// directly from OnStoreLoad or later through the MayLeave callback, so the analytics event is sent
// only once the tap goes through.
void TopPanel::SwitchToStore() {
    AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", "Header Coins"}});
    Sound(ESoundEffect::generic_tap);
    PopUps::Current().ShowCoinsPopUp("HeaderCoins", "HeaderCoins", nullptr);
    ChromeQueries::BlockScreenTouches(true);
}

// True means the caller may go on at once, as when no screen is shown. False means navigation is
// held or the screen did not agree yet; in the second case the callback dismisses the sub-views
// and opens the coins pop-up, so the caller must not do it as well.
bool TopPanel::IsQuittingPacBattle() {
    if (ChromeQueries::IsNavigationHeld()) return false;
    UIManager* ui = UIManager::Instance();
    BaseView* screen = ui ? ui->CurrentView() : nullptr;
    return !screen || screen->MayLeave([self = engine::Ref(this)] {
        if (UIManager* manager = UIManager::Instance()) manager->DismissAllSubviews(std::any());
        if (self) self->SwitchToStore();
    });
}

}  // namespace game
