#pragma once

#include "src/model/CollectionCounters.h"
#include "src/model/NewCollection.h"
#include "src/model/PackRecords.h"
#include "src/model/UnlockedGroups.h"
#include "src/store/vip/VIPData.h"

#include <string>
#include <vector>

namespace game {

// The texts, request bodies and group progress of buying a VIP-tab item with coins, apart
// from the cell.
namespace VIPPurchaseRules {

enum class Road { Box, Dynamic, Group, Regular };

constexpr int MAX_QUANTITY = 5;

// "BOXES" or "PACKS", as the stepper's notices name the item.
std::string ItemType(const VIPData& item);
std::string NotEnoughCoins(const VIPData& item);
std::string MaximumNotice(const VIPData& item);
std::string NotAvailable(const VIPData& item);
std::string Confirmation(const VIPData& item, int quantity);
// Coins taken locally: the quantity times the whole-number part of the price.
int Deduction(const VIPData& item, int quantity);
// The road "PROCEED" takes: a box; a pack by pack_type "dynamic", else is_dynamic 1, else regular.
Road RoadFor(const VIPData& item);

// The bodies of the four roads; "is_free" only for a free item.
std::string BoxBody(const VIPData& item, int quantity);
std::string GroupBody(const VIPData& item, int quantity, int remainingCount, int percent);
std::string RegularBody(const VIPData& item, int quantity);
DynamicPackData DynamicBody(const VIPData& item, int quantity, const std::vector<UnlockedGroups>& progress);

// The item's groups as counted now, one entry per group in the item's order; a group the cache
// lacks keeps the total of the group counted before it (0 for the first). withTotals fills
// total_count (the count after a reveal).
std::vector<UnlockedGroups> CountGroups(const VIPData& item, const std::vector<NewGroup>& groups,
                                        const std::vector<GroupCounter>& counters, bool withTotals);
// The completion body {"attributes": {"coll_id", "group_id"}}.
std::string CompletionBody(const VIPData& item, const std::string& groupId);
// From 50 percent: the locked groups (cache order) that list groupId and open at percent or less.
std::vector<std::string> GroupsToUnlock(const std::vector<NewGroup>& groups, const std::string& groupId, int percent);

}  // namespace VIPPurchaseRules

}  // namespace game
