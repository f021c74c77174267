/*
 * Decides which locked groups may open, and tracks the unlock requests that are out. The decision
 * functions only read their arguments and return a result, so sending a request is left to the
 * caller. FindGroupsToUnlock compares the exact percent with the threshold, while
 * DecideAfterVipPurchase compares the rounded one, so 99 of 200 misses a threshold of 50 in the
 * first and reaches it in the second.
 */
#include "src/collection/groups/GroupUnlockRules.h"

#include "src/collection/groups/GroupProgress.h"
#include "src/model/GroupProgressRule.h"

#include <algorithm>

namespace game {

namespace {

// The completion in percent, unrounded; negative for a group without cards.
double ExactPercent(int owned, int count) {
    // A negative result keeps a group without cards below even a threshold of 0.
    return count > 0 ? static_cast<double>(owned) / count * 100.0 : -1.0;
}

// Shared gate of the two checks below; the test for a non-empty list must stay, because
// UnlocksOnReturn calls front() on it.
bool LockedAndFirstListed(const NewGroup& group, int percent) {
    return group.is_lcked == 1 && percent >= group.unlck_pct && !group.unlck_grps.empty();
}

}  // namespace

TileUnlockDecision FindGroupsToUnlock(const NewGroup& locked, const std::vector<NewGroup>& shownGroups) {
    TileUnlockDecision decision;
    for (const std::string& id : locked.unlck_grps) {
        auto found = std::find_if(shownGroups.begin(), shownGroups.end(), [&](const NewGroup& g) { return g._id == id; });
        if (found == shownGroups.end()) continue;
        decision.listed.push_back(*found);
        // One group at the threshold is enough, but the loop goes on so that listed collects the
        // rest. With a threshold of 50, 3 of 8 (37.5) fails and 4 of 8 passes.
        if (ExactPercent(found->user_group_count, found->group_cards_count) >= locked.unlck_pct) decision.unlock = true;
    }
    return decision;
}

bool UnlocksOnReturn(const NewGroup& group, int percent, const std::string& groupId) {
    return LockedAndFirstListed(group, percent) && group.unlck_grps.front() == groupId;
}

bool UnlocksFromInventory(const NewGroup& group, int percent, const std::string& groupId) {
    return LockedAndFirstListed(group, percent) && group._id == groupId;
}

VipGroupDecision DecideAfterVipPurchase(const std::vector<UnlockedGroups>& touched, const std::vector<NewGroup>& groups,
                                        const std::vector<GroupCounter>& counters) {
    VipGroupDecision decision;
    for (const UnlockedGroups& entry : touched) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const NewGroup& g) { return g._id == entry.group_id; });
        auto counter =
            std::find_if(counters.begin(), counters.end(), [&](const GroupCounter& c) { return c._id == entry.group_id; });
        // An unknown group counts as having no cards and is skipped below; a missing counter
        // counts as 0 owned.
        const int count = group == groups.end() ? 0 : group->group_cards_count;
        const int owned = counter == counters.end() ? 0 : counter->cnt;
        if (count < 1 || owned < 0) continue;
        // Complete only with every card owned: 199 of 200 rounds to 100 but is not complete.
        if (GroupProgress(owned, count).IsComplete()) {
            decision.completed.push_back(entry.group_id);
            continue;
        }
        // Rounded half to even: 99 of 200 (49.5) reads 50 and unlocks.
        const int pct = GroupProgressRule::Percent(owned, count);
        // This floor comes before the candidates' own thresholds, so a group at 40 percent opens
        // nothing, even where a candidate asks for 30.
        if (pct < 50) continue;
        std::vector<std::string> unlock;
        for (const NewGroup& candidate : groups) {
            const auto& listed = candidate.unlck_grps;
            if (candidate.is_lcked != 1 || candidate.unlck_pct > pct) continue;
            if (std::find(listed.begin(), listed.end(), entry.group_id) != listed.end()) unlock.push_back(candidate._id);
        }
        if (!unlock.empty()) decision.unlockSets.push_back(std::move(unlock));
    }
    return decision;
}

bool UnlockRequestGate::TryBegin(const std::string& groupId) {
    // insert reports false for an id already in the set, so the test and the marking are one step.
    return _inFlight.insert(groupId).second;
}

void UnlockRequestGate::End(const std::string& groupId) {
    _inFlight.erase(groupId);
}

}  // namespace game
