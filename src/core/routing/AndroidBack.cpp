/*
 * Turns one press of Escape, taken as the back key, into at most one action. OnBackKey asks
 * HandleOverlays first and goes on to HandleScreens only when nothing there used up the press.
 * Both run their tests from top to bottom and stop at the first match, so the order of the lines
 * is the priority. Ranges of BackKey rows are asked in between the tests made here, and the state
 * of the screen is read anew for each press.
 */
#include "src/core/routing/AndroidBack.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/AppStart.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/routing/BackKey.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

namespace game {

namespace {

NavigationController* Navigation() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->UINatigationController() : nullptr;
}

ScreenId CurrentScreen() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetCurrentScreenID() : ScreenId::None;
}

int SubScreenCount() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetSubViewCount() : 0;
}

// A scene switch is under way: from the request until its overlay has closed.
bool TransitionRunning() {
    const NavigationController* navigation = Navigation();
    if (navigation && navigation->IsTransitionRunning()) return true;
    // A value in the scene controller's Data counts as a running switch even when the navigation
    // controller is idle or missing.
    const SceneController* scenes = NavigationServices::Current().sceneController();
    return scenes && scenes->Data.has_value();
}

bool LoaderRunning() {
    return Spinner::Current().IsRunning();
}

TopPanel* SceneTopPanel() {
    const NavigationController* navigation = Navigation();
    // Without a panel on the navigation controller, the scene is searched for one; the result may
    // still be null.
    return navigation && navigation->topPanel ? navigation->topPanel.get()
                                              : engine::GameObject::FindObjectOfType<TopPanel>();
}

// The top bar's left button, as a tap would press it: it may ask before leaving.
void PressTopBarLeftButton() {
    if (TopPanel* topPanel = SceneTopPanel()) topPanel->LeftButtonAction();
}

// The notifications-and-news drawer is a pop-up of the top bar: a press closes it as a tap
// beside it does.
bool CloseOpenDrawer() {
    TopPanel* topPanel = SceneTopPanel();
    if (!topPanel || !topPanel->isNotificationShowing) return false;
    topPanel->OnTapAction();
    return true;
}

}  // namespace

void AndroidBack::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // A press before the launch is dropped, not kept for later.
    if (!AppStart::Current().IsGameLaunched()) return;
    OnBackKey();
}

void AndroidBack::QuitGame() {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "Quit Game";
    model.description = "Do you want to quit the game?";
    model.buttonTitles = {"CANCEL", "OK"};
    model.alertType = AlertType::Confirmation;
    model.path = AlertViewController::ALERT_VIEW_PATH;
    model.buttonTapped = [](bool ok) {
        // CANCEL needs no branch: the alert's answer is false and the app stays open.
        if (ok) engine::Application::Quit();
    };
    alerts->CreateAlert(std::move(model), false);
}

bool AndroidBack::CloseDialog() {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts || !alerts->CurrentAlertView()) return false;
    alerts->RemoveAlertWithoutCallBack();
    return true;
}

void AndroidBack::OnBackKey() {
    if (!HandleOverlays()) HandleScreens();
}

bool AndroidBack::HandleOverlays() {
    const ScreenId screen = CurrentScreen();
    if (BackKey::Act(BackRow::LoginScreen, BackRow::LevelInfoPopUp)) return true;
    // On the store this row is passed over, and no later range covers it, so the press moves on to
    // the tests below.
    if (screen != ScreenId::Store && BackKey::Act(BackRow::CoinsPopUp)) return true;
    if (screen != ScreenId::Store && screen != ScreenId::Packwars && BackKey::Act(BackRow::PackListPopUp)) return true;
    if (BackKey::Act(BackRow::FumblePopUp, BackRow::LandingScreen)) return true;
    // True without any action: the press is swallowed during the onboarding, so it can neither
    // leave the screen nor ask to quit. Only the rows asked above still work then.
    if (!GameServices::Current().OnboardingFinished()) return true;
    if (BackKey::Act(BackRow::TradeTutorial, BackRow::TotalRewardPopUp)) return true;
    // Tested before the transition and the spinner, so a dialog shown over either of them can
    // still be closed.
    if (CloseDialog()) return true;
    // A scene switch or the spinner, then the animations and tutorials that hold the key.
    if (TransitionRunning() || LoaderRunning()) return true;
    // The drawer is tried only when no entry from PackReveal to LeaderBoardPopUp applied. False
    // from both lets HandleScreens have the press.
    return BackKey::Act(BackRow::PackReveal, BackRow::LeaderBoardPopUp) || CloseOpenDrawer();
}

void AndroidBack::HandleScreens() {
    const ScreenId screen = CurrentScreen();
    const int subScreens = SubScreenCount();
    // With no main screen the press does nothing, not even the quit question.
    if (screen == ScreenId::None) return;
    if (screen == ScreenId::Contest) {
        if (BackKey::Act(BackRow::ContestRewardPopUp, BackRow::ContestGamesPopUp)) return;
        // For example, with no contest pop-up open, one sub-screen presses the top bar's left
        // button and none asks whether to quit.
        return subScreens > 0 ? PressTopBarLeftButton() : QuitGame();
    }
    // Home without a sub-screen skips this block and the next one and ends at the quit question.
    if (screen == ScreenId::Home && subScreens > 0) {
        if (BackKey::Act(BackRow::SpinwheelRewardsPopUp, BackRow::SpinWheel)) return;
        return PressTopBarLeftButton();
    }
    // The other screens go back directly, without the top bar's button. The press is spent even
    // when there is no navigation controller, so an open sub-screen never leads to the quit
    // question.
    if (subScreens > 0) {
        if (NavigationController* navigation = Navigation()) navigation->GoToPreviousScreen();
        return;
    }
    // Reached only without sub-screens. When card hunter has no step to take back, the press falls
    // through to the quit question.
    if (screen == ScreenId::CardHunterWorld && BackKey::Act(BackRow::CardHunter)) return;
    QuitGame();
}

}  // namespace game
