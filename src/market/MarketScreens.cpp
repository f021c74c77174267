#include "src/market/MarketScreens.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/AlertModel.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/navigation/UIManager.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/net/NetServices.h"

#include <any>
#include <utility>

namespace game::market {

engine::GameObject* TopCanvas() {
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    return navigation ? navigation->topCanvasTrans.get() : nullptr;
}

void StartSpinner() {
    engine::GameObject* canvas = TopCanvas();
    if (canvas && NetServices::StartLoadingSpinner) NetServices::StartLoadingSpinner(*canvas);
}

void StopSpinner() {
    if (NetServices::StopLoadingSpinner) NetServices::StopLoadingSpinner();
}

void Play(ESoundEffect effect) { GameServices::Current().PlaySound(effect); }

const UserDetailsResponseModel* Viewer() { return GameServices::Current().user(); }

std::string ViewerId() {
    const UserDetailsResponseModel* user = Viewer();
    return user ? user->user_id : std::string();
}

std::int64_t ServerNow() {
    APIHandler* api = GameServices::Current().api();
    return api ? api->GetCurrentTimeStamp() : 0;
}

void ConfirmTrade(const std::string& text, std::function<void()> onYes) {
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    if (!alerts) return;
    AlertModel model;
    model.title = "TRADE";
    model.description = text;
    model.buttonTitles = {"NO", "YES"};
    model.alertType = AlertType::Confirmation;
    model.buttonTapped = [onYes = std::move(onYes)](bool yes) {
        if (yes && onYes) onYes();
    };
    alerts->CreateAlert(std::move(model), false);
}

void TimedOut(std::function<void()> reload) { ShowTimeoutAlert(std::move(reload)); }

engine::GameObject* PushSubScreen(const std::string& path) {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CreateSubScreen(path, 0, true) : nullptr;
}

void DismissAllSubviews() {
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
}

bool IsRegisteredUser() {
    GameManager* hub = GameManager::GetInstance();
    return hub && hub->IsRegisteredUser();
}

void AskToRegister() {
    if (GameManager* hub = GameManager::GetInstance()) hub->CreateOnboardingAlert();
}

}  // namespace game::market
