#pragma once

#include "src/model/CollectionCounters.h"
#include "src/model/NewCollection.h"

#include <set>
#include <string>
#include <vector>

namespace game {

// The tile-load decision for a locked group: the listed groups found among the shown ones, and
// whether one of them is complete enough to unlock it. A listed group without cards unlocks nothing.
struct TileUnlockDecision {
    std::vector<NewGroup> listed;
    bool unlock = false;
};
TileUnlockDecision FindGroupsToUnlock(const NewGroup& locked, const std::vector<NewGroup>& shownGroups);

// Back from a group's card panel that reported percent for groupId: the locked group opens when
// the first group it lists is that one and the percent reaches its threshold.
bool UnlocksOnReturn(const NewGroup& group, int percent, const std::string& groupId);
// The collections tab was selected: as above, but the reported group is the locked group itself.
bool UnlocksFromInventory(const NewGroup& group, int percent, const std::string& groupId);

// What a VIP purchase that added cards to groups asks of the server.
struct VipGroupDecision {
    std::vector<std::string> completed;                // groups whose every card is owned now
    std::vector<std::vector<std::string>> unlockSets;  // one unlock request for each set
};
VipGroupDecision DecideAfterVipPurchase(const std::vector<UnlockedGroups>& touched, const std::vector<NewGroup>& groups,
                                        const std::vector<GroupCounter>& counters);

// Keeps at most one unlock request in flight for each group.
class UnlockRequestGate {
public:
    // False while a request for groupId is out; otherwise marks it out.
    bool TryBegin(const std::string& groupId);
    void End(const std::string& groupId);
    bool InFlight(const std::string& groupId) const { return _inFlight.count(groupId) > 0; }

private:
    std::set<std::string> _inFlight;
};

}  // namespace game
