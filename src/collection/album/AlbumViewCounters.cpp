// The album screen's group counters, their merge into the shown groups, and the VIP path's
// unlocks and completion reports.
#include "src/collection/album/AlbumView.h"

#include "src/collection/album/GroupCounterMerge.h"
#include "src/collection/groups/GroupUnlockRules.h"
#include "src/core/GameServices.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/services/CollectionCache.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"

#include <nlohmann/json.hpp>

namespace game {

// A failed reply keeps the earlier counters. On success SetData runs only while isTabSwitching is
// set, so a reply that comes in after a switch to another tab just stores the counts.
void AlbumView::GetCounterForCollectionAndSubCollection() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    CardsAPI(api).GetCollectionAndSubCollectionCounter(
        [self = engine::Ref(this)](bool success, std::vector<CollectionCounter>, std::vector<GroupCounter> groups) {
            if (!self || !success) return;
            self->groupCounter = std::move(groups);
            if (self->isTabSwitching) self->SetData();
        });
}

// Does nothing until a counter reply has filled groupCounter. GetCollection takes its groups from
// the tree, so counts copied there are already present at the next album choice.
void AlbumView::AddCountersInSubCollection() {
    if (groupCounter.empty()) return;
    MergeGroupCounters(newGroups, groupCounter);
    // The tree's own records carry the counts too, for the screens that read them later.
    if (CollectionCache::Current().Held())
        CopyGroupCounts(CollectionCache::Current().Held()->allgroups, newGroups);
}

void AlbumView::GetCounterForDynamicCollectionAndSubCollection(const std::vector<UnlockedGroups>& groups,
                                                               const std::string& collID) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    CardsAPI(api).GetCollectionAndSubCollectionCounter([self = engine::Ref(this), groups, collID](
                                                  bool success, std::vector<CollectionCounter>, std::vector<GroupCounter> counters) {
        if (!self || !success) return;
        self->groupCounter = counters;
        // An empty list stands in when no tree is held, so the decision still runs on the groups
        // and counters.
        const std::vector<NewGroup> tree = CollectionCache::Current().Held() ? CollectionCache::Current().Held()->allgroups : std::vector<NewGroup>{};
        const VipGroupDecision decision = DecideAfterVipPurchase(groups, tree, counters);
        for (const std::string& completed : decision.completed) self->SubColectionCompletionDone(collID, completed);
        APIHandler* client = GameServices::Current().api();
        if (!client) return;
        // One request goes out per set, less the groups the gate turns away. For a set of g1 and
        // g2 with g1 already pending, TryBegin refuses g1 and only g2 is sent; with both pending
        // the body stays empty and the set is skipped.
        for (const std::vector<std::string>& ids : decision.unlockSets) {
            Unlockbody body;
            body.attributes.coll_id = {collID};
            // Groups whose unlock is out already wait for that reply.
            for (const std::string& id : ids)
                if (!self->collectionView || self->collectionView->unlockGate.TryBegin(id)) body.attributes.groups.push_back(id);
            if (body.attributes.groups.empty()) continue;
            // sent is a copy, as body ends with this pass of the loop. The gate is released for
            // exactly these ids whether the unlock worked or not, or they could not be tried
            // again.
            CardsAPI(client).UpdateSubCollectionLockStatus(true, body, [self, sent = body.attributes.groups](bool unlocked) {
                if (!self) return;
                if (self->collectionView)
                    for (const std::string& id : sent) self->collectionView->unlockGate.End(id);
                if (unlocked) self->GetCounterForCollectionAndSubCollection();
            });
        }
    });
}

// For collection c1 and group g1 the body is {"attributes":{"coll_id":"c1","group_id":"g1"}}. A
// successful reply refreshes the local collection data and then asks for new counters.
void AlbumView::SubColectionCompletionDone(const std::string& collID, const std::string& groupID) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    nlohmann::ordered_json body = {{"attributes", {{"coll_id", collID}, {"group_id", groupID}}}};
    CardsAPI(api).ComplettionOfSubColelction(true, body.dump(), [self = engine::Ref(this)](bool success, std::optional<Reward>) {
        if (!self || !success) return;
        CollectionCache::Current().UpdateCollectionDataInLocal();
        self->GetCounterForCollectionAndSubCollection();
    });
}

}  // namespace game
