/*
 * Runs the pack-wars main screen: it switches between landing, battle and leaderboard, opens the
 * store and alerts over them, and leads back to landing when a battle is left. The ways back draw
 * on the same steps: dismiss subviews, restore the tab bar, disconnect the session, and call
 * Createuserpanel to reload the user's record after a delay. While enabled, it also follows the
 * game controller's changes to move the tutorial along. A pending tutorial blocks the leaderboard,
 * the quit alert and the back key.
 */
#include "src/packwars/PackwarsViewController.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/routing/BackKey.h"
#include "src/core/services/Spinner.h"
#include "src/packwars/PackWarsAPI.h"
#include "src/packwars/TutorialSteps.h"
#include "src/packwars/landing/IntroPanel.h"
#include "src/packwars/landing/OwnAlerts.h"
#include "src/packwars/landing/PackwarUserbattleView.h"
#include "src/packwars/landing/ScreenPlaces.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/session/LobbyUI.h"
#include "src/packwars/session/MatchSessionController.h"
#include "src/packwars/store/PackwarStoreView.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/tasks/TaskScheduler.h"

#include <any>

namespace game {

bool PackwarsViewController::IsTutorialPending() const { return tutorial && tutorial->ShowTutorialPackBattle(); }

bool PackwarsViewController::IsBattleShown() const {
    return tabViews.size() > 1 && tabViews[1] && tabViews[1]->activeInHierarchy();
}

void PackwarsViewController::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabViews.size())) return;
    if (index == 2 && IsTutorialPending()) return;
    // Tapping the open tab does nothing and makes no sound. The tab's own flag is tested because
    // ShowStore and DisableGameView hide a tab without changing currentTab, and such a tab must be
    // selectable again.
    if (tabViews[static_cast<std::size_t>(index)] && tabViews[static_cast<std::size_t>(index)]->activeSelf()) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    currentTab = index;
    SwitchTab(index);
}

void PackwarsViewController::SwitchTab(int index) {
    currentTab = index;
    for (std::size_t i = 0; i < tabViews.size(); ++i) {
        if (tabViews[i]) tabViews[i]->SetActive(static_cast<int>(i) == index);
    }
    // The battle takes the whole screen, so the tab bar goes away for index 1 and returns for the
    // others.
    if (tabsPanel) tabsPanel->SetActive(index != 1);
}

void PackwarsViewController::LoadLandingView() { SwitchTab(0); }

void PackwarsViewController::DisableGameView() {
    if (tabViews.size() > 1 && tabViews[1]) tabViews[1]->SetActive(false);
}

void PackwarsViewController::ShowStore() {
    engine::GameObject* opened = nullptr;
    if (UIManager* ui = UIManager::Instance()) opened = ui->CreateSubScreen(STORE_PATH, 0, true);
    // Without a UIManager, or when it opens nothing, the store is opened from this screen's own
    // object instead.
    if (!opened) opened = packwars_places::Open(STORE_PATH, gameObject());
    if (!opened) return;
    store = opened;
    opened->SetAsLastSibling();
    if (auto* view = opened->GetComponent<PackwarStoreView>()) view->SetData(tabViews.empty() ? nullptr : tabViews[0].get());
    if (tabsPanel) tabsPanel->SetActive(false);
    if (!tabViews.empty() && tabViews[0]) tabViews[0]->SetActive(false);
}

