/*
 * Works out the texts, the cost, the badges and the request body for buying a pack. The functions
 * hold no state: each result follows from the arguments and a few constants, so they can be called
 * in any order. SoldOut is the shared test here, and BadgesFor asks it before it looks at an
 * offer.
 */
#include "src/store/packs/PackPurchaseRules.h"

#include "src/base/ClockCountdown.h"
#include "src/base/JsonRecord.h"
#include "src/base/TextCase.h"
#include "src/store/coins/CoinBundleTexts.h"

#include <fmt/format.h>

namespace game::PackPurchaseRules {

namespace {

constexpr std::size_t SHORT_DESCRIPTION = 35;

detail::Json ListOrNull(const std::vector<std::string>& items) {
    // An empty list is sent as JSON null, not as [].
    if (items.empty()) return nullptr;
    detail::Json list = detail::Json::array();
    for (const std::string& item : items) list.push_back(item);
    return list;
}

std::string DayText(int hours, const char* unit) {
    const int days = hours / 24;
    const int rest = hours % 24;
    // A rest of 0 or 1 hour is dropped, so the unit HOURS is always plural: 49 hours give " 2
    // DAYS", 50 give " 2 DAYS 2 HOURS".
    if (rest < 2) return fmt::format(" {} {}", days, unit);
    return fmt::format(" {} {} {} HOURS", days, unit, rest);
}

}  // namespace

std::string MaximumNotice() { return fmt::format("MAXIMUM PURCHASE LIMIT IS {} PACKS", MAX_QUANTITY); }

std::string ShortDescription(const std::string& description) {
    const std::string piece = description.substr(0, SHORT_DESCRIPTION);
    const std::size_t space = piece.rfind(' ');
    // With no space in the piece there is no word end to cut at, so the whole text stays.
    if (space == std::string::npos) return description;
    return piece.substr(0, space) + "...";
}

std::string PriceText(double price) { return fmt::format("{}", price); }

// The cut comes after the multiplication: 3 packs at 9.5 make 28.5, which costs 28.
int Cost(const PackDetail& pack, int quantity) { return static_cast<int>(quantity * pack.pack_price); }

std::string Confirmation(const PackDetail& pack, int quantity) {
    const std::string name = ToUpper(pack.pack_name);
    const std::string cost =
        pack.pack_price > 0 ? PriceText(pack.pack_price * quantity) + " COINS" : std::string("FREE");
    return fmt::format("NAME : <color=#FFDB2BFF>{}</color>\nQUANTITY : <color=#FFDB2BFF>{}</color>\nCOST : "
                       "<color=#FFDB2BFF>{}</color>",
                       name, quantity, cost);
}

std::string PurchaseBody(const PackDetail& pack, int quantity, int remainingCount, int percent) {
    detail::Json attributes = detail::Json::object();
    attributes["item_id"] = pack._id;
    attributes["type"] = "pack";
    attributes["quantity"] = quantity;
    attributes["is_dynamic"] = pack.is_dynamic;
    // The key is_free is left out for a priced pack rather than sent as false.
    if (pack.pack_price == 0) attributes["is_free"] = true;
    if (pack.is_dynamic == 1) {
        attributes["remaining_count"] = remainingCount;
        attributes["com_per"] = percent;
        attributes["collection_ids"] = ListOrNull(pack.collection_ids);
        attributes["group_ids"] = ListOrNull(pack.group_ids);
    }
    detail::Json body = detail::Json::object();
    body["attributes"] = std::move(attributes);
    // Compact output; bytes that are not valid UTF-8 are replaced, where the default handler would
    // throw.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CountdownText(int hours, int minutes, int seconds) {
    if (hours < 24) return ClockText(hours, minutes, seconds);
    // Below 48 hours the day count is 1, hence the singular: 47 hours give " 1 DAY 23 HOURS".
    return DayText(hours, hours < 48 ? "DAY" : "DAYS");
}

bool SoldOut(const PackDetail& pack) {
    return pack.pack_sold_count + pack.pack_used_count >= pack.pack_count && pack.is_dynamic == 0;
}

Badges BadgesFor(const PackDetail& pack) {
    Badges badges;
    if (SoldOut(pack)) return badges;
    if (pack.on_offer == 1) {
        badges.offer = true;
        badges.offerText = fmt::format("{}% OFF", pack.disc_pct);
    } else {
        // An offer hides the one-time badge, so at most one of the two shows.
        badges.oneTime = pack.one_time_per_user;
    }
    return badges;
}

}  // namespace game::PackPurchaseRules
