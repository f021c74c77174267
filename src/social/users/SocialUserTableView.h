#pragma once

#include "src/social/users/SocialTypes.h"
#include "src/social/users/UserListPaging.h"
#include "src/ui/OwnGrid.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class InputField;
}  // namespace engine

namespace game {

class SocialFriendItem;

// The grid of one user list: a row a user, the next page asked for six rows before the end.
class SocialNewTableView : public OwnGrid<UserDetailsResponseModel> {};

// One of the four user lists of the social screen: pages of 300 users, a search field, and the
// local edits after a follow change or a block from a row.
class SocialUserTableView : public engine::Behaviour {
public:
    static constexpr int PAGE_AHEAD = 6;
    static constexpr float FIRST_LOAD_DELAY = 0.1f;

    // The first page, from the top of the list.
    void GetData();
    // The next page, or the first page of a new search; nothing while a sub-screen is open.
    void Search();
    void OnSearchEnter(const std::string& value);
    void DelayedSearch();
    // Asks for the next page unless the paging is over or a page is on its way.
    bool OnAPICall();
    void RemoveUser(const std::string& uId);
    void ItemButtonTap(bool follow, SocialFriendType prevType, SocialFriendItem& item);
    void ItemBlockButton(bool blocked, SocialFriendType prevType, SocialFriendItem& item);
    const UserListPaging& Paging() const { return _paging; }

    SocialTab currentTab = SocialTab::AllUsers;  // set by the template
    engine::Ref<SocialNewTableView> grid;
    engine::Ref<engine::InputField> searchField;
    engine::Ref<engine::GameObject> viewport, emptyState, noMatch;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Request(bool fromSearch, bool toTop);
    void OnPage(bool ok, std::vector<UserDetailsResponseModel> users, int count, const std::string& searchKey,
                bool fromSearch);
    void SetNoUsersText();
    void Reload();
    void ShowCount() const;

    UserListPaging _paging{SocialTab::AllUsers};
    engine::Subscription _searchChanged;
    bool _isLoaded = false;
    bool _pageInFlight = false;
};

}  // namespace game
