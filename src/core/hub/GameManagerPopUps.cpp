#include "src/core/hub/GameManager.h"

#include "src/cardhunter/StoreComboScrollView.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/NetworkCheck.h"
#include "src/store/StoreCoinsScrollView.h"
#include "src/store/StorePackScrollView.h"
#include "src/store/VIPManager.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

#include <cctype>

namespace game {

namespace {

void SetSize(const engine::Ref<engine::GameObject>& object, engine::Vector2 size) {
    if (object) object->transform().SetSizeDelta(size);
}

void SetText(engine::GameObject& root, const char* path, const std::string& text) {
    if (engine::GameObject* object = root.FindChild(path))
        if (auto* label = object->GetComponent<engine::Text>()) label->SetText(text);
}

void SetShown(engine::GameObject& root, const char* path, bool shown) {
    if (engine::GameObject* object = root.FindChild(path)) object->SetActive(shown);
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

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
    PackCollectionBody body;
    body.attributes.coll_ids = {collection_id};
    body.attributes.group_id = groupId;
    PlaySound(ESoundEffect::generic_popup);
    engine::GameObject* parent = PopUpParent();
    if (parent) StartLoadingSpinner(*parent);
    if (!apiHandler) return StopLoadingSpinner();
    const engine::Ref<GameManager> self(this);

    if (packType == EPackType::CardHunterPacks) {
        apiHandler->GetStoreForCovers("0", [self, drivenFrom, coverType, callback = std::move(callback)](
                                               bool success, int, int, std::vector<ComboDetail> combos) {
            if (!self) return;
            self->StopLoadingSpinner();
            engine::GameObject* parent = self->PopUpParent();
            if (!success || !parent) return;
            std::erase_if(combos, [coverType](const ComboDetail& offer) {
                if (coverType == CoverType::baseCover) return offer.b_cvrs <= 0;
                if (coverType == CoverType::insertCover) return offer.i_cvrs <= 0;
                return false;
            });
            engine::GameObject* popUp = engine::Resources::Instantiate(StoreComboScrollView::TEMPLATE_PATH, parent);
            if (!popUp) return;
            popUp->SetAsLastSibling();
            self->AdjustSizeOfComboPopup(static_cast<int>(combos.size()), *popUp);
            if (auto* view = popUp->GetComponentInChildren<StoreComboScrollView>(true)) {
                view->SetData(std::move(combos), drivenFrom, callback);
                if (view->titleText) view->titleText->SetText("COVERS");
                view->UpdateGrid();
            }
        });
        return;
    }
    if (packType != EPackType::Regular && packType != EPackType::ContestPacks && packType != EPackType::Dynamic) {
        return StopLoadingSpinner();  // nothing to list
    }
    const bool isVIP = vipManager && vipManager->isUserVIPEnabled;
    apiHandler->GetChaseCardPacks(
        true, body, "0", collection_id, "100", isVIP, isChaseCard, packType == EPackType::Dynamic, isGuestPack,
        [self, drivenFrom, callback = std::move(callback)](bool success, std::vector<PackDetail> packs) {
            if (!self) return;
            self->StopLoadingSpinner();
            engine::GameObject* parent = self->PopUpParent();
            if (!success || !parent) return;
            SceneHandler* scene = self->GetSceneHandler();
            if (scene && scene->topCanvas) self->StartLoadingSpinner(*scene->topCanvas);
            engine::GameObject* popUp = engine::Resources::Instantiate("Prefabs/Views/StorePopUPPanel", parent);
            if (popUp) {
                popUp->SetAsLastSibling();
                self->AdjustSizeOfPopup(static_cast<int>(packs.size()), *popUp);
                if (auto* view = popUp->GetComponentInChildren<StorePackScrollView>(true)) {
                    view->SetData(std::move(packs), drivenFrom, scene);
                    view->UpdateGrid();
                }
            }
            if (callback) callback();
            // The spinner covers the pop-up while its pictures arrive.
            engine::Invoke(*self, "RemoveLoader", 2, [hub = self] {
                if (hub) hub->RemoveLoader();
            });
        });
}

void GameManager::AdjustSizeOfPopup(int count, engine::GameObject& popUp) const {
    auto* view = popUp.GetComponentInChildren<StorePackScrollView>(true);
    if (!view) return;
    const engine::Vector2 frame = count == 1 ? ForCellOne : forMoreCell;
    SetSize(view->m_Frame, frame);
    SetSize(view->m_FrameBG, frame);
    SetSize(view->m_FramePattern, frame);
    SetSize(view->m_Scroll, count == 1 ? forScrollOneCell : forScrollMoreCell);
}

void GameManager::AdjustSizeOfComboPopup(int count, engine::GameObject& popUp) const {
    auto* view = popUp.GetComponentInChildren<StoreComboScrollView>(true);
    if (!view) return;
    const engine::Vector2 frame = count == 1 ? ForCellOne : forMoreCell;
    SetSize(view->m_Frame, frame);
    SetSize(view->m_FrameBG, frame);
    SetSize(view->m_FramePattern, frame);
    SetSize(view->m_Scroll, count == 1 ? forScrollOneCell : forScrollMoreCell);
}

void GameManager::ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section,
                                 std::function<void()> callback) {
    engine::GameObject* parent = PopUpParent();
    if (!parent) return;
    engine::GameObject* popUp = engine::Resources::Instantiate("Prefabs/Store/CoinsPopUpPanel", parent);
    if (!popUp) return;
    popUp->SetAsLastSibling();
    engine::GameObject* list = popUp->FindChild("CoinsScrollPanel");
    if (section == "VIP") {
        SetText(*popUp, "Panel/TitleText", "VIP ACCESS RESTRICTED");
        SetShown(*popUp, "Text", false);
        SetShown(*popUp, "VipText", true);
        if (list) {
            list->transform().SetAnchoredPosition(_coinsBunddleNewTransform);
            list->transform().SetSizeDelta(_viewPortSize_Vip);
        }
    } else if (section == "HeaderCoins") {
        SetText(*popUp, "Panel/TitleText", "BUY COINS");
        SetText(*popUp, "Text", " ");
        if (list) {
            list->transform().SetAnchoredPosition({0, 0});
            list->transform().SetSizeDelta({940, 1380});
        }
    } else if (section == "Tournament") {
        SetText(*popUp, "Panel/TitleText", "LOW COIN BALANCE");
        SetText(*popUp, "Text", "BUY MORE COINS TO JOIN YOUR FAVORITE TOURNAMENT !");
    } else if (section == "SpinWheelVIP") {
        SetText(*popUp, "Panel/TitleText", "VIP ACCESS RESTRICTED");
        SetText(*popUp, "Text", "MAKE A COIN PURCHASE TO GET VIP STATUS !");
    } else {
        SetText(*popUp, "Panel/TitleText", "LOW COIN BALANCE");
        SetText(*popUp, "Text", "BUY MORE COINS TO GET YOUR FAVORITE " + Upper(section) + " !");
    }
    if (!NetworkCheck::DeviceReachability().IsReachable()) {
        SetShown(*popUp, "NetworkText", true);
        return;
    }
    StartLoadingSpinner(*parent);
    GetStoreCoinsList(*popUp, drivenFrom, std::move(callback));
}

void GameManager::GetStoreCoinsList(engine::GameObject& popUp, const std::string& drivenFrom,
                                    std::function<void()> callback) {
    if (!apiHandler) return StopLoadingSpinner();
    apiHandler->GetStoreCoinsList([self = engine::Ref(this), popUp = engine::Ref(&popUp), drivenFrom,
                                   callback = std::move(callback)](bool success, int, std::vector<CoinsBundle> bundles) {
        if (self) self->StopLoadingSpinner();
        MainThreadQueue::Enqueue([self, popUp, drivenFrom, callback, success, bundles = std::move(bundles)]() mutable {
            if (!self || !success || !popUp) return;
            engine::GameObject* list = popUp->FindChild("CoinsScrollPanel");
            auto* view = list ? list->GetComponent<StoreCoinsScrollView>() : nullptr;
            if (!view) return;
            view->SetData(std::move(bundles), drivenFrom, self->GetSceneHandler(), callback);
            list->SetActive(true);
        });
    });
}

}  // namespace game