void PackwarsViewController::Createuserpanel() {
    // The spinner covers the query only, not the wait before it: the screen stays usable.
    engine::Invoke(*this, "Createuserpanel", 2, [this] {
        Spinner(true);
        // currentTab is read when the delay ends, not when it starts, so a tab chosen during those
        // two seconds is kept.
        SwitchTab(currentTab);
        PackWarsAPI(GameServices::Current().api()).UserBattlesHistory([self = engine::Ref(this)](bool ok, BattleHistory reply) {
            MainThreadQueue::Enqueue([self, ok, reply] {
                // Tested inside the queued task, because the screen may be destroyed while the
                // task waits.
                if (!self) return;
                const MyHistory& battle = reply.data.battle;
                if (self->landing) {
                    // The third value is derived: 10 battles with 6 wins give 4. A failed request
                    // shows zeros in place of old numbers.
                    if (ok) self->landing->SetData(battle.rnk, battle.wins, battle.b_cnt - battle.wins, battle.d_cnt);
                    else self->landing->SetData(0, 0, 0, 0);
                    self->landing->gameObject().SetAsLastSibling();
                }
                // The scene is reported as loaded once, after the first answer, even a failed one,
                // so a network error cannot keep it waiting.
                if (!self->isLoaded) {
                    self->isLoaded = true;
                    if (self->SceneHandler) self->SceneHandler->OnSceneLoaded();
                }
                self->Spinner(false);
            });
        });
    });
}

void PackwarsViewController::QuitAction() {
    // A screen that is no longer the current instance leaves the battle and the session alone.
    if (instance.get() != this) return;
    DisableGameView();
    if (gameController) gameController->ResetData();
    if (tutorial) tutorial->DisableTutorial();
    if (tabsPanel) tabsPanel->SetActive(true);
    if (gameController && gameController->sessionController) gameController->sessionController->Disconnect();
}

void PackwarsViewController::CreateAlertForQuitFromLeft() {
    if (IsTutorialPending()) return;
    const bool inLobby = lobby && lobby->gameObject().activeInHierarchy();
    // The lobby check only picks the wording; YES does the same in both cases. The Ref covers a
    // screen destroyed while the alert is open.
    OpenAlert("WARNING", inLobby ? QUIT_FROM_LOBBY : QUIT_FROM_BATTLE, {"NO", "YES"}, [self = engine::Ref(this)](bool yes) {
        if (!self || !yes) return;
        if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
        self->QuitAction();
        self->LoadLandingView();
        self->Createuserpanel();
    });
}

void PackwarsViewController::OnRemoveLastSubView() {
    if (IsTutorialPending()) return;
    if (tabsPanel) tabsPanel->SetActive(true);
    SwitchTab(0);
    Createuserpanel();
}

void PackwarsViewController::BackToLandingView() {
    // Can come first because its work starts two seconds later, when LoadLandingView below has
    // already set currentTab to 0.
    Createuserpanel();
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
    // A store opened by the fallback in ShowStore did not come from UIManager, so dismissing the
    // subviews is not relied on to remove it.
    if (store) engine::Destroy(store.get());
    if (tabsPanel) tabsPanel->SetActive(true);
    LoadLandingView();
    CheckBackGroundPopUp(false);
    if (gameController && gameController->sessionController) gameController->sessionController->Disconnect();
}

void PackwarsViewController::LoadLandingScreen() {
    if (gameController) gameController->DismissAll();
    Createuserpanel();
    // Brings the data reset, the tab bar and the disconnect with it, so these are not repeated
    // here.
    QuitAction();
    LoadLandingView();
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
    if (store) engine::Destroy(store.get());
}

void PackwarsViewController::StartBattleAgain() {
    if (!tabViews.empty() && tabViews[0]) tabViews[0]->SetActive(false);
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
    CheckBackGroundPopUp(false);
    // Has to follow the dismissal above, since the store is itself opened as a sub-screen and
    // would be dismissed with the others.
    ShowStore();
    if (gameController && gameController->sessionController) gameController->sessionController->Disconnect();
    if (gameController) gameController->battleDivenFrom = "BattleAgain";
    AnalyticsManager::FireAnalyticsEvent("StartPackBattle", {{"Source", "Continue"}});
}

void PackwarsViewController::CheckBackGroundPopUp(bool keep) {
    if (!keep) packwars_alerts::CloseStray();
}

void PackwarsViewController::OpenAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                                       std::function<void(bool)> tapped) {
    AlertModel model;
    model.title = title;
    model.description = text;
    model.buttonTitles = std::move(buttons);
    // Counts the titles already moved into the model, as the parameter is empty by now. NO and YES
    // make a confirmation, a single button an information alert.
    model.alertType = model.buttonTitles.size() > 1 ? AlertType::Confirmation : AlertType::Information;
    model.buttonTapped = std::move(tapped);
    model.path = AlertViewController::ALERT_VIEW_PATH;
    packwars_alerts::Open(std::move(model));
}

