/*
 * Fetches the covers offers, keeps those that hold the requested kind and shows them in a pop-up
 * made from the StoreComboScrollView template. That template must be registered before the first
 * Show. The spinner is stopped here on each path, whether or not a pop-up opens.
 */
#include "src/cardhunter/CoversPopUp.h"

#include "src/cardhunter/records/CoversStoreData.h"
#include "src/cardhunter/StoreComboScrollView.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/GameServices.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/cardhunter/CardHunterAPI.h"

#include "engine/ui/Text.h"

namespace game {

void OfferCardHunter(FeatureRegistry& registry) {
    // Static, so the object handed to the registry by reference outlives this call.
    static CoversPopUp covers;
    registry.Offer<CoversPopUpOffer>(covers, "cardhunter");
}

void RegisterCardHunterHubTemplates() { RegisterStoreComboTemplate(); }

void CoversPopUp::Show(PackPopUpRequest request) {
    // No request goes out without the API, so no reply would stop the spinner.
    if (!GameServices::Current().api()) return Spinner::Current().Stop();
    CardHunterAPI(GameServices::Current().api()).GetStoreForCovers(
        "0", [drivenFrom = request.drivenFrom, coverType = request.coverType,
              callback = std::move(request.callback)](bool success, int, int, std::vector<ComboDetail> combos) {
            Spinner::Current().Stop();
            engine::GameObject* parent = PopUps::Current().Parent();
            if (!success || !parent) return;
            // An offer with 5 sleeves and 0 hard covers stays for baseCover and goes for
            // insertCover; one with both stays for either. Other types keep the whole list. An
            // empty result still opens the pop-up, which then shows its empty text.
            std::erase_if(combos, [coverType](const ComboDetail& offer) {
                if (coverType == CoverType::baseCover) return offer.b_cvrs <= 0;
                if (coverType == CoverType::insertCover) return offer.i_cvrs <= 0;
                return false;
            });
            engine::GameObject* popUp = engine::Resources::Instantiate(StoreComboScrollView::TEMPLATE_PATH, parent);
            if (!popUp) return;
            popUp->SetAsLastSibling();
            // The count has to be read before SetData below, which moves the list away.
            AdjustSizeOfComboPopup(static_cast<int>(combos.size()), *popUp);
            if (auto* view = popUp->GetComponentInChildren<StoreComboScrollView>(true)) {
                view->SetData(std::move(combos), drivenFrom, callback);
                if (view->titleText) view->titleText->SetText("COVERS");
                view->UpdateGrid();
            }
        });
}

void CoversPopUp::AdjustSizeOfComboPopup(int count, engine::GameObject& popUp) {
    auto* view = popUp.GetComponentInChildren<StoreComboScrollView>(true);
    if (view) PopUps::AdjustPopUpFrame(count, {view->m_Frame, view->m_FrameBG, view->m_FramePattern, view->m_Scroll});
}

}  // namespace game
