// The top bar's buttons: left, right (the drawer), level and coins.
#include "src/core/navigation/TopPanel.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/ChatService.h"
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
constexpr int SETTINGS_TAB = static_cast<int>(ScreenId::Settings);

// A two-button dialog; onRight runs for the right button, onLeft (may be empty) for the left.
void Confirm(const std::string& title, const std::string& text, std::string left, std::string right,
             std::function<void()> onRight, std::function<void()> onLeft = {}) {
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    if (!alerts) return;
    alerts->CreateAlert(title, text, AlertType::Confirmation, {std::move(left), std::move(right)},
                        [onRight = std::move(onRight), onLeft = std::move(onLeft)](bool isRight) {
                            if (isRight && onRight) onRight();
                            if (!isRight && onLeft) onLeft();
                        });
}

}  // namespace

bool TopPanel::IsOnboardingFinished() {
    const UserDetailsResponseModel* user = User();
    return user && user->on_boarding_v2 != 0;
}

void TopPanel::LeftButtonAction() {
    if (!IsOnboardingFinished() || ChromeQueries::IsPackwarTutorialPending()) return;
    Sound(ESoundEffect::generic_tap);
    if (levelButton) levelButton->SetInteractable(true);
    if (rightButton) rightButton->SetInteractable(true);
    UIManager* ui = UIManager::Instance();
    const int subViews = ui ? ui->GetSubViewCount() : 0;
    const engine::Ref<TopPanel> self(this);
    const ScreenId screen = ui ? ui->GetCurrentScreenID() : ScreenId::None;
    switch (screen) {
        case ScreenId::Home:
            if (ChromeQueries::IsSpinWheelSpinning()) break;
            if (subViews > 0) ui->BackToPreviousScreen();
            else OpenSettings();
            break;
        case ScreenId::CardHunterWorld:
            // Card hunter steps back towards its map as on the back key; on the map, settings.
            if (!BackKey::Act(BackRow::CardHunter)) OpenSettings();
            break;
        case ScreenId::Contest:
            if (subViews == 0) {
                OpenSettings();
            } else {
                ui->BackToPreviousScreen();
            }
            break;
        case ScreenId::Settings:
            if (subViews > 0) ui->BackToPreviousScreen();
            break;
        case ScreenId::MysteryBox: {
            const BaseView* box = ui->CurrentView();
            if (box && box->AsksBeforeLeaving()) {
                Confirm("WARNING",
                        "ARE YOU SURE YOU WANT TO EXIT?\n<color=#FFC300FF>REWARDS GET BETTER AT EVERY YARD</color>", "NO",
                        "YES", [self] {
                            if (self) self->OpenSettings();
                        });
            } else {
                OpenSettings();
            }
            break;
        }
        case ScreenId::MiniGames:
            Confirm("WARNING", "ARE YOU SURE YOU WANT TO EXIT THE GAME ?", "NO", "YES", [self] {
                if (self) self->OpenSettings();
            });
            break;
        case ScreenId::None:
            break;
        default:
            if (subViews == 0) {
                OpenSettings();
                break;
            }
            if (screen == ScreenId::Social) ChatService::Current().SendChatAnalytics();
            ui->BackToPreviousScreen();
            break;
    }
    if (buttonPressed) buttonPressed(false);
}

void TopPanel::OpenSettings() {
    if (bottomMenu) bottomMenu->selectedTab = SETTINGS_TAB;
    if (SceneController* scenes = NavigationServices::Current().sceneController())
        scenes->SwitchScene(SceneType::SettingsScene);
}

void TopPanel::RightButtonAction() {
    if (!IsOnboardingFinished() || TradeTutorial::IsShowing()) return;
    UIManager* ui = UIManager::Instance();
    const ScreenId screen = ui ? ui->GetCurrentScreenID() : ScreenId::None;
    if (screen == ScreenId::MysteryBox || screen == ScreenId::Packwars || screen == ScreenId::MiniGames) return;
    if (ChromeQueries::IsSpinWheelSpinning()) return;
    if (isNotificationShowing) {
        OnTapAction();
        return;
    }
    OpenDrawer();
}

