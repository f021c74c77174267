/*
 * Gives the market screens short calls into the app's navigation, pop-ups, user data and sounds.
 * The functions keep no state of their own: they look up the current service on each call and,
 * where a lookup can give null, fall back to null, zero, an empty text or doing nothing. Confirm,
 * ConfirmTrade and Inform all end in Alert, while RefreshUser is the one that writes, replacing
 * the shared user record.
 */
#include "src/market/MarketScreens.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/model/Registration.h"
#include "src/core/navigation/AlertModel.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/device/AppLifecycle.h"
#include "engine/resources/Resources.h"

#include <any>
#include <utility>
#include <vector>

namespace game::market {

// Walks from the UI manager through its navigation controller to the canvas; a missing link gives
// null, so callers have to test the result.
engine::GameObject* TopCanvas() {
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    return navigation ? navigation->topCanvasTrans.get() : nullptr;
}

void StartSpinner() {
    engine::GameObject* canvas = TopCanvas();
    if (canvas) Spinner::Current().Start(*canvas);
}

void StopSpinner() {
    // Needs no canvas, so the spinner can be stopped even after the screen it started on has
    // changed.
    Spinner::Current().Stop();
}

void Play(ESoundEffect effect) { GameServices::Current().PlaySound(effect); }

const UserDetailsResponseModel* Viewer() { return GameServices::Current().user(); }

std::string ViewerId() {
    const UserDetailsResponseModel* user = Viewer();
    return user ? user->user_id : std::string();
}

int ViewerLevel() {
    const UserDetailsResponseModel* user = Viewer();
    return user ? user->score.level : 0;
}

namespace {

// Common end of the confirmations and notices. Without an alert controller nothing opens and
// tapped never runs, so a caller must not count on an answer.
void Alert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
           std::function<void(bool)> tapped) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = title;
    model.description = text;
    // The button count picks the type: "NO" and "YES" make a Confirmation, a lone "OK" an
    // Information.
    model.alertType = buttons.size() > 1 ? AlertType::Confirmation : AlertType::Information;
    model.buttonTitles = std::move(buttons);
    model.buttonTapped = std::move(tapped);
    model.path = AlertViewController::ALERT_VIEW_PATH;
    alerts->CreateAlert(std::move(model), false);
}

}  // namespace

void Confirm(const std::string& title, const std::string& text, const std::string& left, const std::string& right,
             std::function<void()> onRight, std::function<void()> onLeft) {
    // The flag is true for the right button. Either callback may be empty, and that button then
    // has no further effect.
    Alert(title, text, {left, right}, [onRight = std::move(onRight), onLeft = std::move(onLeft)](bool isRight) {
        if (isRight && onRight) onRight();
        if (!isRight && onLeft) onLeft();
    });
}

void ConfirmTrade(const std::string& text, std::function<void()> onYes) { Confirm("TRADE", text, "NO", "YES", std::move(onYes)); }

void Inform(const std::string& title, const std::string& text, std::function<void()> onOk) {
    // With a single button the flag tells nothing, so it is ignored.
    Alert(title, text, {"OK"}, [onOk = std::move(onOk)](bool) {
        if (onOk) onOk();
    });
}

// Calls done with null when there is no data handler or no record arrived, so a caller waiting on
// it can still finish.
void RefreshUser(std::function<void(const UserDetailsResponseModel*)> done) {
    DataHandler* data = GameServices::Current().data();
    if (!data) return done(nullptr);
    data->GetUpdatedUserDetails(true, [done = std::move(done)](std::optional<UserDetailsResponseModel> user) {
        // The handler is looked up again because the reply comes later, when the one that sent the
        // request may be gone.
        DataHandler* held = GameServices::Current().data();
        if (!user || !held) return done(nullptr);
        // Stored before the top bar and done are served, so code that done calls already reads the
        // new record through Viewer.
        held->userDataModel = user;
        if (NavigationServices::Current().GetSceneHandler()) {
            if (TopPanel* top = NavigationServices::Current().GetSceneHandler()->topPanel.get()) top->UpdateCoinsDisplay(user->score.coins);
        }
        // Points into the stored record, not into this callback's own copy, which ends with the
        // call. A later refresh overwrites it, so done should not keep the pointer for long.
        done(&*held->userDataModel);
    });
}

void ShowCoinsPopUp() {
    PopUps::Current().ShowCoinsPopUp("Auction", "HeaderCoins", nullptr);
}

// The caller has to keep the returned handle, as dropping it ends the calls.
engine::Subscription OnResume(std::function<void()> resumed) {
    return engine::AppLifecycle::Instance().onPause.Subscribe([resumed = std::move(resumed)](bool paused) {
        // The event reports both directions; false means the app has returned.
        if (!paused) resumed();
    });
}

void TimedOut(std::function<void()> reload) { ShowTimeoutAlert(std::move(reload)); }

engine::GameObject* PushSubScreen(const std::string& path) {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CreateSubScreen(path, 0, true) : nullptr;
}

engine::GameObject* OpenOnTopCanvas(const std::string& path) {
    engine::GameObject* canvas = TopCanvas();
    engine::GameObject* popup = canvas ? engine::Resources::Instantiate(path, canvas) : nullptr;
    // The last sibling draws over the canvas's other children.
    if (popup) popup->SetAsLastSibling();
    return popup;
}

void DismissAllSubviews(const std::any& data) {
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(data);
}

bool IsRegisteredUser() {
    const UserDetailsResponseModel* user = Viewer();
    // No signed-in user counts as not registered.
    return user && IsRegistered(*user);
}

void AskToRegister() {
    Session::Current().CreateOnboardingAlert();
}

}  // namespace game::market
