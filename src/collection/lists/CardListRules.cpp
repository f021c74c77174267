/*
 * Keeps the list rules as plain functions over card rows, and the paging state of three tabs that
 * draw on two row sources. A grid first calls OnGridEnabled to judge the rows it already holds,
 * then OnHavePage or OnNeedPage after each answer, and Over tells whether more can be asked. HAVE
 * rows are paged by number, NEED rows by the time stamp of the last row. A page shorter than
 * PAGE_SIZE ends its source, and nothing here clears an "over" flag again.
 */
#include "src/collection/lists/CardListRules.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string CardListRules::TrimStart(const std::string& text) {
    // The unsigned char parameter matters: isspace is undefined for negative values, which plain
    // char can give for non-ASCII bytes. A text of white space alone becomes empty.
    const auto first = std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
    return std::string(first, text.end());
}

bool CardListRules::SearchAllowed(const std::string& keyword) {
    return keyword.empty() || keyword.size() >= MIN_SEARCH_LENGTH;
}

bool CardListRules::RowNearEnd(int lastVisibleRow, int count) {
    // 60 cards give 58 / 3 = 19, the last of 20 rows counted from 0. A negative row means no
    // request, even for an empty list, where the limit is 0.
    return lastVisibleRow >= 0 && lastVisibleRow >= (count - 2) / 3;
}

Card CardListRules::BuyPackTile(const std::string& collectionId, const std::string& groupId) {
    Card tile;
    tile.isDummy = true;
    tile.card_name = BUY_PACK_NAME;
    tile.collection_id = collectionId;
    tile.group_id = groupId;
    return tile;
}

bool CardListRules::StartsWithBuyPack(const std::vector<Card>& rows) {
    return !rows.empty() && rows.front().isDummy && rows.front().card_name == BUY_PACK_NAME;
}

std::vector<Card> CardListRules::AllRows(const std::vector<Card>& have, const std::vector<Card>& need) {
    std::vector<Card> all;
    all.reserve(have.size() + need.size());
    const bool tile = StartsWithBuyPack(need);
    if (tile) all.push_back(need.front());
    all.insert(all.end(), have.begin(), have.end());
    // The tile already went in first, so it is skipped here. With H1, H2 owned and tile, N1
    // missing, the result is tile, H1, H2, N1.
    all.insert(all.end(), need.begin() + (tile ? 1 : 0), need.end());
    return all;
}

int CardListRules::CompletionPercent(std::size_t have, std::size_t need) {
    const std::size_t total = have + need;
    // Multiplying before dividing keeps the fraction: 2 owned and 1 missing give 200 / 3 = 66. The
    // test for 0 avoids a division by zero.
    return total == 0 ? 0 : static_cast<int>(have * 100 / total);
}

void CardListRules::MarkWished(std::vector<Card>& rows, const std::vector<Card>& wishCards) {
    for (Card& row : rows) {
        const bool wished = std::any_of(wishCards.begin(), wishCards.end(),
                                        [&](const Card& wish) { return wish.card_meta_id == row.card_meta_id; });
        // Marks are only added; a row that was wished before keeps its mark when it is not in
        // wishCards.
        if (wished) row.wishIt = true;
    }
}

void CardListRules::MarkOwned(std::vector<Card>& rows) {
    for (Card& row : rows) row.haveIt = true;
}

void CardPanelPaging::ApplyNeedRule(const std::vector<Card>& need) {
    if (need.size() < static_cast<std::size_t>(CardListRules::PAGE_SIZE)) {
        isNeedPageOver = true;
    } else if (!isNeedPageOver) {
        // back() is valid here because the list has at least 60 rows. Once the source is over, the
        // cursor stays as it is.
        timestampForNeedCards = need.back().created_date_time;
    }
}

void CardPanelPaging::OnGridEnabled(int table, std::size_t allCount, std::size_t haveCount, const std::vector<Card>& need) {
    const auto page = static_cast<std::size_t>(CardListRules::PAGE_SIZE);
    switch (table) {
        case HAVE:
            if (haveCount < page) isHavePageOver = true;
            break;
        case NEED: ApplyNeedRule(need); break;
        default:
            // Fewer than 60 rows in total means neither source can have filled a page. With more,
            // each is judged alone: 40 owned and 50 missing make 90, yet both are over.
            if (allCount < page) {
                isHavePageOver = isNeedPageOver = true;
                break;
            }
            if (haveCount < page) isHavePageOver = true;
            ApplyNeedRule(need);
            break;
    }
}

void CardPanelPaging::OnHavePage(std::size_t rows) {
    ++havePage;
    if (rows < static_cast<std::size_t>(CardListRules::PAGE_SIZE)) isHavePageOver = true;
}

void CardPanelPaging::OnNeedPage(std::size_t rows, const std::vector<Card>& needRows) {
    if (rows < static_cast<std::size_t>(CardListRules::PAGE_SIZE)) isNeedPageOver = true;
    // An empty page has no last row to read, so the cursor goes back to "0" and the flag set above
    // stops further requests.
    if (rows == 0) {
        timestampForNeedCards = "0";
        return;
    }
    if (!needRows.empty()) timestampForNeedCards = needRows.back().created_date_time;
}

bool CardPanelPaging::Over(int table) const {
    switch (table) {
        case HAVE: return isHavePageOver;
        case NEED: return isNeedPageOver;
        // The ALL tab goes on paging while either source still has rows.
        default: return isHavePageOver && isNeedPageOver;
    }
}

}  // namespace game
