#pragma once

#include "src/model/Card.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// The rules the card lists share: page size, search timing, the BUY PACK tile, the order of the
// ALL tab and the paging state of a sub-collection's three tabs. No screen is needed to use them.
struct CardListRules {
    static constexpr int PAGE_SIZE = 60;
    static constexpr float SEARCH_DELAY = 0.75f;
    static constexpr std::size_t MIN_SEARCH_LENGTH = 3;
    static constexpr char BUY_PACK_NAME[] = "BUY PACK";

    // The text without its leading white space.
    static std::string TrimStart(const std::string& text);
    // A server search starts for an empty text or one of at least 3 characters.
    static bool SearchAllowed(const std::string& keyword);
    // The grid's next page is asked once the last visible row r reaches (n - 2) / 3.
    static bool RowNearEnd(int lastVisibleRow, int count);

    static Card BuyPackTile(const std::string& collectionId, const std::string& groupId);
    static bool StartsWithBuyPack(const std::vector<Card>& rows);
    // The rows of the ALL tab, in one order at opening and after every page: the BUY PACK tile
    // (when the NEED rows start with it), then the owned rows, then the missing ones.
    static std::vector<Card> AllRows(const std::vector<Card>& have, const std::vector<Card>& need);
    // Owned rows out of owned plus missing, truncated; 0 when both are empty.
    static int CompletionPercent(std::size_t have, std::size_t need);
    static void MarkWished(std::vector<Card>& rows, const std::vector<Card>& wishCards);
    static void MarkOwned(std::vector<Card>& rows);
};

// The paging state of a sub-collection's tabs, shared by their three grids: the next HAVE page,
// the NEED cursor (the last NEED row's time stamp, "0" for the first page) and the two "over" flags.
struct CardPanelPaging {
    enum Table { ALL = 0, HAVE = 1, NEED = 2 };

    // The state a grid sets up when it is enabled over its tab's rows.
    void OnGridEnabled(int table, std::size_t allCount, std::size_t haveCount, const std::vector<Card>& need);
    // A HAVE page of rows arrived.
    void OnHavePage(std::size_t rows);
    // A NEED page arrived; needRows is the whole NEED list after it was appended.
    void OnNeedPage(std::size_t rows, const std::vector<Card>& needRows);
    bool Over(int table) const;

    int havePage = 1;
    bool isHavePageOver = false;
    bool isNeedPageOver = false;
    std::string timestampForNeedCards = "0";

private:
    void ApplyNeedRule(const std::vector<Card>& need);
};

}  // namespace game