void PackwarsViewController::Spinner(bool shown) {
    // Before "::" C++ looks up only types and namespaces, so this names the Spinner class although
    // the method has the same name.
    if (!shown) return Spinner::Current().Stop();
    if (engine::GameObject* canvas = packwars_places::TopCanvas(gameObject())) Spinner::Current().Start(*canvas);
}

void PackwarsViewController::Start() {
    MosvalBase::Start();
    if (gameController) {
        // Both hooks hold a Ref and test it, since the controller may call them after this
        // component is gone.
        gameController->onLandingScreen = [self = engine::Ref(this)] {
            if (self) self->LoadLandingView();
        };
        gameController->onSummary = [self = engine::Ref(this)](const std::string& battleId) {
            if (self && self->landing) self->landing->GetSummary(battleId, true);
        };
    }
    SwitchTab(currentTab);
    if (lobby) lobby->gameObject().SetActive(false);
    engine::Invoke(*this, "ShowIntro", packwars_intro::DELAY_SECONDS, [this] { packwars_intro::ShowIntro(*this); });
    Createuserpanel();
}

// Runs on each change of the game controller and derives the step anew from the match, so no
// position in the walk-through is stored. It stays out until the battle has started and after the
// game is completed.
void PackwarsViewController::FollowBattleTutorial() {
    BattleMatch* match = gameController ? gameController->Match() : nullptr;
    if (!tutorial || !match || (!_walkingBattle && !IsTutorialPending())) return;
    if (!match->IsBattleStarted() || match->IsGameCompleted()) return;
    const auto step = BattleTutorialStep(match->IsMyTurn(), match->IsUserCardConfirmed(), match->CurrentHandState(),
                                         match->PlayerCard() != nullptr, match->Parameters().Count());
    // No step fits this moment. If one was showing, it is hidden and the turn timer runs again;
    // otherwise the timer is left untouched.
    if (!step) {
        if (!_walkingBattle) return;
        _walkingBattle = false;
        tutorial->DisableTutorial();
        match->PauseTurnTimer(false);
        return;
    }
    // Comes before the same-step check, so the pause is applied on every change while a step fits,
    // even when the overlay needs no update.
    match->PauseTurnTimer(true);
    if (_walkingBattle && tutorial->currentstate == *step && tutorial->IsShowingTutorial()) return;
    // Once the confirm step has completed the walk-through, no new step starts.
    if (!_walkingBattle && !IsTutorialPending()) return;
    // Showing CardConfirm ends the pending state, so from then on this flag alone gets later
    // changes past the first guard. Without it the confirm step would never be hidden and the
    // timer would stay paused.
    _walkingBattle = true;
    tutorial->ShowTutorial(*step);
}

void PackwarsViewController::OnEnable() {
    // The block takes a function and not a value, so it can follow the tutorial's state without
    // being registered again.
    _holdsNavigation = BackKey::Block(BackRow::PackwarTutorial, [this] { return IsTutorialPending(); });
    if (gameController) _battleChanged = gameController->changed.Subscribe([this] { FollowBattleTutorial(); });
    FeatureRegistry::Current().Offer<PackwarScreen>(*this, "packwars");
}

void PackwarsViewController::OnDisable() {
    // Undoes OnEnable step by step. The two lambdas there capture a plain this, so they must not
    // stay registered beyond this component's life.
    _holdsNavigation.Release();
    _battleChanged.Release();
    FeatureRegistry::Current().Withdraw<PackwarScreen>(*this);
}

void PackwarsViewController::OnDestroy() {
    if (canQuitTutorial) engine::Preferences::Instance().SetString("PackBattleTutorial", "true");
    // Another screen may have become the instance by now, so only this screen's own entry is
    // cleared.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
