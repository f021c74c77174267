/*
 * Loads the viewer's blocked users page by page and shows them in a table of pooled rows, each
 * able to unblock its user. The items list is what the table draws from: the callbacks set on
 * enable read its size and fill rows from it, and a change to it ends in a reload. Network answers
 * pass through the main-thread queue before they touch the screen. A row whose unblock succeeds
 * reports to its owner, which drops the entry and reloads.
 */
#include "src/social/users/BlockedUsersTableView.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/ui/TableView.h"
#include "src/social/net/SocialAPI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void BlockedUsersTableView::Start() {
    if (noDataobject) noDataobject->SetActive(false);
    GetPage(0);
}

void BlockedUsersTableView::OnEnable() {
    if (!tableView) return;
    tableView->cellCountForTableView = [self = engine::Ref(this)](TableView&) {
        if (!self) return 0;
        if (self->noDataobject) self->noDataobject->SetActive(self->items.empty());
        // The cast keeps both returns int; the lambda's return type is deduced, so they have to
        // agree.
        return static_cast<int>(self->items.size());
    };
    tableView->willShowCellAtIndex = [self = engine::Ref(this)](TableView&, TableViewCell& cell, int index) {
        auto* row = cell.gameObject().GetComponent<BlockedUserItem>();
        // An index outside the current list leaves the row as it is instead of reading past the
        // end.
        if (!self || !row || index < 0 || index >= static_cast<int>(self->items.size())) return;
        row->Load(self->items[static_cast<std::size_t>(index)], self.get());
    };
}

// Without its callbacks the table can't fill rows from a disabled screen; OnEnable sets them
// again.
void BlockedUsersTableView::OnDisable() {
    if (!tableView) return;
    tableView->cellCountForTableView = nullptr;
    tableView->willShowCellAtIndex = nullptr;
}

// Every page: a full page may have more behind it, an empty or repeated one ends the walk.
void BlockedUsersTableView::GetPage(int page) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    if (page == 0) Spinner::Current().Start(gameObject());
    SocialAPI(api).GetBlockedUsers("", PAGE, page, [self = engine::Ref(this), page](bool ok, std::vector<BlockedUserDetails> list) {
        MainThreadQueue::Enqueue([self, page, ok, list = std::move(list)] {
            // Comes before the checks, so a failed request or a closed screen doesn't leave the
            // spinner running.
            Spinner::Current().Stop();
            if (!self || !ok) return;
            if (page == 0) self->items.clear();
            bool added = false;
            for (const auto& user : list) {
                // Users are matched by id, so one who turns up on two pages still gets a single
                // row.
                const bool known = std::any_of(self->items.begin(), self->items.end(),
                                               [&](const BlockedUserDetails& u) { return u.user_id == user.user_id; });
                if (known) continue;
                self->items.push_back(user);
                added = true;
            }
            self->ReLoad();
            // With PAGE at 100, a page of 100 with at least one new user asks for the next; a page
            // of 30 ends the walk, and so does one of 100 known users.
            if (added && list.size() >= static_cast<std::size_t>(PAGE)) self->GetPage(page + 1);
        });
    });
}

void BlockedUsersTableView::ReLoad() {
    if (tableView) tableView->Reload();
    if (noDataobject) noDataobject->SetActive(items.empty());
}

// An id that isn't listed removes nothing, but the table still reloads.
void BlockedUsersTableView::RemoveItem(const BlockedUserDetails& details) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const BlockedUserDetails& u) { return u.user_id == details.user_id; });
    if (found != items.end()) items.erase(found);
    ReLoad();
}

void BlockedUserItem::Load(const BlockedUserDetails& userDetails, BlockedUsersTableView* blockedUsersTableView) {
    details = userDetails;
    _owner = blockedUsersTableView;
    // A pooled row may come back with its button still disabled by a request for the user it
    // showed before.
    if (unblockButton) unblockButton->SetInteractable(true);
    SetView();
}

void BlockedUserItem::SetView() {
    if (nickNameText) nickNameText->SetPlainText(details.nick_name);
    // Cleared first so that the former user's picture doesn't linger; without a picture address
    // the slot stays that way.
    if (profile_Pic) profile_Pic->SetSprite(nullptr);
    if (details.profile_picture.empty()) return;
    const std::string id = details.user_id;
    MediaCache::Current().GetProfilePic(details.profile_picture, false, [self = engine::Ref(this), id](std::shared_ptr<engine::Sprite> sprite) {
        // A pooled row may show another user by now.
        if (self && self->profile_Pic && self->details.user_id == id) ShowFetchedPicture(*self->profile_Pic, std::move(sprite));
    });
}

void BlockedUserItem::OnUnBlockTapAction() {
    APIHandler* api = GameServices::Current().api();
    if (!api || (unblockButton && !unblockButton->interactable())) return;
    if (unblockButton) unblockButton->SetInteractable(false);
    // The record is copied at the tap, because the row may show another user when the answer comes
    // and the removal must name the one who was unblocked.
    SocialAPI(api).UnBlockUser(details.user_id, [self = engine::Ref(this), user = details](bool ok) {
        MainThreadQueue::Enqueue([self, ok, user] {
            if (!self) return;
            if (self->unblockButton) self->unblockButton->SetInteractable(true);
            if (ok && self->_owner) self->_owner->RemoveItem(user);
        });
    });
}

}  // namespace game
