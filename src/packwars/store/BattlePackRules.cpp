/*
 * Holds the store's arithmetic and wording for battle packs and battle records, free of any screen
 * state, so the cells only display or act on the results.
 */
#include "src/packwars/store/BattlePackRules.h"

#include "src/base/TextCase.h"

#include <cmath>
#include <sstream>

namespace game {

namespace battlepack {

namespace {

constexpr std::size_t SHORT_LENGTH = 35;

std::string Number(double value) {
    std::ostringstream out;
    // The stream's default format drops trailing zeros: 250.0 reads 250 and 12.5 stays 12.5.
    out << value;
    return out.str();
}

}  // namespace

std::string ShortDescription(const std::string& description) {
    const std::string head = description.substr(0, SHORT_LENGTH);
    const auto space = head.rfind(' ');
    if (space == std::string::npos) return description;
    return head.substr(0, space) + "...";
}

bool InStock(const PackDetail& pack) { return pack.pack_sold_count + pack.pack_used_count < pack.pack_count; }

// With a stock of 10, 7 sold and 2 used, one more makes 10 and takes the last; with 6 sold it
// makes 9 and does not.
bool TakesLast(const PackDetail& pack) { return pack.pack_sold_count + pack.pack_used_count + 1 >= pack.pack_count; }

bool ClaimsFree(const PackDetail& pack) {
    return pack.pack_price == 0 || pack.pack_name.find("FREE") != std::string::npos;
}

std::int64_t SecondsToFreePack(double pft, double serverTime) {
    // Zero or less means the pack is due: 1000 against a server time of 1060 gives -60.
    return static_cast<std::int64_t>(std::nearbyint(pft)) - static_cast<std::int64_t>(std::nearbyint(serverTime));
}

std::string PurchaseText(const PackDetail& pack, int quantity) {
    const std::string cost = pack.pack_price == 0 ? "FREE" : Number(pack.pack_price * quantity) + " COINS";
    return "NAME : <color=#FFDB2BFF>" + ToUpper(pack.pack_name) + "</color>\nQUANTITY : <color=#FFDB2BFF>" +
           std::to_string(quantity) + "</color>\nCOST : <color=#FFDB2BFF>" + cost + "</color>";
}

}  // namespace battlepack

BattleRecord BattleRecord::FromCounts(int rank, int played, int won, int drawn) {
    // 10 played, 6 won and 1 drawn leave 4 not won, shown as 3 lost.
    const int lost = played - won;
    return {rank, won, drawn > 0 ? lost - drawn : lost};
}

int BattleRecord::WinPercent() const {
    if (won + lost <= 0) return 0;
    // 6 won and 3 lost give 66.67, shown as 66.
    return static_cast<int>(static_cast<float>(won) * 100.0f / static_cast<float>(won + lost));
}

}  // namespace game
