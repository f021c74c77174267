#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/VenueMarker.h"

#include "src/base/Utils.h"
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterSpinner.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/device/LocationService.h"
#include "engine/tasks/TaskScheduler.h"

#include <any>

namespace game {

void Maps::Start() {
    engine::LocationService::Instance().Start(1.0f, 0.1f);
    StartLoad();
}

void Maps::OnDestroy() {
    engine::LocationService::Instance().Stop();
    ClearVenues();
}

void Maps::StartLoad() {
    maploaded = false;
    engine::StartCoroutine(*this, LoadMap());
}

engine::Task Maps::LoadMap() {
    maploaded = false;
    auto& location = engine::LocationService::Instance();
    int waits = MAX_LOCATION_WAITS;
    while (waits > 0 && location.CheckStatus() == engine::LocationStatus::Initializing) {
        co_await engine::Seconds{1};
        --waits;
    }
    if (waits == 0 || location.status() == engine::LocationStatus::Failed) {
        ShowLocationAlert();
        co_return;
    }
    const engine::LocationData fix = location.lastData();
    lat = static_cast<float>(fix.latitude);
    lng = static_cast<float>(fix.longitude);
    currentlat = lat;
    currentlan = lng;
    if (auto* controller = CardHunterController::Instance.get()) controller->map = this;
    CardHunterAPI(GameServices::Current().api())
        .GetFeaturePoints({lat, lng}, [self = engine::Ref(this)](bool ok, bool, std::optional<std::vector<CardHunterPoints>> venues) {
            if (self) self->OnVenues(ok, std::move(venues));
        });
}

void Maps::ShowLocationAlert() const {
    if (GameManager* hub = GameManager::GetInstance()) hub->StopLoadingSpinner();
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    if (!alerts) return;
    AlertModel model;
    model.title = "PERMISSION REQUIRED";
    model.description = "Please enable location sharing under settings";
    model.buttonTitles = {"OK"};
    model.path = "Prefabs/Alerts/StoreAlertView";
    model.buttonTapped = [](bool) {
        if (UIManager* manager = UIManager::Instance()) manager->DismissAllSubviews(std::any());
        if (SceneController* scenes = NavigationServices::Current().sceneController())
            scenes->SwitchScene(SceneType::HomeScene);
    };
    alerts->CreateAlert(std::move(model), false);
}

void Maps::OnVenues(bool ok, std::optional<std::vector<CardHunterPoints>> venues) {
    if (ok) {
        std::vector<CardHunterPoints> list = venues ? std::move(*venues) : std::vector<CardHunterPoints>{};
        const bool empty = list.empty();
        PlaceVenues(std::move(list));
        if (empty)
            engine::Invoke(*this, "EmptyVenues", 15.0f, [] {
                auto* controller = CardHunterController::Instance.get();
                if (controller && controller->uimanger && controller->uimanger->currentstate == CardHunterState::Map)
                    controller->uimanger->ShowToastMessage("Explore your location for cards around you", "", "");
            });
    }
    maploaded = true;
    if (GameManager* hub = GameManager::GetInstance()) hub->StopLoadingSpinner();
}

void Maps::Update() {
    if (!maploaded) return;
    const engine::LocationData fix = engine::LocationService::Instance().lastData();
    currentlat = static_cast<float>(fix.latitude);
    currentlan = static_cast<float>(fix.longitude);
    if (auto* controller = CardHunterController::Instance.get(); controller && controller->uimanger) {
        controller->uimanger->currentlat = currentlat;
        controller->uimanger->currentlan = currentlan;
    }
    for (auto& [target, venue] : currentpoints) {
        const auto where = venue.geometry.location();
        if (!where || !venue.obj) continue;
        const float metres = Utils::getDistanceFromLatLonInMetres(currentlat, currentlan, where->first, where->second);
        if (auto* marker = venue.obj->GetComponent<VenueMarker>()) marker->SetNear(IsNear(metres, venue.radius));
    }
    if (Utils::getDistanceFromLatLonInKm(lat, lng, currentlat, currentlan) > 1.0f) StartLoad();
}

void Maps::LockCard(const std::string& id) {
    auto* controller = CardHunterController::Instance.get();
    if (id.empty() || !controller) return;
    if (!controller->currentSelctedPoint || controller->currentSelctedPoint->id != id) {
        for (const auto& [target, venue] : currentpoints)
            if (venue.id == id) controller->currentSelctedPoint = venue;
    }
    controller->LockSelectedPoint();
}

}  // namespace game
