/*
 * Decides where pop-ups go and who shows them. Parent and TopCanvas look for a canvas in the
 * navigation first and in the current scene second, while Confirm queues its question with the
 * navigation's alerts. Pack, covers and coins pop-ups are built by whichever feature offers them,
 * looked up at each call, so a missing feature means no pop-up. The attached hub is needed only
 * for loading templates on a later frame.
 */
#include "src/core/services/PopUps.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/seams/PopUpOffers.h"
#include "src/core/services/Spinner.h"

#include "engine/resources/Resources.h"
#include "engine/ui/PerWorld.h"

namespace game {

namespace {

// The pack pop-up's frame and scroll sizes, for one cell and for more.
constexpr engine::Vector2 ONE_CELL_FRAME{940, 700};
// Used for any count other than 1. The frame is 642 units taller than for one cell, while the
// width stays 940.
constexpr engine::Vector2 MORE_CELLS_FRAME{940, 1342};
constexpr engine::Vector2 ONE_CELL_SCROLL{940, 565};
constexpr engine::Vector2 MORE_CELLS_SCROLL{940, 1290};
}  // namespace

PopUps::PopUps(engine::World&) {}

PopUps& PopUps::Current() { return engine::detail::CurrentOf<PopUps>(); }

// Each step may be missing early in a run, so each pointer is tested before the next is read. The
// result is null when neither canvas exists.
engine::GameObject* PopUps::Parent() const {
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    if (navigation && navigation->alertCanvasTrans) return navigation->alertCanvasTrans.get();
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene && scene->topCanvas ? scene->topCanvas.get() : nullptr;
}

// Same search as Parent, but through topCanvasTrans, so the two can return different objects while
// the navigation exists.
engine::GameObject* PopUps::TopCanvas() const {
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    if (navigation && navigation->topCanvasTrans) return navigation->topCanvasTrans.get();
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene ? scene->topCanvas.get() : nullptr;
}

AlertViewController* PopUps::Alerts() const {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->alertViewController() : nullptr;
}

void PopUps::Confirm(const std::string& title, const std::string& text, std::string left, std::string right,
                     std::function<void()> onRight, std::function<void()> onLeft) const {
    AlertViewController* alerts = Alerts();
    // Without an alert queue the question is dropped and neither onLeft nor onRight runs.
    if (!alerts) return;
    alerts->CreateAlert(title, text, AlertType::Confirmation, {std::move(left), std::move(right)},
                        [onRight = std::move(onRight), onLeft = std::move(onLeft)](bool isRight) {
                            // The alert gives one bool, true for the right button, so at most one
                            // of the two callbacks runs per answer. Either may be empty.
                            if (isRight && onRight) onRight();
                            if (!isRight && onLeft) onLeft();
                        });
}

void PopUps::ShowPopUp(const std::string& drivenFrom, const std::string& collection_id, bool isChaseCard,
                       EPackType packType, std::function<void()> callback, CoverType coverType,
                       const std::string& groupId, bool isGuestPack) {
    GameServices::Current().PlaySound(ESoundEffect::generic_popup);
    Spinner& spinner = Spinner::Current();
    // Started before the offers are looked up, so each path that shows nothing must stop it again.
    // Once a request is handed to an offer, it is left running here.
    spinner.StartOnPopUps();
    PackPopUpRequest request{drivenFrom, collection_id, isChaseCard, packType, std::move(callback),
                             coverType,  groupId,       isGuestPack};
    if (packType == EPackType::CardHunterPacks) {
        CoversPopUpOffer* covers = Offered<CoversPopUpOffer>();
        // Stops the spinner and drops the request, so the caller's callback is not run.
        if (!covers) return spinner.Stop();
        return covers->ShowCoversPopUp(std::move(request));
    }
    StorePopUpOffers* store = Offered<StorePopUpOffers>();
    const bool listsPacks =
        packType == EPackType::Regular || packType == EPackType::ContestPacks || packType == EPackType::Dynamic;
    // For example, Dynamic with a store goes on to ShowPackPopUp, while Dynamic without one, or a
    // value outside the enum, ends here.
    if (!listsPacks || !store) return spinner.Stop();  // nothing to list
    store->ShowPackPopUp(std::move(request));
}

void PopUps::ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section, std::function<void()> callback) {
    if (StorePopUpOffers* store = Offered<StorePopUpOffers>()) store->ShowCoinsPopUp(drivenFrom, section, std::move(callback));
}

void PopUps::LoadTemplateAsync(const std::string& path, std::function<void(const engine::Template*)> callback) {
    if (_hub) return _hub->LoadTemplateAsync(path, std::move(callback));
    // Without a hub the template is loaded and delivered before this method returns. With an empty
    // callback the load is skipped too.
    if (callback) callback(engine::Resources::Load(path));
}

void PopUps::Attach(GameManager& hub) { _hub = &hub; }

void PopUps::Detach() { _hub = nullptr; }

// With count 1 the frame, background and pattern become 940 by 700 and the scroll 940 by 565; with
// count 3 they become 940 by 1342 and 940 by 1290. A count of 0 also takes the larger sizes. Parts
// that are not set are skipped.
void PopUps::AdjustPopUpFrame(int count, const PopUpFrame& frame) {
    auto setSize = [](const engine::Ref<engine::GameObject>& object, engine::Vector2 size) {
        if (object) object->transform().SetSizeDelta(size);
    };
    const engine::Vector2 size = count == 1 ? ONE_CELL_FRAME : MORE_CELLS_FRAME;
    setSize(frame.frame, size);
    setSize(frame.background, size);
    setSize(frame.pattern, size);
    setSize(frame.scroll, count == 1 ? ONE_CELL_SCROLL : MORE_CELLS_SCROLL);
}

}  // namespace game
