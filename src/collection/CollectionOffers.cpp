/*
 * Lets other features use the collection's views through the interfaces in core/seams, without
 * including the collection's own headers. Four small adapters build or find the real views and
 * pass the calls on, and OfferCollection puts them in the registry. The adapters hold no state: a
 * view is looked up by its component on each call, so a call on an object without that component,
 * or with no album open, leaves the views unchanged.
 */
#include "src/collection/CollectionOffers.h"

#include "src/collection/album/AlbumView.h"
#include "src/collection/bigcard/BigCardView.h"
#include "src/collection/bigcard/CardBackView.h"
#include "src/collection/cards/CardFaceTemplate.h"
#include "src/collection/cards/CardFaceView.h"
#include "src/collection/lists/CardViewPanel.h"
#include "src/collection/cards/CardViewTemplates.h"
#include "src/collection/bigcard/StreamVideo.h"
#include "src/base/FeatureRegistry.h"
#include "src/collection/CollectionAPI.h"
#include "src/core/GameServices.h"
#include "src/core/seams/BigCardOpener.h"
#include "src/core/seams/CardListPanel.h"
#include "src/core/seams/CardViews.h"

#include "engine/resources/Resources.h"

#include "engine/resources/TemplateBuilder.h"

namespace game {

namespace {

// The album's card views lent to the pack reveal and the spin wheel.
class AlbumCardViews final : public CardViews {
public:
    // Adds a StreamVideo to the picture's own object and points it at that picture; ShowCardFace
    // later finds the player there. The game:: prefix is needed because this method's name hides
    // the free function.
    engine::GameObject* BuildCardFace(engine::GameObject& parent, float width, float height) override {
        engine::TemplateBuilder b;
        const CardFaceParts parts = game::BuildCardFace(b, parent, "Face", {width, height}, true);
        auto& video = parts.view->picture->gameObject().AddComponent<StreamVideo>();
        video.image = parts.view->picture;
        return parts.root;
    }
    void ShowCardFace(engine::GameObject& face, const Card& card) override {
        auto* view = face.GetComponent<CardFaceView>();
        if (!view) return;
        view->SetCard(card);
        auto* video = view->picture ? view->picture->gameObject().GetComponent<StreamVideo>() : nullptr;
        // A video card on a face without a StreamVideo falls through to the still picture below.
        if (card.is_video && video) {
            view->LoadPicture("");  // an earlier card's pictures go; the video fills the picture
            return video->StartStreaming(card.video_url, nullptr);
        }
        // One of the two URLs is enough to start a load; with both empty no picture is requested.
        if (!card.thumb_image_url.empty() || !card.image_url.empty()) view->LoadCardPicture(card);
    }
    engine::GameObject* BuildCardBack(engine::GameObject& parent) override {
        engine::TemplateBuilder b;
        return &game::BuildCardBack(b, parent);
    }
    void ShowCardBack(engine::GameObject& back, const Card& card) override {
        if (auto* view = back.GetComponent<CardBackView>()) view->SetView(card);
    }
    void ShowCardBackDetails(engine::GameObject& back, const CardBackDetail& detail) override {
        if (auto* view = back.GetComponent<CardBackView>()) view->SetCardBackDetails(detail);
    }
    void ShowBigCard(engine::GameObject& panel, const Card& card) override {
        // Differs from the call in AlbumBigCardOpener only in the second flag, which is false here
        // and true for a trade.
        if (auto* view = panel.GetComponent<BigCardView>()) view->SetData(card, true, false, false);
    }
};

class OpenAlbumCounters final : public OpenAlbum {
public:
    bool RecountOpenAlbum() override {
        // Looked up afresh each time, since the album screen can open and close between calls; the
        // result tells the caller whether there was one to recount.
        AlbumView* album = engine::GameObject::FindObjectOfType<AlbumView>();
        if (album) album->GetCounterForCollectionAndSubCollection();
        return album != nullptr;
    }
    bool RecountOpenAlbumGroups(const std::vector<UnlockedGroups>& groups, const std::string& collectionId) override {
        AlbumView* album = engine::GameObject::FindObjectOfType<AlbumView>();
        if (album) album->GetCounterForDynamicCollectionAndSubCollection(groups, collectionId);
        return album != nullptr;
    }
    void RefreshCardList() override {
        for (CardViewPanel* panel : engine::GameObject::FindObjectsOfType<CardViewPanel>()) panel->RefreshData();
    }
    // The album's counters and badge follow an owned pack opened from its INVENTORY tab.
    void OwnedPackOpened() override {
        // The count is lowered locally by one, from 3 to 2 for example, instead of being asked for
        // again.
        if (auto* album = engine::GameObject::FindObjectOfType<AlbumView>()) {
            album->GetCounterForCollectionAndSubCollection();
            album->SetInventoryPacksCount(album->mInventorPacksCount - 1);
        }
    }
};

// The full card, shown as a card in a trade.
class AlbumBigCardOpener final : public BigCardOpener {
public:
    bool OpenBigCard(engine::GameObject& parent, const Card& card) override {
        engine::GameObject* panel = engine::Resources::Instantiate(BigCardView::TEMPLATE_PATH, &parent);
        auto* view = panel ? panel->GetComponent<BigCardView>() : nullptr;
        // False covers both a template that could not be made and a panel without the view, so the
        // caller can tell that no card was shown.
        if (!view) return false;
        view->SetData(card, true, true, false);
        return true;
    }
};

// The cards panel in list mode, for the cards caught by hunting.
class AlbumCardListPanel final : public CardListPanel {
public:
    // filterBody is taken by value because the API call changes the one it is given; the changes
    // stay in this copy. The CollectionAPI is a temporary that ends with the statement, so the
    // lambda captures only the callback. The reply's keyword is dropped, as this interface has no
    // place for it.
    void GetAllUserCardMetas(FilterBody filterBody, int page, int limit, CardsCallback callback) override {
        CollectionAPI(GameServices::Current().api()).GetAllUserCardMetas(filterBody, page, limit, [callback](bool ok, std::string, std::vector<Card> cards, bool isTimeout) {
            callback(ok, std::move(cards), isTimeout);
        });
    }
    engine::GameObject* OpenCardList(engine::GameObject& parent, std::vector<Card> cards,
                                     const std::string& collectionName) override {
        engine::GameObject* panel = engine::Resources::Instantiate(CardViewPanel::TEMPLATE_PATH, &parent);
        auto* view = panel ? panel->GetComponent<CardViewPanel>() : nullptr;
        // Null comes back only when the panel could not be made; a panel without the view is
        // returned unfilled.
        if (!view) return panel;
        view->SetData(std::nullopt, std::move(cards), true, "", "", collectionName, "");
        return panel;
    }
};

}  // namespace

void OfferCollection(FeatureRegistry& registry) {
    // Statics, because the adapters are used through the registry long after this function
    // returns; a second call would offer the same four objects.
    static AlbumCardViews cards;
    static OpenAlbumCounters album;
    static AlbumBigCardOpener bigCard;
    static AlbumCardListPanel cardList;
    registry.Offer<CardViews>(cards, "collection");
    registry.Offer<OpenAlbum>(album, "collection");
    registry.Offer<BigCardOpener>(bigCard, "collection");
    registry.Offer<CardListPanel>(cardList, "collection");
}

}  // namespace game
