/*
 * Runs one user list: it asks the server for pages, feeds them to UserListPaging and shows the
 * result in the grid. Requests start in GetData or Search, meet in Request, and come back through
 * the main thread queue to OnPage, which redraws only if the paging accepts the reply. The grid
 * reads the paging's own vector, so a removal or relation change is made there first and shown
 * afterwards. Awake must connect the grid before the first page arrives.
 */
#include "src/social/users/SocialUserTableView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/social/SocialView.h"
#include "src/social/users/SocialFriendItem.h"
#include "src/social/net/SocialAPI.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <utility>

namespace game {

namespace {

constexpr const char* DELAYED_SEARCH = "DelayedSearch";

}  // namespace

void SocialUserTableView::Awake() {
    // _paging is constructed for AllUsers, so the tab set on the component has to be copied in
    // before paging rules depend on it.
    _paging.currentTab = currentTab;
    SocialNewTableView* table = grid.get();
    if (!table) return;
    table->adataObject = this;
    // Hands out the address of the live vector, so later pages and removals need no new assignment
    // here; it gives null once the view is gone.
    table->ownerList = [self = engine::Ref(this)]() -> std::vector<UserDetailsResponseModel>* {
        return self ? &self->_paging.items : nullptr;
    };
    table->K = PAGE_AHEAD;
    // A slow scroll past the trigger row pages too; a page on its way is not asked for twice.
    table->velocityRequired = false;
    table->bindItem = [self = engine::Ref(this)](TableViewCell& cell, UserDetailsResponseModel& user, int) {
        if (!self) return;
        if (auto* row = cell.gameObject().GetComponent<SocialFriendItem>()) row->Load(user, self.get());
    };
    table->fetchNextPage = [self = engine::Ref(this)] {
        if (self) self->OnAPICall();
    };
}

void SocialUserTableView::Start() {
    _paging.currentTab = currentTab;
    _paging.ResetPaging();
    _paging.items.clear();
    engine::Invoke(*this, "GetData", FIRST_LOAD_DELAY, [this] { GetData(); });
    _isLoaded = true;
}

void SocialUserTableView::OnEnable() {
    if (searchField) {
        // Cleared without notifying, because an empty text would otherwise count as a search to
        // start at once.
        searchField->SetTextWithoutNotify("");
        _searchChanged = searchField->onValueChanged.Subscribe([this](std::string value) { OnSearchEnter(value); });
    }
    _paging.searchString.clear();
    _paging.lastSearchedKey.clear();
    if (SocialView* screen = SocialView::Current(); screen && screen->totalFriendsCount)
        screen->totalFriendsCount->SetText("");
    // Before Start has run, the first load is left to Start, so it is not scheduled twice. Later
    // enables go back to page 0 and load again; the old items stay until that page is taken.
    if (!_isLoaded) return;
    _paging.ResetPaging();
    engine::Invoke(*this, "GetData", FIRST_LOAD_DELAY, [this] { GetData(); });
}

void SocialUserTableView::OnDisable() {
    _searchChanged.Release();
    engine::CancelInvoke(*this, DELAYED_SEARCH);
    // The grid stays hidden after the next enable until Reload switches it back on.
    if (grid) grid->gameObject().SetActive(false);
}

// Passes fromSearch as false, so TakePage skips the key check for this reply, and scrolls the
// content back to the top.
void SocialUserTableView::GetData() { Request(false, true); }

void SocialUserTableView::Search() {
    const UIManager* ui = UIManager::Instance();
    if (ui && ui->GetSubViewCount() > 0) return;
    Request(true, false);
}

void SocialUserTableView::OnSearchEnter(const std::string& value) {
    switch (_paging.OnSearchEnter(value)) {
        case UserListPaging::SearchStart::Now: DelayedSearch(); break;
        case UserListPaging::SearchStart::Delayed:
            // Each further key drops the waiting search and restarts the 0.75 s delay. With long
            // texts entered at 0 s and 0.5 s, one search runs, at about 1.25 s.
            engine::CancelInvoke(*this, DELAYED_SEARCH);
            engine::Invoke(*this, DELAYED_SEARCH, UserListPaging::SEARCH_DELAY, [this] { DelayedSearch(); });
            break;
        case UserListPaging::SearchStart::Nothing: break;
    }
}

void SocialUserTableView::DelayedSearch() {
    // Page 0 makes TakePage replace the old rows with the results instead of appending to them.
    _paging.ResetPaging();
    Search();
}

bool SocialUserTableView::OnAPICall() {
    if (_paging.isPagingOver || _pageInFlight) return true;
    _pageInFlight = true;
    Search();
    return true;
}

void SocialUserTableView::Request(bool fromSearch, bool toTop) {
    APIHandler* api = GameServices::Current().api();
    if (!api) {
        // No reply will come without an API, so the flag is cleared here to let a later scroll ask
        // again.
        _pageInFlight = false;
        return;
    }
    Spinner::Current().StartOnPopUps();
    if (toTop && grid && grid->scrollRect && grid->scrollRect->content)
        grid->scrollRect->content->SetAnchoredPosition({0, 0});
    auto reply = [self = engine::Ref(this), fromSearch](bool ok, std::vector<UserDetailsResponseModel> users, int count,
                                                        std::string key) {
        // The reply is moved to the main thread queue before it touches the spinner, the paging or
        // the grid. The lambda is mutable so that the captured users can be moved on rather than
        // copied.
        MainThreadQueue::Enqueue([self, fromSearch, ok, users = std::move(users), count, key = std::move(key)]() mutable {
            // Stopped before self is checked, so the spinner ends even when the list was destroyed
            // while waiting.
            Spinner::Current().Stop();
            if (self) self->OnPage(ok, std::move(users), count, key, fromSearch);
        });
    };
    const int limit = UserListPaging::PAGE_SIZE;
    const std::string& key = _paging.searchString;
    switch (currentTab) {
        // All users are paged by the time stamp of the last user received, while the three
        // relation lists are paged by page number, starting at 0.
        case SocialTab::AllUsers:
            SocialAPI(api).GetAllUsers(true, _paging.timeStamp, limit, key,
                             [reply](bool ok, std::optional<UserCountResponseModel> data, std::string, std::string k) {
                                 // A reply without data is passed on as a failure, so OnPage
                                 // leaves the paging and the rows as they were.
                                 if (!data) return reply(false, {}, 0, k);
                                 reply(ok, std::move(data->list), data->count, k);
                             });
            break;
        case SocialTab::Friends: SocialAPI(api).GetFriendsList(_paging.pageNo, limit, key, reply); break;
        case SocialTab::Followers: SocialAPI(api).GetFollowersList(_paging.pageNo, limit, key, reply); break;
        case SocialTab::Following: SocialAPI(api).GetFollowingList(_paging.pageNo, limit, key, reply); break;
        default:
            // A tab without a user list sends nothing, so the spinner and the flag are undone here
            // instead of in a reply.
            Spinner::Current().Stop();
            _pageInFlight = false;
            break;
    }
}

void SocialUserTableView::OnPage(bool ok, std::vector<UserDetailsResponseModel> users, int count,
                                 const std::string& searchKey, bool fromSearch) {
    // Cleared before the checks, so a failed or outdated reply does not block the next page.
    _pageInFlight = false;
    if (!ok) return;
    if (!_paging.TakePage(std::move(users), count, searchKey, fromSearch)) return;
    // Must come before SetNoUsersText, which may hide the viewport again for a search without
    // matches and does not touch it outside a search.
    if (viewport) viewport->SetActive(true);
    SetNoUsersText();
    ShowCount();
    Reload();
}

void SocialUserTableView::RemoveUser(const std::string& uId) {
    // An unknown id changes nothing, so the count and the grid are left alone.
    if (!_paging.RemoveUser(uId)) return;
    ShowCount();
    SetNoUsersText();
    Reload();
}

void SocialUserTableView::ItemButtonTap(bool follow, SocialFriendType prevType, SocialFriendItem& item) {
    SocialFriendType now = prevType;
    switch (_paging.ItemButtonTap(follow, prevType, now)) {
        case UserListPaging::RowChange::Remove: RemoveUser(item.UserId()); break;
        case UserListPaging::RowChange::Relation:
            // The record in the list is changed as well as the row, since a row bound again later
            // is loaded from the record and would show the old relation.
            for (auto& user : _paging.items)
                if (user.user_id == item.UserId()) user.relation = static_cast<int>(now);
            item.SetRelation(now);
            break;
        case UserListPaging::RowChange::Nothing: break;
    }
}

void SocialUserTableView::ItemBlockButton(bool blocked, SocialFriendType prevType, SocialFriendItem& item) {
    if (blocked || !_paging.ItemBlockRemoves(prevType)) return;
    RemoveUser(item.UserId());
}

void SocialUserTableView::SetNoUsersText() {
    // Tests the key of the last page taken, not the text being typed, so the message matches the
    // rows on screen.
    const bool searching = !_paging.lastSearchedKey.empty();
    const bool empty = _paging.items.empty();
    if (searching) {
        if (emptyState) emptyState->SetActive(false);
        if (viewport) viewport->SetActive(!empty);
        if (noMatch) noMatch->SetActive(empty);
        return;
    }
    if (noMatch) noMatch->SetActive(false);
    if (emptyState) emptyState->SetActive(empty);
}

void SocialUserTableView::Reload() {
    SocialNewTableView* table = grid.get();
    if (!table) return;
    // OnDisable and the template leave the grid's object inactive, so it is switched on before the
    // data is built.
    if (!table->gameObject().activeSelf()) table->gameObject().SetActive(true);
    table->BuildData();
    table->Refresh(false, false);
}

void SocialUserTableView::ShowCount() const {
    SocialView* screen = SocialView::Current();
    // Shows the total of the whole list even during a search, because GetUsers does not store the
    // count of search results.
    if (screen && screen->totalFriendsCount) screen->totalFriendsCount->SetText(std::to_string(_paging.totalCount));
}

}  // namespace game
