// The pack cell's group counters of a dynamic pack, its flip, and the reload of its list.
#include "src/store/packs/StorePackItem.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/services/CollectionCache.h"
#include "src/net/APIHandler.h"
#include "src/ui/CellFlip.h"
#include "src/store/screen/StoreView.h"
#include "src/core/cards/CardsAPI.h"

#include <algorithm>
#include <map>

namespace game {

namespace {

// The percent last counted for each dynamic pack: a reload that counts the same again stops
// there, so counting and reloading cannot chase each other.
std::map<std::string, int>& LastPercent() {
    // One map for all cells, kept for the whole run: it has to outlive a reload, which may fill
    // other cells with the same packs.
    static std::map<std::string, int> last;
    return last;
}

}  // namespace

void StorePackItem::GetAllCounters() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // The reply is moved to the main thread queue before it touches the cell, and the Ref is
    // tested there because the cell may have gone by then. A failed reply leaves the old counts in
    // place.
    CardsAPI(api).GetCollectionAndSubCollectionCounter([self = engine::Ref(this)](bool ok, std::vector<CollectionCounter>,
                                                                          std::vector<GroupCounter> groups) {
        if (!ok) return;
        MainThreadQueue::Enqueue([self, groups = std::move(groups)] {
            if (self) self->OnCounters(groups);
        });
    });
}

void StorePackItem::OnCounters(const std::vector<GroupCounter>& counters) {
    groupCounter = counters;
    if (!_packData.group_ids.empty()) {
        const std::string& first = _packData.group_ids.front();
        if (CollectionCache::Current().Held()) {
            const auto& groups = CollectionCache::Current().Held()->allgroups;
            auto group = std::find_if(groups.begin(), groups.end(), [&](const NewGroup& g) { return g._id == first; });
            // With no collection held, or the group not in it, the total keeps its earlier value.
            if (group != groups.end()) _totalCount = group->group_cards_count;
        }
        auto counter = std::find_if(counters.begin(), counters.end(), [&](const GroupCounter& c) { return c._id == first; });
        // A group without a counter means the user has none of its cards.
        userHavingCardsCount = counter == counters.end() ? 0 : counter->cnt;
        _remaingCount = _totalCount - userHavingCardsCount;
        // The test keeps a total of 0 from being divided by. With 3 of 8 cards the fraction is
        // 0.375 and percent becomes 37, the fraction being cut off; OnBuyConfirmed sends this
        // percent and _remaingCount with the purchase.
        percentage = _totalCount > 0 ? static_cast<float>(userHavingCardsCount) / static_cast<float>(_totalCount) : 0;
        percent = static_cast<int>(percentage * 100);
    }
    // The first count of a pack is added and goes on to the reload. The reloaded cell counts again
    // through SetData, finds the same percent known and returns here. Only a changed percent, say
    // 37 to 50, reloads once more.
    auto [known, added] = LastPercent().try_emplace(_packData._id, percent);
    if (!added && known->second == percent) return;
    known->second = percent;
    RefreshPacks();
}

void StorePackItem::RefreshPacks() { StoreView::ReloadSelectedBrand(); }

void StorePackItem::FlipButtonAction() {
    // The flag handed over is the one in the pack data, which SetData also reads to choose the
    // face.
    CellFlip::Toggle(*this, _packData.isFlipped);
}

void StorePackItem::FlipBack() { CellFlip::Back(*this, _packData.isFlipped); }

// Leaves the faces as SetData sets them for a flipped pack; OnFlipBackAnimEvent does the reverse.
void StorePackItem::OnFlipAnimEvent() {
    if (flipObject) flipObject->SetActive(false);
    if (flipBackObject) flipBackObject->SetActive(true);
}

void StorePackItem::OnFlipBackAnimEvent() {
    if (flipObject) flipObject->SetActive(true);
    if (flipBackObject) flipBackObject->SetActive(false);
}

}  // namespace game
