/*
 * Runs the hub's spinner and passes pop-up requests on to whatever offers are registered, so the
 * hub needs no pop-up class of its own. ShowPopUp raises the spinner first and then looks for an
 * offer; when it finds none it takes the spinner down again, and after a hand-over it leaves the
 * spinner running. AdjustPopUpFrame sizes the pack pop-up by its cell count.
 */
#include "src/core/hub/GameManager.h"

#include "src/core/registry/FeatureRegistry.h"
#include "src/core/seams/PopUpOffers.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"

namespace game {

void GameManager::StartLoadingSpinner(engine::GameObject& parent) { loadingSpinner.Start(LoadingBarTemplate, parent); }

void GameManager::StopLoadingSpinner() { loadingSpinner.Stop(); }

bool GameManager::IsLoaderIsRunning() const { return loadingSpinner.IsRunning(); }

// The navigation's alert canvas wins, then the scene's top canvas. The result is null when neither
// exists, so callers must check it.
engine::GameObject* GameManager::PopUpParent() const {
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    if (navigation && navigation->alertCanvasTrans) return navigation->alertCanvasTrans.get();
    SceneHandler* scene = GetSceneHandler();
    return scene && scene->topCanvas ? scene->topCanvas.get() : nullptr;
}

void GameManager::ShowPopUp(const std::string& drivenFrom, const std::string& collection_id, bool isChaseCard,
                            EPackType packType, std::function<void()> callback, CoverType coverType,
                            const std::string& groupId, bool isGuestPack) {
    PlaySound(ESoundEffect::generic_popup);
    if (engine::GameObject* parent = PopUpParent()) StartLoadingSpinner(*parent);
    // The callback is moved into the request here, so code below must use request.callback and not
    // the parameter.
    PackPopUpRequest request{drivenFrom, collection_id, isChaseCard, packType, std::move(callback),
                             coverType,  groupId,       isGuestPack};
    if (packType == EPackType::CardHunterPacks) {
        CoversPopUpOffer* covers = Offered<CoversPopUpOffer>();
        // The spinner is already up at this point, so leaving without stopping it would keep it on
        // screen with no pop-up to follow. The callback is dropped without being run.
        if (!covers) return StopLoadingSpinner();
        return covers->ShowCoversPopUp(std::move(request));
    }
    StorePopUpOffers* store = Offered<StorePopUpOffers>();
    const bool listsPacks =
        packType == EPackType::Regular || packType == EPackType::ContestPacks || packType == EPackType::Dynamic;
    if (!listsPacks || !store) return StopLoadingSpinner();  // nothing to list
    store->ShowPackPopUp(std::move(request));
}

namespace {
// The pack pop-up's frame and scroll sizes, for one cell and for more.
constexpr engine::Vector2 ONE_CELL_FRAME{940, 700};
constexpr engine::Vector2 MORE_CELLS_FRAME{940, 1342};
constexpr engine::Vector2 ONE_CELL_SCROLL{940, 565};
constexpr engine::Vector2 MORE_CELLS_SCROLL{940, 1290};
}  // namespace

void GameManager::AdjustPopUpFrame(int count, const PopUpFrame& frame) const {
    // Empty references are skipped, so a frame may leave out some of its parts.
    auto setSize = [](const engine::Ref<engine::GameObject>& object, engine::Vector2 size) {
        if (object) object->transform().SetSizeDelta(size);
    };
    // Only a count of exactly 1 gets the small frame: 1 gives 940 by 700, while 2 and also 0 give
    // 940 by 1342.
    const engine::Vector2 size = count == 1 ? ONE_CELL_FRAME : MORE_CELLS_FRAME;
    setSize(frame.frame, size);
    setSize(frame.background, size);
    setSize(frame.pattern, size);
    setSize(frame.scroll, count == 1 ? ONE_CELL_SCROLL : MORE_CELLS_SCROLL);
}

void GameManager::ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section,
                                 std::function<void()> callback) {
    if (StorePopUpOffers* store = Offered<StorePopUpOffers>()) store->ShowCoinsPopUp(drivenFrom, section, std::move(callback));
}

}  // namespace game
