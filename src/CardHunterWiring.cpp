#include "src/CardHunterWiring.h"

#include "src/cardhunter/CardHunterTemplates.h"
#include "src/collection/CardViewPanel.h"
#include "src/collection/CollectionAPI.h"
#include "src/core/GameServices.h"
#include "src/core/hub/HubFeatures.h"
#include "src/core/registry/FeatureRegistry.h"
#include "src/core/seams/CardListPanel.h"

#include "engine/resources/Resources.h"

namespace game {

namespace {

// The album's cards panel in list mode, for the cards caught by hunting.
class AlbumCardListPanel : public CardListPanel {
public:
    void GetAllUserCardMetas(FilterBody filterBody, int page, int limit, CardsCallback callback) override {
        CollectionAPI(GameServices::Current().api()).GetAllUserCardMetas(filterBody, page, limit, [callback](bool ok, std::string, std::vector<Card> cards, bool isTimeout) {
            callback(ok, std::move(cards), isTimeout);
        });
    }
    engine::GameObject* OpenCardList(engine::GameObject& parent, std::vector<Card> cards,
                                     const std::string& collectionName) override {
        engine::GameObject* panel = engine::Resources::Instantiate(CardViewPanel::TEMPLATE_PATH, &parent);
        auto* view = panel ? panel->GetComponent<CardViewPanel>() : nullptr;
        if (!view) return panel;
        view->SetData(std::nullopt, std::move(cards), true, "", "", collectionName, "");
        return panel;
    }
};

AlbumCardListPanel& Panel() {
    static AlbumCardListPanel panel;  // stateless; one for every world
    return panel;
}

}  // namespace

void RegisterCardHunterContent() {
    RegisterCardHunterTemplates();
    HubFeatures::Instance().onInitialize.push_back(
        [](GameManager&) { FeatureRegistry::Current().Offer<CardListPanel>(Panel(), "collection"); });
}

}  // namespace game
