// The group tile's unlock request and the tile-load decision, and the opening of its card panel.
#include "src/collection/AlbumDialogs.h"
#include "src/collection/lists/CardViewPanel.h"
#include "src/collection/groups/CollectionGroupCell.h"
#include "src/collection/groups/CollectionView.h"
#include "src/collection/groups/GroupUnlockRules.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/CollectionCache.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"

#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace game {

// The rule is in the free function of the same name. The game:: qualifier is needed because a
// plain call here would find this member instead. It weighs the tile's group against the view's
// whole list. The listed groups are kept on the tile, and a request goes out only when the
// decision asks for one.
void CollectionGroupCell::FindGroupsToUnlock() {
    if (!Item || !m_CollectionView) return;
    const TileUnlockDecision decision = game::FindGroupsToUnlock(*Item, m_CollectionView->groupItems);
    _unlockSubCollection = decision.listed;
    if (decision.unlock) UnlockSubCollection();
}

void CollectionGroupCell::UnlockSubCollection() {
    // These checks come before TryBegin, so an early return cannot leave the gate held for this
    // id.
    APIHandler* api = GameServices::Current().api();
    if (!api || !Item || !m_CollectionView) return;
    const std::string id = Item->_id;
    // One request for a group at a time: a reply is on its way for the others.
    if (!m_CollectionView->unlockGate.TryBegin(id)) return;
    Unlockbody body;
    body.attributes.groups = {id};
    body.attributes.coll_id = {Item->collection_id};
    // The tile may be gone or reloaded when the reply comes, so the id is captured by value. The
    // gate is ended before the tile is looked at: otherwise a lost tile would keep its id held and
    // block later requests for that group.
    CardsAPI(api).UpdateSubCollectionLockStatus(true, body, [self = engine::Ref(this), view = m_CollectionView, id](bool success) {
        if (view) view->unlockGate.End(id);
        if (!self) return;
        if (!self->Item || self->Item->_id != id) return;  // the tile shows another group now
        self->OnUnlockReply(success);
    });
}

// Reads Item without a check, so callers must have made sure it is set. A failure marks the group
// locked and leaves the panel as it is.
void CollectionGroupCell::OnUnlockReply(bool success) {
    if (!success) {
        Item->is_lcked = 1;
        return;
    }
    if (m_LockPanel) m_LockPanel->SetActive(false);
    Item->is_lcked = 0;
    AlbumDialogs::Information(
        "UNLOCK TIP", fmt::format("\"<color=#FFDB2BFF>{0}</color>\" COLLECTION & PACK IS NOW UNLOCKED", Item->group_name));
    CollectionCache::Current().UpdateCollectionDataInLocal();
}

void CollectionGroupCell::OpenCardPanel(const std::vector<MetaCards>& needCards, const std::vector<Card>& owned) {
    // Rebuilt before the exits below, so need is current even when no panel opens.
    need.clear();
    for (const MetaCards& meta : needCards) need.push_back(CreateCardModelFromNeedCards(meta));
    UIManager* ui = UIManager::Instance();
    if (!ui || !engine::Resources::Load(CARDS_PANEL_PATH)) return;
    engine::GameObject* panel = ui->CreateSubScreen(CARDS_PANEL_PATH, 2, true);
    if (!panel || !Item) return;
    panel->transform().SetLocalPosition({0, -50, 0});
    if (auto* cards = panel->GetComponent<CardViewPanel>())
        cards->SetData(need, owned, true, Item->collection_id, Item->_id, collection.collection_name, Item->group_name);
}

}  // namespace game
