/*
 * Keeps the state of one user list and decides what a search text, a page or a row action does to
 * it, without touching the screen. ResetPaging starts a new run of pages; TakePage then checks a
 * reply, replaces or extends items and moves the cursor through GetUsers. The row methods either
 * edit items or just return a decision for the caller to carry out.
 */
#include "src/social/users/UserListPaging.h"

#include <algorithm>
#include <utility>

namespace game {

void UserListPaging::ResetPaging() {
    pageNo = 0;
    isPagingOver = false;
    timeStamp = "0";
}

UserListPaging::SearchStart UserListPaging::OnSearchEnter(const std::string& value) {
    const auto first = value.find_first_not_of(" \t\r\n\f\v");
    // Only leading white space is cut, so "  bob" becomes "bob" and is searched at once, while
    // "bob " has length 4 and waits. A text of spaces alone counts as empty and brings the full
    // list back.
    searchString = first == std::string::npos ? "" : value.substr(first);
    const std::size_t length = searchString.size();
    if (length == 0 || length == 3) return SearchStart::Now;
    if (length >= 4) return SearchStart::Delayed;
    return SearchStart::Nothing;
}

bool UserListPaging::IsSearchValid(const std::string& sk) const {
    // One or two characters start no search of their own, so the reply on its way is still taken:
    // "ann" cut to "an" keeps the "ann" results. If "bob" has replaced "ann", the "ann" reply is
    // refused.
    return searchString == sk || searchString.size() == 1 || searchString.size() == 2;
}

bool UserListPaging::TakePage(std::vector<UserDetailsResponseModel> usersList, int count,
                              const std::string& searchKey, bool fromSearch) {
    if (fromSearch && !IsSearchValid(searchKey)) return false;
    if (pageNo == 0) items.clear();
    // Set before GetUsers, which uses it to tell a search page from a page of the full list.
    lastSearchedKey = searchString;
    // The cursor is read before the users are moved away, and an empty page leaves it unchanged.
    if (currentTab == SocialTab::AllUsers && !usersList.empty()) timeStamp = usersList.back().created_date_time;
    GetUsers(std::move(usersList), count);
    return true;
}

void UserListPaging::GetUsers(std::vector<UserDetailsResponseModel> usersList, int count) {
    if (lastSearchedKey.empty()) totalCount = count;
    const std::size_t received = usersList.size();
    if (items.empty()) {
        items = std::move(usersList);
    } else {
        items.insert(items.end(), std::make_move_iterator(usersList.begin()), std::make_move_iterator(usersList.end()));
    }
    // A relation list ends at a short page: 300 users raise pageNo by one, 120 end it. All users
    // end only at an empty page, so a last page of 120 is followed by one more request.
    const bool over = currentTab == SocialTab::AllUsers ? received == 0 : received < static_cast<std::size_t>(PAGE_SIZE);
    if (over) {
        isPagingOver = true;
        pageNo = 0;
    } else {
        ++pageNo;
    }
}

bool UserListPaging::RemoveUser(const std::string& uId) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& u) { return u.user_id == uId; });
    if (found == items.end()) return false;
    items.erase(found);
    // Lowers the stored total without asking the server, and never below zero.
    totalCount = std::max(0, totalCount - 1);
    return true;
}

// newType is written only when Relation is returned. On AllUsers, following a Follower gives
// Friend, and unfollowing that Friend gives Follower again. On a relation list the user no longer
// belongs there, so the row goes.
UserListPaging::RowChange UserListPaging::ItemButtonTap(bool follow, SocialFriendType prevType,
                                                        SocialFriendType& newType) const {
    using T = SocialFriendType;
    const bool users = currentTab == SocialTab::AllUsers;
    if (follow) {
        if (currentTab == SocialTab::Followers && prevType == T::Follower) return RowChange::Remove;
        if (users && prevType == T::None) return newType = T::Following, RowChange::Relation;
        if (users && prevType == T::Follower) return newType = T::Friend, RowChange::Relation;
        return RowChange::Nothing;
    }
    if (currentTab == SocialTab::Friends && prevType == T::Friend) return RowChange::Remove;
    if (currentTab == SocialTab::Following && prevType == T::Following) return RowChange::Remove;
    if (users && prevType == T::Friend) return newType = T::Follower, RowChange::Relation;
    if (users && prevType == T::Following) return newType = T::None, RowChange::Relation;
    return RowChange::Nothing;
}

bool UserListPaging::ItemBlockRemoves(SocialFriendType prevType) const {
    using T = SocialFriendType;
    switch (currentTab) {
        case SocialTab::AllUsers: return true;
        case SocialTab::Friends: return prevType == T::Friend;
        case SocialTab::Following: return prevType == T::Following;
        case SocialTab::Followers: return prevType == T::Follower;
        default: return false;
    }
}

}  // namespace game
