/*
 * Turns a VIP item and a quantity into what a coin purchase needs: notices, the coins to take and
 * the request body. RoadFor picks one of four roads, and each road has its own body function:
 * three build JSON text through Attributes and Wrap, while the dynamic one fills a struct.
 * CountGroups measures the progress of the item's groups in the form DynamicBody takes;
 * CompletionBody and GroupsToUnlock work from a single group's id. The functions keep no state
 * between calls and leave their arguments unchanged.
 */
#include "src/store/vip/VIPPurchaseRules.h"

#include "src/base/JsonRecord.h"
#include "src/base/TextCase.h"
#include "src/model/GroupProgressRule.h"
#include "src/store/coins/CoinBundleTexts.h"
#include "src/store/packs/PackPurchaseRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::VIPPurchaseRules {

namespace {

// An empty list becomes JSON null, not [], so a group body for an item without collections carries
// "collection_ids": null.
detail::Json VipListOrNull(const std::vector<std::string>& items) {
    if (items.empty()) return nullptr;
    detail::Json list = detail::Json::array();
    for (const std::string& item : items) list.push_back(item);
    return list;
}

// The fields that the box, group and regular bodies share; each adds its own to the object before
// Wrap turns it into text.
detail::Json Attributes(const VIPData& item, const char* type, int quantity) {
    detail::Json attributes = detail::Json::object();
    attributes["item_id"] = item._id;
    attributes["type"] = type;
    attributes["quantity"] = quantity;
    return attributes;
}

std::string Wrap(detail::Json attributes) {
    // Taken by value so that callers can move their object in. The dump is compact, leaves
    // non-ASCII characters unescaped and writes a replacement character for invalid UTF-8, where
    // the library's default handler would throw.
    detail::Json body = detail::Json::object();
    body["attributes"] = std::move(attributes);
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The empty list is tested first because front() on an empty vector is undefined.
std::string FirstCollection(const VIPData& item) { return item.collection_ids.empty() ? "" : item.collection_ids.front(); }

}  // namespace

// Any type other than Boxes is named as packs.
std::string ItemType(const VIPData& item) { return item.type == StoreItemType::Boxes ? "BOXES" : "PACKS"; }

std::string NotEnoughCoins(const VIPData& item) { return "YOU DON'T HAVE ENOUGH COINS TO BUY THE " + ItemType(item); }

std::string MaximumNotice(const VIPData& item) { return fmt::format("MAXIMUM PURCHASE LIMIT IS {} {}", MAX_QUANTITY, ItemType(item)); }

std::string NotAvailable(const VIPData& item) { return fmt::format("REQUIRED QUANTITY OF {} IS NOT AVAILABLE", ItemType(item)); }

std::string Confirmation(const VIPData& item, int quantity) {
    // The price is multiplied before it is formatted: 250 for a quantity of 3 passes 750 to
    // PriceText. A price of zero or below reads FREE.
    const std::string cost = item.price > 0 ? PackPurchaseRules::PriceText(item.price * quantity) + " COINS" : std::string("FREE");
    return fmt::format("NAME : <color=#FFDB2BFF>{}</color>\nQUANTITY : <color=#FFDB2BFF>{}</color>\nCOST : "
                       "<color=#FFDB2BFF>{}</color>",
                       ToUpper(item.item_name), quantity, cost);
}

// The cast binds to the price alone, so the fraction is dropped before multiplying: 99.9 times 3
// takes 297, not 299.
int Deduction(const VIPData& item, int quantity) { return quantity * static_cast<int>(item.price); }

// The order of the tests matters: a box stays on the box road whatever its pack fields say, and a
// pack_type of "dynamic" wins even when is_dynamic is also 1.
Road RoadFor(const VIPData& item) {
    if (item.type == StoreItemType::Boxes) return Road::Box;
    if (item.pack_type == "dynamic") return Road::Dynamic;
    return item.is_dynamic == 1 ? Road::Group : Road::Regular;
}

std::string BoxBody(const VIPData& item, int quantity) {
    detail::Json attributes = Attributes(item, "box", quantity);
    if (item.price == 0) attributes["is_free"] = true;
    return Wrap(std::move(attributes));
}

// The count and the percentage go into the body as given, so the caller must have worked them out
// for this item's group beforehand.
std::string GroupBody(const VIPData& item, int quantity, int remainingCount, int percent) {
    detail::Json attributes = Attributes(item, "pack", quantity);
    attributes["is_dynamic"] = item.is_dynamic;
    if (item.price == 0) attributes["is_free"] = true;
    attributes["collection_ids"] = VipListOrNull(item.collection_ids);
    attributes["group_ids"] = VipListOrNull(item.group_ids);
    attributes["remaining_count"] = remainingCount;
    attributes["com_per"] = percent;
    return Wrap(std::move(attributes));
}

std::string RegularBody(const VIPData& item, int quantity) {
    detail::Json attributes = Attributes(item, "pack", quantity);
    attributes["is_dynamic"] = item.is_dynamic;
    if (item.price == 0) attributes["is_free"] = true;
    return Wrap(std::move(attributes));
}

// Sets no free marker, unlike the other bodies, and copies the progress list, so the result does
// not depend on the caller's vector afterwards.
DynamicPackData DynamicBody(const VIPData& item, int quantity, const std::vector<UnlockedGroups>& progress) {
    DynamicPackData data;
    data.item_id = item._id;
    data.type = "pack";
    data.quantity = quantity;
    data.is_dynamic = item.is_dynamic;
    data.dynamic_no_of_cards = item.dynamic_no_of_cards;
    data.collection_ids = item.collection_ids;
    data.group_ids = item.group_ids;
    data.unlockedGroups = progress;
    return data;
}

std::vector<UnlockedGroups> CountGroups(const VIPData& item, const std::vector<NewGroup>& groups,
                                        const std::vector<GroupCounter>& counters, bool withTotals) {
    std::vector<UnlockedGroups> counted;
    // Declared outside the loop so that it carries over. If the first group has 12 cards and the
    // second is not in the cache, the second is counted against 12 too; with 3 owned it has 9
    // remaining.
    int total = 0;
    for (const UnlockedGroups& entry : item.unlockedGroups) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const NewGroup& g) { return g._id == entry.group_id; });
        if (group != groups.end()) total = group->group_cards_count;
        auto counter = std::find_if(counters.begin(), counters.end(), [&](const GroupCounter& c) { return c._id == entry.group_id; });
        // A group without a counter counts as none owned, which leaves its whole total remaining.
        const int owned = counter == counters.end() ? 0 : counter->cnt;
        UnlockedGroups progress;
        progress.group_id = entry.group_id;
        progress.ord = entry.ord;
        progress.remaining_count = total - owned;
        // The fill's count rounds up; the count after a reveal rounds half to even.
        progress.com_per = withTotals ? GroupProgressRule::Percent(owned, total) : GroupProgressRule::PercentRoundedUp(owned, total);
        if (withTotals) progress.total_count = total;
        counted.push_back(std::move(progress));
    }
    return counted;
}

// Does not start from Attributes, since this body names a collection and a group, not an item and
// a quantity. An item without collections sends an empty coll_id.
std::string CompletionBody(const VIPData& item, const std::string& groupId) {
    detail::Json attributes = detail::Json::object();
    attributes["coll_id"] = FirstCollection(item);
    attributes["group_id"] = groupId;
    return Wrap(std::move(attributes));
}

std::vector<std::string> GroupsToUnlock(const std::vector<NewGroup>& groups, const std::string& groupId, int percent) {
    std::vector<std::string> ids;
    // This floor applies before any group's own limit: at 49 percent a group with unlck_pct 40
    // stays locked, while at 50 it can open.
    if (percent < 50) return ids;
    for (const NewGroup& group : groups) {
        const auto& listed = group.unlck_grps;
        if (group.is_lcked != 1 || group.unlck_pct > percent) continue;
        // A group needs groupId in its own list, and it is added once even if the list names
        // groupId twice.
        if (std::find(listed.begin(), listed.end(), groupId) != listed.end()) ids.push_back(group._id);
    }
    return ids;
}

}  // namespace game::VIPPurchaseRules
