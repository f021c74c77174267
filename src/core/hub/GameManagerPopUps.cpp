#include "src/core/hub/GameManager.h"

#include "src/core/hub/HubFeatures.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"

namespace game {

void GameManager::StartLoadingSpinner(engine::GameObject& parent) {
    if (loader) return;  // one spinner app-wide; it stays where it is
    engine::GameObject* spinner = engine::Resources::Instantiate(apiLoadingBar, &parent);
    if (!spinner) return;
    spinner->SetAsLastSibling();
    loader = spinner;
}

void GameManager::StopLoadingSpinner() {
    if (loader) engine::Destroy(loader.get());
    loader = nullptr;
}

bool GameManager::IsLoaderIsRunning() const { return static_cast<bool>(loader); }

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
    PackPopUpRequest request{drivenFrom, collection_id, isChaseCard, packType, std::move(callback),
                             coverType,  groupId,       isGuestPack};
    const HubFeatures& features = HubFeatures::Instance();
    if (packType == EPackType::CardHunterPacks) {
        if (!features.ShowCoversPopUp) return StopLoadingSpinner();
        return features.ShowCoversPopUp(std::move(request));
    }
    const bool listsPacks =
        packType == EPackType::Regular || packType == EPackType::ContestPacks || packType == EPackType::Dynamic;
    if (!listsPacks || !features.ShowPackPopUp) return StopLoadingSpinner();  // nothing to list
    features.ShowPackPopUp(std::move(request));
}

void GameManager::AdjustPopUpFrame(int count, const PopUpFrame& frame) const {
    auto setSize = [](const engine::Ref<engine::GameObject>& object, engine::Vector2 size) {
        if (object) object->transform().SetSizeDelta(size);
    };
    const engine::Vector2 size = count == 1 ? ForCellOne : forMoreCell;
    setSize(frame.frame, size);
    setSize(frame.background, size);
    setSize(frame.pattern, size);
    setSize(frame.scroll, count == 1 ? forScrollOneCell : forScrollMoreCell);
}

void GameManager::ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section,
                                 std::function<void()> callback) {
    if (const auto& show = HubFeatures::Instance().ShowCoinsPopUp) show(drivenFrom, section, std::move(callback));
}

}  // namespace game