void TopPanel::OpenDrawer() {
    SlideDrawer(DRAWER_OPEN_X);
    if (blackBgObject) blackBgObject->SetActive(true);
    isNotificationShowing = true;
    if (buttonPressed) buttonPressed(true);
    ChromeQueries::BlockCardHunterTouches(true);
}

void TopPanel::OnTapAction() {
    isNotificationShowing = false;
    SlideDrawer(DRAWER_CLOSED_X);
    if (blackBgObject) blackBgObject->SetActive(false);
    ChromeQueries::BlockCardHunterTouches(false);
}

void TopPanel::SlideDrawer(float x) {
    if (!transNotificationsAndNews) return;
    auto& drawer = transNotificationsAndNews->transform();
    engine::Tweens::Kill(drawer);
    const engine::Vector3 at = drawer.localPosition();
    // The drawer is the bar's own child: its tween goes with it.
    engine::Tweens::MoveLocal(drawer, {x, at.y, at.z}, DRAWER_SLIDE_SECONDS).OnComplete([] {
        Sound(ESoundEffect::notification_drawer_open_close);
    });
}

void TopPanel::SetNotificationScreen() {
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
    OpenDrawer();
}

void TopPanel::SetNotificationIcon(bool isShow) {
    if (redNotificationsIcon) redNotificationsIcon->SetActive(isShow);
}

void TopPanel::SetNewsfeedRedIcon(bool isShow) {
    if (redNewsFeedIcon) redNewsFeedIcon->SetActive(isShow);
}

void TopPanel::OnLevelAction() {
    if (!IsOnboardingFinished() || ChromeQueries::IsPackwarTutorialPending() || ChromeQueries::IsSpinWheelSpinning())
        return;
    engine::Ref<engine::GameObject> parent;
    if (game::SceneHandler* handler = NavigationServices::Current().GetSceneHandler())
        parent = handler->alertCanvas ? handler->alertCanvas : handler->topCanvas;
    const UserDetailsResponseModel* user = User();
    dataHandler->GetLevelDetails(user->score.level, [parent](std::optional<LevelsDetail> record) {
        const UserDetailsResponseModel* current = GameServices::Current().user();
        if (!record || !parent || !current) return;
        engine::GameObject* popUp = engine::Resources::Instantiate(LEVEL_INFO_PATH, parent.get());
        if (!popUp) return;
        if (auto* view = popUp->GetComponent<LevelInfoPopUp>())
            view->SetView(record->end_xp - current->score.xp_points);
    });
    ChromeQueries::BlockCardHunterTouches(true);
}

void TopPanel::OnStoreLoad() {
    if (!IsOnboardingFinished()) return;
    UIManager* ui = UIManager::Instance();
    const StoreScreen* store = Offered<StoreScreen>();
    const bool onStore = ui && ui->GetCurrentScreenID() == ScreenId::Store;
    if (onStore && store && store->StoreCurrentTab() == 2) return;
    if (!IsQuittingPacBattle()) return;
    if (ChromeQueries::IsSpinWheelSpinning()) return;
    SwitchToStore();
}

void TopPanel::SwitchToStore() {
    AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", "Header Coins"}});
    Sound(ESoundEffect::generic_tap);
    PopUps::Current().ShowCoinsPopUp("HeaderCoins", "HeaderCoins", nullptr);
    ChromeQueries::BlockCardHunterTouches(true);
}

bool TopPanel::IsQuittingPacBattle() {
    const SceneController* scenes = NavigationServices::Current().sceneController();
    if (!scenes || scenes->CurrentScene != SceneType::PackwarScene) return true;
    if (ChromeQueries::IsPackwarTutorialPending()) return false;
    UIManager* ui = UIManager::Instance();
    if (!ui || ui->GetSubViewCount() == 0) return true;
    const PackwarScreen* packwar = Offered<PackwarScreen>();
    if (!packwar || !packwar->IsBattleShown()) return true;
    Confirm("WARNING", "SYSTEM WILL CONTINUE ON BEHALF OF YOU, DO YOU STILL WANT TO QUIT?", "NO", "YES",
            [self = engine::Ref(this)] {
                if (UIManager* manager = UIManager::Instance()) manager->DismissAllSubviews(std::any());
                if (self) self->SwitchToStore();
            });
    return false;
}

}  // namespace game
