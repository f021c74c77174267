/*
 * Holds the stateless rules of the card pickers: when typed text starts a search, when scrolling
 * asks for more cards, which drags flip tiles, and how copies become rows.
 */
#include "src/market/compose/PickerRules.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace game::compose {

std::string TrimLeading(const std::string& value) {
    const auto first = value.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : value.substr(first);
}

SearchStep SearchStepFor(const std::string& value) {
    const std::size_t length = TrimLeading(value).size();
    if (length == 0 || length == 3) return SearchStep::Now;
    return length > 3 ? SearchStep::Delayed : SearchStep::Nothing;
}

bool ShouldPage(int index, int count, float velocity) {
    // With 60 rows, binding tile 48 while scrolling faster than 10 asks for more; the index check
    // keeps a list of exactly 12 from paging on its first tile.
    if (index != 0 && index == count - 12 && velocity > 10) return true;
    return count <= 11 && index == count - 1;
}

bool IsFlipSwipe(float dx, float dy) {
    // The angle is brought into 0 to 360 and must lie within 22.5 degrees of the horizontal: dx
    // 120, dy 40 gives about 18 and flips, dy 60 gives about 27 and does not.
    double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (angle < 0) angle += 360;
    const bool horizontal = angle < 22.5 || angle >= 337.5 || (angle >= 157.5 && angle < 202.5);
    return horizontal && std::fabs(dx) > 100;
}

std::vector<Card> GroupCopies(const std::vector<Card>& cards) {
    std::vector<Card> rows;
    std::vector<std::vector<Card>> copies;
    std::unordered_map<std::string, std::size_t> rowOf;
    for (const Card& card : cards) {
        auto [it, added] = rowOf.try_emplace(card.card_meta_id, rows.size());
        if (added || card.card_meta_id.empty()) {
            // Cards without a card_meta_id never merge: each opens its own row, and the map entry
            // moves on to the newest.
            if (!added) it->second = rows.size();
            rows.push_back(card);
            copies.push_back({card});
        } else {
            copies[it->second].push_back(card);
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].card_count = static_cast<int>(copies[i].size());
        if (copies[i].size() > 1) rows[i].SetSameCardInfo(copies[i]);
    }
    return rows;
}

// 7 visible tiles give 6, and 6 give 3; with none visible the result is -1.
int TutorialTileIndex(int visible) { return visible <= 0 ? -1 : 3 * ((visible - 1) / 3); }

}  // namespace game::compose
