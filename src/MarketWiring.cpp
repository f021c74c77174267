#include "src/MarketWiring.h"

#include "src/collection/BigCardView.h"
#include "src/core/hub/HubFeatures.h"
#include "src/core/registry/FeatureRegistry.h"
#include "src/core/seams/BigCardOpener.h"
#include "src/market/trade/TradeTemplates.h"

#include "engine/resources/Resources.h"

namespace game {

namespace {

// The album's full card, shown as a card in a trade.
class AlbumBigCardOpener : public BigCardOpener {
public:
    bool OpenBigCard(engine::GameObject& parent, const Card& card) override {
        engine::GameObject* panel = engine::Resources::Instantiate(BigCardView::TEMPLATE_PATH, &parent);
        auto* view = panel ? panel->GetComponent<BigCardView>() : nullptr;
        if (!view) return false;
        view->SetData(card, true, true, false);
        return true;
    }
};

AlbumBigCardOpener& Opener() {
    static AlbumBigCardOpener opener;  // stateless; one for every world
    return opener;
}

}  // namespace

void RegisterMarketContent() {
    RegisterTradeTemplates();
    HubFeatures::Instance().onInitialize.push_back(
        [](GameManager&) { FeatureRegistry::Current().Offer<BigCardOpener>(Opener(), "collection"); });
}

}  // namespace game
