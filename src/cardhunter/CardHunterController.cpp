/*
 * Holds the state that the map and the capture view share, and takes a chosen venue to the capture
 * view. LockSelectedPoint locks currentSelctedPoint on the server, then Locked checks the user's
 * covers, fetches the card's picture and switches the UI manager's state. venueLoading marks that
 * run as busy, and each way out has to clear it, here or in the UI manager. Server replies hold
 * the screen through engine::Ref and test it first, since the screen may be gone when they arrive.
 */
#include "src/cardhunter/CardHunterController.h"

#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterPictures.h"
#include "src/cardhunter/CardHunterSpinner.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/routing/BackKey.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/services/PopUps.h"

#include "engine/device/Permissions.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

TopBarLeft CardHunterController::LeftButtonAnswer(int) {
    // A back step that was taken leaves the bar nothing to do; only when there was none does the
    // button mean settings.
    return BackKey::Act(BackRow::CardHunter) ? TopBarLeft::Nothing() : TopBarLeft::Settings();
}

void CardHunterController::Awake() {
    MosvalBase::Awake();
    gameObject().SetName("CardHunterView");
    Instance = this;
    FeatureRegistry::Current().Offer<ScreenTouches>(*this, "cardhunter");
}

void CardHunterController::Start() {
    MosvalBase::Start();
    if (SceneHandler) SceneHandler->OnSceneLoaded();
    engine::Permissions::Instance().Request(CAMERA_PERMISSION, [](engine::PermissionAnswer) {});
    // Init is what looks up uimanger, so cover counts set before it runs are stored but may have
    // no counter to show them yet; its own UpdateCovers fetches them again.
    engine::Invoke(*this, "Init", 2.0f, [this] { Init(); });
}

void CardHunterController::OnDestroy() {
    MosvalBase::OnDestroy();
    // Another instance may have put itself in Instance during its Awake; this one must then not
    // clear that entry.
    if (Instance.get() != this) return;
    Instance = nullptr;
    FeatureRegistry::Current().Withdraw<ScreenTouches>(*this);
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
    game::SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    engine::GameObject* parent = scene && scene->topCanvas ? scene->topCanvas.get() : &gameObject();
    tutorial = engine::Resources::Instantiate(TUTORIAL_PATH, parent);
    // Touches stay held only if the panel was really created; a failed load must not leave the map
    // blocked with nothing to dismiss.
    canBlockTouches = tutorial != nullptr;
}

void CardHunterController::CreateAlert(const std::string& description, std::function<void()> callback) const {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "INFORMATION";
    model.description = description;
    model.buttonTitles = {"OK"};
    model.path = AlertViewController::ALERT_VIEW_PATH;
    // OK is the only button, so the answer carries no choice and is ignored.
    model.buttonTapped = [callback = std::move(callback)](bool) {
        if (callback) callback();
    };
    alerts->CreateAlert(std::move(model), false);
}

void CardHunterController::LockSelectedPoint() {
    if (!currentSelctedPoint || currentSelctedPoint->id.empty()) return;
    venueLoading = true;
    // Copied because the selection can change before the reply; the reply is then stored under the
    // venue that was actually locked.
    const std::string id = currentSelctedPoint->id;
    StartCardHunterSpinner();
    CardHunterAPI(GameServices::Current().api())
        .LockCard(id, [self = engine::Ref(this), id](bool ok, std::optional<LockedCardResponseModel> reply) {
            // The spinner is stopped before self is tested, so it goes away even if the screen was
            // destroyed during the request.
            StopCardHunterSpinner();
            if (!self) return;
            if (!ok || !reply) {
                if (self->currentSelctedPoint && self->currentSelctedPoint->obj)
                    self->currentSelctedPoint->obj->SetActive(false);
                self->venueLoading = false;
                return;
            }
            self->Locked(id, std::move(*reply));
        });
}

void CardHunterController::Locked(const std::string& id, LockedCardResponseModel reply) {
    // Copied before reply is moved into currentSelected, since the checks below still need it.
    const std::string type = reply.data.card_type;
    currentSelected = std::move(reply);
    currentSelectedVenueID = id;
    // Any type but "base" is treated as an insert card, yet only "special" is checked for a hard
    // cover. With no covers at all, "base" and "special" stop at the alert and another type goes
    // on to the picture.
    coverType = type == "base" ? CoverType::baseCover : CoverType::insertCover;
    const bool noSleeve = type == "base" && m_basecovers <= 0;
    const bool noHardCover = type == "special" && m_insertCovers <= 0;
    if (noSleeve || noHardCover) {
        if (uimanger) uimanger->CreateCoversPopupalert(noSleeve ? CoverType::baseCover : CoverType::insertCover);
        // venueLoading is left set here: the alert's CANCEL clears it, and BUY NOW leads to the
        // store, whose closing clears it.
        return;
    }
    StartCardHunterSpinner();
    DownloadCardHunterPicture(currentSelected->data.image_url,
                              [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> picture) {
                                  StopCardHunterSpinner();
                                  if (!self) return;
                                  self->venueLoading = false;
                                  // Without a picture the state does not change; venueLoading is
                                  // already cleared, so a venue can be chosen again.
                                  if (!picture) return;
                                  self->currentselectedCard = std::move(picture);
                                  if (self->uimanger) self->uimanger->Setstate(CardHunterState::ArView);
                              });
}

void CardHunterController::ReduceCover(CoverType type) const {
    // The local counts are not lowered here; they change through SetBaseCovers and
    // SetInsertCovers, for example when UpdateCovers gets its reply.
    CardHunterAPI(GameServices::Current().api())
        .ReduceCoversToUser(true, static_cast<int>(type), [](bool, std::optional<PackResponse>) {});
}

}  // namespace game
