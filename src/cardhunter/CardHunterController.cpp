#include "src/cardhunter/CardHunterController.h"

#include "src/cardhunter/CardHunterAPI.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/registry/FeatureRegistry.h"

#include "engine/device/Permissions.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

void CardHunterController::Awake() {
    MosvalBase::Awake();
    gameObject().SetName("CardHunterView");
    Instance = this;
    FeatureRegistry::Current().Offer<CardHunterTouches>(*this, "cardhunter");
}

void CardHunterController::Start() {
    MosvalBase::Start();
    if (SceneHandler) SceneHandler->OnSceneLoaded();
    engine::Permissions::Instance().Request(CAMERA_PERMISSION, [](engine::PermissionAnswer) {});
    engine::Invoke(*this, "Init", 2.0f, [this] { Init(); });
}

void CardHunterController::OnDestroy() {
    MosvalBase::OnDestroy();
    if (Instance.get() != this) return;
    Instance = nullptr;
    FeatureRegistry::Current().Withdraw<CardHunterTouches>(*this);
}

void CardHunterController::Init() {
    engine::GameObject* manager = gameObject().FindChild("UImanger");
    uimanger = manager ? manager->GetComponent<CardHunterUiManager>() : nullptr;
    if (uimanger) uimanger->Setstate(CardHunterState::Map);
    UpdateCovers();
}

void CardHunterController::UpdateCovers() {
    CardHunterAPI(GameServices::Current().api()).GetCardHunterUserDetails([self = engine::Ref(this)](bool ok, std::optional<Combo> combo) {
        if (!ok || !combo || !self) return;
        self->SetBaseCovers(combo->b_cvrs);
        self->SetInsertCovers(combo->i_cvrs);
    });
}

void CardHunterController::SetBaseCovers(int count) {
    m_basecovers = count;
    if (uimanger) uimanger->ShowCoverCount(CoverType::baseCover, count);
}

void CardHunterController::SetInsertCovers(int count) {
    m_insertCovers = count;
    if (uimanger) uimanger->ShowCoverCount(CoverType::insertCover, count);
}

bool CardHunterController::CheckCameraPermission() const {
    return engine::Permissions::Instance().IsGranted(CAMERA_PERMISSION);
}

bool CardHunterController::CanProcedToAR() const {
    if (!CheckCameraPermission() && uimanger) uimanger->CreateCamerapermissionAlert();
    return CheckCameraPermission();
}

void CardHunterController::CreateTutorialPopUp() {
    canBlockTouches = true;
    const GameManager* hub = GameManager::GetInstance();
    game::SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    engine::GameObject* parent = scene && scene->topCanvas ? scene->topCanvas.get() : &gameObject();
    tutorial = engine::Resources::Instantiate(TUTORIAL_PATH, parent);
}

void CardHunterController::CreateAlert(const std::string& description, std::function<void()> callback) const {
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    if (!alerts) return;
    AlertModel model;
    model.title = "INFORMATION";
    model.description = description;
    model.buttonTitles = {"OK"};
    model.path = AlertViewController::ALERT_VIEW_PATH;
    model.buttonTapped = [callback = std::move(callback)](bool) {
        if (callback) callback();
    };
    alerts->CreateAlert(std::move(model), false);
}

void CardHunterController::LockSelectedPoint() {
    if (!currentSelctedPoint) return;
    venueLoading = true;
    currentSelectedVenueID = currentSelctedPoint->id;
    CardHunterAPI(GameServices::Current().api())
        .LockCard(currentSelectedVenueID, [self = engine::Ref(this)](bool ok, std::optional<LockedCardResponseModel> reply) {
            if (!self) return;
            if (!ok || !reply) {
                self->venueLoading = false;
                return;
            }
            self->coverType = reply->data.card_type == "base" ? CoverType::baseCover : CoverType::insertCover;
            self->currentSelected = std::move(reply);
            self->venueLoading = false;
            if (self->uimanger) self->uimanger->Setstate(CardHunterState::ArView);
        });
}

}  // namespace game
