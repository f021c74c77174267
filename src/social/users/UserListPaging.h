#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/social/users/SocialTypes.h"

#include <string>
#include <vector>

namespace game {

// The paging, search and local edits of one user list, apart from its screen.
class UserListPaging {
public:
    static constexpr int PAGE_SIZE = 300;
    static constexpr float SEARCH_DELAY = 0.75f;  // seconds after the last key of a long search

    enum class SearchStart { Nothing, Now, Delayed };

    explicit UserListPaging(SocialTab tab) : currentTab(tab) {}

    // Back to the first page (cursor "0").
    void ResetPaging();
    // Takes a new search text and says when to search for it.
    SearchStart OnSearchEnter(const std::string& value);
    // Whether a reply to a search made with key sk still applies.
    bool IsSearchValid(const std::string& sk) const;
    // One page arrived; count is the server's total for the list.
    void GetUsers(std::vector<UserDetailsResponseModel> usersList, int count);
    // Takes in a reply to the page request; false when it no longer applies.
    bool TakePage(std::vector<UserDetailsResponseModel> usersList, int count, const std::string& searchKey,
                  bool fromSearch);
    // False when there was no such user.
    bool RemoveUser(const std::string& uId);
    // The effects of a follow change or a block from a row on this list.
    enum class RowChange { Nothing, Remove, Relation };
    RowChange ItemButtonTap(bool follow, SocialFriendType prevType, SocialFriendType& newType) const;
    bool ItemBlockRemoves(SocialFriendType prevType) const;

    SocialTab currentTab;
    int pageNo = 0;
    bool isPagingOver = false;
    std::string timeStamp = "0";
    std::string searchString;
    std::string lastSearchedKey;
    int totalCount = 0;
    std::vector<UserDetailsResponseModel> items;
};

}  // namespace game
