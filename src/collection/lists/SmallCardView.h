#pragma once

#include "src/collection/lists/CardTabView.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace game {

// The ALL and NEED tabs of the card panel: the server search of the sub-collection's cards,
// 0.75 s after the last key, and the hub's wish and keep-safe events on the rows.
class SmallCardView : public CardTabView {
public:
    void SetData(const std::vector<Card>& rows, const std::string& collectionName, const std::string& subCollectionName);
    void OnSearchEnter(const std::string& text);
    void DelayedSearch();
    void OnWishList(bool added, const Card& card);
    void OnKeepSafe(bool added, const Card& card);

    std::vector<Card> allItems;
    std::string collectionId, groupId;
    std::vector<Card> haveCards;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ReactsToDrag() const override;
    void OnSearchText(const std::string& text) override { OnSearchEnter(text); }

private:
    bool IsNeedTab() const;
    void OnNeedSearch(const std::string& asked, std::vector<Card> rows);
    void SearchOwned(const std::string& asked);
    void OnOwnedSearch(const std::string& asked, std::vector<Card> rows);

    engine::Subscription _wish, _keepSafe;
};

}  // namespace game
