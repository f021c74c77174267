#include "src/cardhunter/CoversPopUp.h"

#include "src/cardhunter/ComboDetail.h"
#include "src/cardhunter/StoreComboScrollView.h"
#include "src/core/hub/GameManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/net/APIHandler.h"
#include "src/cardhunter/CardHunterAPI.h"

#include "engine/ui/Text.h"

namespace game {

void OfferCardHunter(FeatureRegistry& registry) {
    static CoversPopUp covers;
    registry.Offer<CoversPopUpOffer>(covers, "cardhunter");
}

void RegisterCardHunterHubTemplates() { RegisterStoreComboTemplate(); }

void CoversPopUp::Show(PackPopUpRequest request) {
    GameManager* hub = GameManager::GetInstance();
    if (!hub) return;
    if (!hub->GetAPIHandler()) return hub->StopLoadingSpinner();
    CardHunterAPI(hub->GetAPIHandler()).GetStoreForCovers(
        "0", [self = engine::Ref(hub), drivenFrom = request.drivenFrom, coverType = request.coverType,
              callback = std::move(request.callback)](bool success, int, int, std::vector<ComboDetail> combos) {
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
            AdjustSizeOfComboPopup(static_cast<int>(combos.size()), *popUp);
            if (auto* view = popUp->GetComponentInChildren<StoreComboScrollView>(true)) {
                view->SetData(std::move(combos), drivenFrom, callback);
                if (view->titleText) view->titleText->SetText("COVERS");
                view->UpdateGrid();
            }
        });
}

void CoversPopUp::AdjustSizeOfComboPopup(int count, engine::GameObject& popUp) {
    const GameManager* hub = GameManager::GetInstance();
    auto* view = popUp.GetComponentInChildren<StoreComboScrollView>(true);
    if (hub && view) hub->AdjustPopUpFrame(count, {view->m_Frame, view->m_FrameBG, view->m_FramePattern, view->m_Scroll});
}

}  // namespace game
