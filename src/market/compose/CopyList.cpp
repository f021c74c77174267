/*
 * Turns a row of grouped copies into single cards, marks the ones already chosen as locked, and
 * hands them to the world's copy list.
 */
#include "src/market/compose/CopyList.h"

#include "src/base/FeatureRegistry.h"

#include <utility>
#include <vector>

namespace game::compose {

bool OpenCopies(const Card& row, int module, const std::function<bool(const Card&)>& isChosen, CardCopyList::Picker picker) {
    CardCopyList* lists = Offered<CardCopyList>();
    if (!lists || row.card_count < 2) return false;
    std::vector<Card> copies = row.GetSameCards();
    // The marks go on this local vector, which is then moved into the list.
    for (Card& copy : copies) {
        if (!isChosen(copy)) continue;
        copy.lock_status = true;
        copy.locked_under = module == CardCopyList::AUCTION ? "auction" : "trade";
    }
    return lists->OpenCopyList(std::move(copies), module, std::move(picker));
}

}  // namespace game::compose
