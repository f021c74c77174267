#include "src/MarketWiring.h"

#include "src/collection/BigCardView.h"
#include "src/core/hub/GameManager.h"
#include "src/core/hub/HubFeatures.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/GameServices.h"
#include "src/market/compose/TradeCardSource.h"
#include "src/collection/CollectionAPI.h"
#include "src/social/profile/FriendCardsAPI.h"
#include "src/core/registry/FeatureRegistry.h"
#include "src/core/seams/BigCardOpener.h"
#include "src/market/auction/AuctionTemplates.h"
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

// The trade pickers' lists over the collection's card endpoints and the hub's album list.
class CollectionTradeCards : public TradeCardSource {
public:
    void Albums(std::function<void(std::vector<Album>)> done) override {
        GameManager* hub = GameManager::GetInstance();
        HubCollectionCache* cache = hub ? hub->collectionCache.get() : nullptr;
        if (!cache) return done({});
        if (!cache->albums.empty()) return done(cache->albums);
        // Asked here rather than through the cache, whose callback never comes on a failure.
        hub->GetAlbums("", "100", 0, [hub = engine::Ref(hub), done](bool, std::vector<Album> albums, bool) {
            if (hub) hub->PostToMainThread([done, albums = std::move(albums)] { done(albums); });
        });
    }
    void UserCards(FilterBody body, int page, CardsReply done) override {
        CollectionAPI(GameServices::Current().api()).GetAllUserCards(body, true, std::to_string(page),
                             [done](bool ok, std::string keyword, std::vector<Card> cards, bool timeout) {
                                 done(ok, std::move(cards), std::move(keyword), timeout);
                             });
    }
    void FriendCards(FilterBody body, const std::string& friendId, int page, CardsReply done) override {
        FriendCardsAPI(GameServices::Current().api()).GetFriendAllCards(true, body, friendId, std::to_string(page), std::move(done));
    }
    void NeedCards(CardBody body, const std::string& timestamp, int page, MetaReply done) override {
        CollectionAPI(GameServices::Current().api()).GetAllUserCardsWithMeta(body, true, timestamp, std::to_string(page), std::move(done));
    }
};

CollectionTradeCards& TradeCards() {
    static CollectionTradeCards cards;  // stateless; one for every world
    return cards;
}

}  // namespace

void RegisterMarketContent() {
    RegisterTradeTemplates();
    RegisterAuctionTemplates();
    HubFeatures::Instance().onInitialize.push_back(
        [](GameManager&) {
            FeatureRegistry::Current().Offer<BigCardOpener>(Opener(), "collection");
            FeatureRegistry::Current().Offer<TradeCardSource>(TradeCards(), "collection");
        });
}

}  // namespace game
