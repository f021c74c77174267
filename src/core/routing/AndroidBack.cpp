#include "src/core/routing/AndroidBack.h"

#include "src/cardhunter/CardHunterUiManager.h"
#include "src/cardhunter/DailyBonusData.h"
#include "src/contest/ContestGamesPopup.h"
#include "src/contest/ContestRewardPopup.h"
#include "src/contest/InfoPanelPopup.h"
#include "src/core/DataHandler.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/ChangePasswordView.h"
#include "src/home/LevelInfoView.h"
#include "src/home/ProfilePicSelectionController.h"
#include "src/home/SpinWheelPanel.h"
#include "src/home/SpinwheelPackAndCardsRewards.h"
#include "src/home/SpinwheelRewardsPopUp.h"
#include "src/market/TradeConfirmPopupHandler.h"
#include "src/market/TradeMatchConfirmation.h"
#include "src/market/TradeMatchTutorial.h"
#include "src/market/TradeTutorialController.h"
#include "src/minigames/BustCardPopUp.h"
#include "src/minigames/MysteryTotalRewardPopUp.h"
#include "src/packwars/LeaderBoardAlertView.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/signin/LaunchScreen.h"
#include "src/signin/LoginScreen.h"
#include "src/store/Box.h"
#include "src/store/PackAnimationHelper.h"
#include "src/store/StoreCoinsScrollView.h"
#include "src/store/StorePackAnimationHandler.h"
#include "src/store/StorePackScrollView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

namespace game {

namespace {

template <typename T>
T* Present() {
    return engine::GameObject::FindObjectOfType<T>();
}

// Calls the close action of the first T in the scene; false when there is none.
template <typename T>
bool Close(void (T::*action)()) {
    T* found = Present<T>();
    if (!found) return false;
    (found->*action)();
    return true;
}

NavigationController* Navigation() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->UINatigationController() : nullptr;
}

AlertViewController* Alerts() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->alertViewController() : nullptr;
}

ScreenId CurrentScreen() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetCurrentScreenID() : ScreenId::None;
}

int SubScreenCount() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetSubViewCount() : 0;
}

bool OnboardingFinished() {
    const GameManager* hub = GameManager::GetInstance();
    return hub && hub->dataHandler && hub->dataHandler->userDataModel &&
           hub->dataHandler->userDataModel->on_boarding_v2 != 0;
}

// A scene switch is under way: from the request until its overlay has closed.
bool TransitionRunning() {
    const NavigationController* navigation = Navigation();
    if (navigation && navigation->IsTransitionRunning()) return true;
    const SceneController* scenes = NavigationServices::Current().sceneController();
    return scenes && scenes->Data.has_value();
}

// Something runs that one press must not break into.
bool MustNotInterrupt() {
    const GameManager* hub = GameManager::GetInstance();
    return TransitionRunning() || (hub && hub->IsLoaderIsRunning()) || Present<StorePackAnimationHandler>() ||
           Present<Box>() || Present<PackAnimationHelper>() || Present<TradeMatchTutorial>();
}

// The top bar's left button, as a tap would press it: it may ask before leaving.
void PressTopBarLeftButton() {
    const NavigationController* navigation = Navigation();
    TopPanel* topPanel = navigation && navigation->topPanel ? navigation->topPanel.get() : Present<TopPanel>();
    if (topPanel) topPanel->LeftButtonAction();
}

}  // namespace

void AndroidBack::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    const GameManager* hub = GameManager::GetInstance();
    if (!hub || !hub->isGameLaunchedSuccessfully) return;
    OnBackKey();
}

void AndroidBack::QuitGame() {
    AlertViewController* alerts = Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "Quit Game";
    model.description = "Do you want to quit the game?";
    model.buttonTitles = {"CANCEL", "OK"};
    model.alertType = AlertType::Confirmation;
    model.path = AlertViewController::ALERT_VIEW_PATH;
    model.buttonTapped = [](bool ok) {
        if (ok) engine::Application::Quit();
    };
    alerts->CreateAlert(std::move(model), false);
}

void AndroidBack::OnBackKey() {
    if (!HandleOverlays()) HandleScreens();
}

bool AndroidBack::HandleOverlays() {
    const ScreenId screen = CurrentScreen();
    if (Close(&LoginScreen::CancelButtonAction) || Close(&LevelInfoView::OnCloseAction)) return true;
    if (screen != ScreenId::Store && Close(&StoreCoinsScrollView::OnCloseButtonAction)) return true;
    if (screen != ScreenId::Store && screen != ScreenId::Packwars && Close(&StorePackScrollView::OnCloseButtonAction))
        return true;
    if (Close(&BustCardPopUp::OnQuitAction)) return true;
    if (Present<LaunchScreen>()) {
        QuitGame();
        return true;
    }
    if (!OnboardingFinished()) return true;
    if (TradeTutorialController::instance && TradeTutorialController::instance->IsShowingTutorial()) return true;
    if (PackwarsViewController* packwars = Present<PackwarsViewController>()) {
        if (packwars->tutorial && packwars->tutorial->ShowTutorialPackBattle()) return true;
    }
    if (Close(&MysteryTotalRewardPopUp::CloseButtonAction)) return true;
    if (AlertViewController* alerts = Alerts(); alerts && alerts->CurrentAlertView()) {
        alerts->RemoveAlertWithoutCallBack();
        return true;
    }
    if (MustNotInterrupt()) return true;
    // TODO: the full card and the duplicate-cards view close here once the card views exist.
    return Close(&ChangePasswordView::OnCancelAction) || Close(&DailyBonusData::PopUpButtonAction) ||
           Close(&ProfilePicSelectionController::OnCancelButtonAction) ||
           Close(&TradeConfirmPopupHandler::EditButtonAction) || Close(&TradeMatchConfirmation::OnBack) ||
           Close(&LeaderBoardAlertView::OnTapAction);
}

void AndroidBack::HandleScreens() {
    const ScreenId screen = CurrentScreen();
    const int subScreens = SubScreenCount();
    if (screen == ScreenId::None) return;
    if (screen == ScreenId::Contest) {
        if (Close(&ContestRewardPopup::CloseButtonAction) || Close(&InfoPanelPopup::CloseButtonAction) ||
            Close(&ContestGamesPopup::CloseButtonAction))
            return;
        return subScreens > 0 ? PressTopBarLeftButton() : QuitGame();
    }
    if (screen == ScreenId::Home && subScreens > 0) {
        if (Close(&SpinwheelRewardsPopUp::ButtonAction) ||
            Close(&SpinwheelPackAndCardsRewards::OnEnableClaimButton))
            return;
        if (const SpinWheelPanel* wheel = Present<SpinWheelPanel>(); wheel && wheel->isSpinning) return;
        return PressTopBarLeftButton();
    }
    if (subScreens > 0) {
        if (NavigationController* navigation = Navigation()) navigation->GoToPreviousScreen();
        return;
    }
    if (screen == ScreenId::CardHunterWorld) {
        CardHunterUiManager* hunter = Present<CardHunterUiManager>();
        if (hunter && hunter->currentstate != CardHunterState::Map) return hunter->BackEvent();
    }
    QuitGame();
}

}  // namespace game
