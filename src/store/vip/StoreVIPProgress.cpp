// The progress of the groups a VIP pack fills: counted when the item is filled (and sent with a
// dynamic purchase), counted again after a reveal, then completed or unlocking its dependants.
#include "src/store/vip/StoreVIPItem.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/services/CollectionCache.h"
#include "src/model/Reward.h"
#include "src/net/APIHandler.h"
#include "src/store/vip/VIPPurchaseRules.h"
#include "src/core/cards/CardsAPI.h"

namespace game {

namespace {

// The result is a reference, so the empty list is static: with no collection held, the caller
// still gets a vector that outlives the call.
const std::vector<NewGroup>& CachedGroups() {
    static const std::vector<NewGroup> none;
    return CollectionCache::Current().Held() ? CollectionCache::Current().Held()->allgroups : none;
}

}  // namespace

// Asks the server for the counters, then works out the groups from them and the cached collection.
// done runs only after a successful count; without a client, after a failed reply or once the item
// is gone it is never called, so nothing that must happen in every case can depend on it.
void StoreVIPItem::CountGroups(bool withTotals, std::function<void()> done) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    CardsAPI(api).GetCollectionAndSubCollectionCounter([self = engine::Ref(this), withTotals, done = std::move(done)](
                                                  bool ok, std::vector<CollectionCounter>, std::vector<GroupCounter> groups) {
        if (!ok) return;  // the progress stays as it was
        // The item's fields are written from the main thread queue, and self is tested there
        // because the item may go while the work waits.
        MainThreadQueue::Enqueue([self, withTotals, done, groups = std::move(groups)] {
            if (!self) return;
            self->groupCounter = groups;
            // The list is replaced as a whole, and CallDynamicPackPurchaseAPI later sends it as it
            // stands. An empty result leaves the scalar fields below at their earlier values.
            self->_unlockedGroups = VIPPurchaseRules::CountGroups(self->_vipData, CachedGroups(), groups, withTotals);
            if (!self->_unlockedGroups.empty()) {
                // The scalar fields hold the last group counted.
                const UnlockedGroups& last = self->_unlockedGroups.back();
                self->_remaingCount = last.remaining_count;
                self->percent = last.com_per;
                // A group the server sent no counter for counts as 0 cards owned.
                auto counter = std::find_if(groups.begin(), groups.end(), [&](const GroupCounter& c) { return c._id == last.group_id; });
                self->userHavingCardsCount = counter == groups.end() ? 0 : counter->cnt;
                self->_totalCount = self->userHavingCardsCount + last.remaining_count;
                // A fraction of 1, unlike percent: 30 cards owned and 10 remaining give a total of
                // 40 and 0.75 here. A total of 0 would divide by zero, so it yields 0.
                self->percentage = self->_totalCount > 0 ? static_cast<float>(self->userHavingCardsCount) / static_cast<float>(self->_totalCount) : 0;
            }
            if (done) done();
        });
    });
}

void StoreVIPItem::GetAllCounters() {
    CountGroups(false, [self = engine::Ref(this)] {
        if (!self) return;
        // The first count only marks the item as loaded; each later one also refreshes the packs.
        const bool reload = self->isLoaded;
        self->isLoaded = true;
        if (reload) self->RefreshPacks();
    });
}

void StoreVIPItem::CalculateTheRemaingCardsInGroup() {
    CountGroups(true, [self = engine::Ref(this)] {
        if (!self) return;
        APIHandler* api = GameServices::Current().api();
        if (!api) return;
        const std::string collection = self->_vipData.collection_ids.empty() ? "" : self->_vipData.collection_ids.front();
        // Takes whatever arguments a reply brings and ignores them, so an unlock request is
        // followed by a recount whether or not it succeeded. It calls GetAllCounters, not this
        // method, so a recount cannot start another round of completions.
        auto recount = [self](auto&&...) {
            MainThreadQueue::Enqueue([self] {
                if (self) self->GetAllCounters();
            });
        };
        for (const UnlockedGroups& group : self->_unlockedGroups) {
            // Complete only with every card owned: the percent reaches 100 then and only then.
            if (group.com_per >= 100) {
                const std::string body = VIPPurchaseRules::CompletionBody(self->_vipData, group.group_id);
                // Queued work outlives this loop, so it holds its own copy of the body and looks
                // the client up again when it runs.
                MainThreadQueue::Enqueue([body, recount] {
                    if (APIHandler* later = GameServices::Current().api())
                        CardsAPI(later).ComplettionOfSubColelction(true, body, [recount](bool ok, std::optional<Reward>) {
                            if (ok) recount();
                        });
                });
                continue;
            }
            const std::vector<std::string> unlock = VIPPurchaseRules::GroupsToUnlock(CachedGroups(), group.group_id, group.com_per);
            if (unlock.empty()) continue;
            Unlockbody body;
            body.attributes.groups = unlock;
            body.attributes.coll_id = {collection};
            CardsAPI(api).UpdateSubCollectionLockStatus(true, body, recount);
        }
    });
}

}  // namespace game
