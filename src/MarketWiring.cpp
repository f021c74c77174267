#include "src/MarketWiring.h"

#include "src/FilterPanelWiring.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/GameServices.h"
#include "src/market/compose/TradeCardSource.h"
#include "src/market/compose/TradeFilterPanel.h"
#include "src/market/match/TradeMatchComposer.h"
#include "src/collection/CardPanels.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/collection/duplicates/ConsolidatedCardCell.h"
#include "src/collection/duplicates/ConsolidatedCardsView.h"
#include "src/collection/CollectionAPI.h"
#include "src/social/profile/FriendCardsAPI.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardCopyList.h"
#include "src/core/seams/DirectTradeOpener.h"
#include "src/core/seams/TradeMatchTutorials.h"
#include "src/market/trade/TradeComposerHandOver.h"
#include "src/market/auction/AuctionTemplates.h"
#include "src/market/trade/TradeTemplates.h"

#include "engine/resources/Resources.h"

namespace game {

namespace {

// The trade pickers' lists over the collection's card endpoints and the hub's album list.
class CollectionTradeCards : public TradeCardSource {
public:
    void Albums(std::function<void(std::vector<Album>)> done) override {
        HubCollectionCache* cache = CollectionCache::Current().Held();
        if (!cache) return done({});
        if (!cache->albums.empty()) return done(cache->albums);
        // Asked here rather than through the cache, whose callback never comes on a failure.
        CollectionCache::Current().GetAlbums("", "100", 0, [done](bool, std::vector<Album> albums, bool) {
            MainThreadQueue::Enqueue([done, albums = std::move(albums)] { done(albums); });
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

// The collection's filter panel, set up for a trade picker.
class CollectionFilterPanel : public TradeFilterPanel {
public:
    engine::GameObject* Create(engine::GameObject& parent, const Settings& settings, Apply apply) override {
        return CreateCollectionFilterPanel(
            parent,
            {settings.filterType, settings.yPos, settings.module, settings.defaultSortBy, settings.defaultSortOrder, &parent,
             settings.needsCollectionCombination},
            std::move(apply));
    }
};

CollectionFilterPanel& FilterPanels() {
    static CollectionFilterPanel panels;  // stateless; one for every world
    return panels;
}

// Hears the copy buttons of a "DUPLICATE CARDS" list that a market picker opened.
class CopyListPicks : public engine::Behaviour, public ISelectCell {
public:
    void OnSelectCell(TableViewCell& cell, bool isCellSelected) override {
        auto* copy = dynamic_cast<ConsolidatedCardCell*>(&cell);
        if (!copy || !picker.toggle || !picker.toggle(copy->Item, isCellSelected) || !isCellSelected) return;
        // A copy taken back loses its mark here; a new pick is marked by the copy's cell.
        copy->Item.lock_status = false;
        copy->Item.locked_under.clear();
        ConsolidatedCardsView* list = copy->parentView.get();
        if (list && copy->index >= 0 && copy->index < static_cast<int>(list->items.size())) {
            list->items[static_cast<std::size_t>(copy->index)] = copy->Item;
        }
    }
    bool CanSelectCell(TableViewCell&) override { return picker.canPick && picker.canPick(); }
    std::map<std::string, std::string> OnGetControllerData() override { return {}; }

    CardCopyList::Picker picker;
};

class CollectionCopyList : public CardCopyList {
public:
    bool OpenCopyList(std::vector<Card> copies, int module, Picker picker) override {
        ConsolidatedCardsView* list = CardPanels::OpenDuplicateCards();
        if (!list) return false;
        auto& picks = list->gameObject().AddComponent<CopyListPicks>();
        std::function<void()> closed = std::move(picker.closed);
        picks.picker = std::move(picker);
        list->SetPickerCopies(copies, picks, SmallCardCell::DUPLICATE_TITLE, module, std::move(closed));
        return true;
    }
};

CollectionCopyList& CopyLists() {
    static CollectionCopyList lists;  // stateless; one for every world
    return lists;
}

// A direct trade from another user's profile opens the composer with that user.
class ComposerDirectTrade : public DirectTradeOpener {
public:
    bool OpenDirectTrade(const BidUserDetails& partner) override { return OpenNewTradeComposer(partner, ETradeType::direct); }
};

ComposerDirectTrade& DirectTrades() {
    static ComposerDirectTrade opener;  // stateless; one for every world
    return opener;
}

// An opened filter panel ends the trade-match tutorial's first step on its host.
class ComposerMatchTutorials : public TradeMatchTutorials {
public:
    void DestroyTradeMatchTutorial(engine::GameObject& host) override {
        if (auto* composer = host.GetComponent<TradeMatchComposer>()) composer->DestroyTutorial();
    }
};

ComposerMatchTutorials& MatchTutorials() {
    static ComposerMatchTutorials tutorials;  // stateless; one for every world
    return tutorials;
}

CollectionTradeCards& TradeCards() {
    static CollectionTradeCards cards;  // stateless; one for every world
    return cards;
}

}  // namespace

void RegisterMarketContent() {
    RegisterTradeTemplates();
    RegisterAuctionTemplates();
}

void OfferMarketContent(FeatureRegistry& registry) {
    registry.Offer<TradeCardSource>(TradeCards(), "market");
    registry.Offer<DirectTradeOpener>(DirectTrades(), "market");
    registry.Offer<TradeFilterPanel>(FilterPanels(), "market");
    registry.Offer<TradeMatchTutorials>(MatchTutorials(), "market");
    registry.Offer<CardCopyList>(CopyLists(), "market");
}

}  // namespace game
