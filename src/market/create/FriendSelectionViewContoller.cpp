/*
 * Runs the friend picker: it requests pages of friends, lets FriendPaging decide what each reply
 * changes, and redraws the notes and the list. Start resets the paging and asks for the first page
 * after a short delay; later pages come through Search, called by the list's row binding or by
 * OnAPICall. Choosing a row ends in the composer for a direct trade.
 */
#include "src/market/create/FriendSelectionViewContoller.h"

#include "src/core/analytics/AnalyticsManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeChat.h"
#include "src/market/MarketScreens.h"
#include "src/market/create/FriendCell.h"
#include "src/market/create/FriendSelectionTableView.h"
#include "src/market/trade/TradeComposerHandOver.h"
#include "src/ui/TableViewCell.h"

#include "engine/tasks/TaskScheduler.h"

#include <string>
#include <utility>

namespace game {

void FriendSelectionViewContoller::Start() {
    MosvalBase::Start();
    paging = FriendPaging{};
    engine::Invoke(*this, "GetData", FIRST_PAGE_DELAY, [this] { GetData(); });
}

void FriendSelectionViewContoller::GetData() {
    FriendList* friends = Offered<FriendList>();
    AnalyticsManager::FirePage(PAGE_VIEW, "");
    // Without a friend list the screen still leaves its waiting state: an empty page is applied
    // and a note appears.
    if (!friends) {
        paging.ApplyPage(false, {});
        return Reload();
    }
    market::StartSpinner();
    friends->GetFriendsList(paging.pageNo, FriendPaging::MAX_LIMIT, paging.searchString,
                            [self = engine::Ref(this)](bool ok, std::vector<UserDetailsResponseModel> users, std::string) {
                                // The spinner is stopped before the check on self, because it was
                                // started outside this panel's own state and must end even when
                                // the panel is gone.
                                market::StopSpinner();
                                if (!self) return;
                                self->paging.ApplyPage(ok, std::move(users));
                                self->Reload();
                            });
}

void FriendSelectionViewContoller::Search() {
    FriendList* friends = Offered<FriendList>();
    if (!friends) return;
    market::StartSpinner();
    // The reply brings back the key it was made for, and ApplyNextPage compares that with the
    // current searchString.
    friends->GetFriendsList(paging.pageNo, FriendPaging::MAX_LIMIT, paging.searchString,
                            [self = engine::Ref(this)](bool ok, std::vector<UserDetailsResponseModel> users, std::string key) {
                                market::StopSpinner();
                                if (self && self->paging.ApplyNextPage(ok, std::move(users), key)) self->Reload();
                            });
}

bool FriendSelectionViewContoller::OnAPICall() {
    if (!paging.isPagingOver) Search();
    return true;
}

void FriendSelectionViewContoller::SetNoUsersText() {
    if (noFriends) noFriends->SetActive(paging.ShowsNoFriends());
    if (noMatchFound) noMatchFound->SetActive(paging.ShowsNoMatchFound());
}

// The list is shown once a page has come; its enabling binds the rows.
void FriendSelectionViewContoller::Reload() {
    SetNoUsersText();
    if (!newTableView) return;
    // Enabling the list already schedules a Refresh, so a second one here would only repeat the
    // work.
    if (!newTableView->gameObject().activeSelf()) return newTableView->gameObject().SetActive(true);
    newTableView->Refresh();
}

void FriendSelectionViewContoller::OnSelectCell(TableViewCell& selectedCell, bool isCellSelected) {
    // The callback also reports a row losing its selection, which must not open a composer.
    if (!isCellSelected) return;
    const auto* row = selectedCell.gameObject().GetComponent<FriendCell>();
    if (!row) return;
    const UserDetailsResponseModel& user = row->BidUser();
    selectedFriend = BidUserDetails(user.user_id, user.nick_name, user.profile_picture);
    OpenNewTradeComposer(selectedFriend, ETradeType::direct);
}

}  // namespace game
