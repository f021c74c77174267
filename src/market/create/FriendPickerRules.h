#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A friend's card count: the plain number below 1,000,000, else whole millions (rounded, half
// away from zero) with thousands separators and " M": 12,345,678 reads "12 M".
std::string FriendCardsText(std::int64_t cards);

// The partner picker's pages of friends: pages of MAX_LIMIT from 0; a short page ends paging.
class FriendPaging {
public:
    static constexpr int MAX_LIMIT = 100;
    static constexpr int PAGING_ROW_FROM_END = 6;
    static constexpr float PAGING_VELOCITY = 10;

    // The first page arrived; ok false counts as an empty page.
    void ApplyPage(bool ok, std::vector<UserDetailsResponseModel> users);
    // A next page's reply: applied only when it succeeded and was made for the current key.
    // False when it changed nothing.
    bool ApplyNextPage(bool ok, std::vector<UserDetailsResponseModel> users, const std::string& searchKey);
    // Filling row index of count rows while the list moves at velocityY asks for the next page.
    bool AsksNextPage(int index, float velocityY) const;

    // The note to show: a search that found nobody, or no friend at all.
    bool ShowsNoMatchFound() const { return !lastSearchedKey.empty() && items.empty(); }
    bool ShowsNoFriends() const { return lastSearchedKey.empty() && items.empty(); }

    std::vector<UserDetailsResponseModel> items;
    bool isPagingOver = false;
    int pageNo = 0;
    std::string searchString;  // the key sent with each request
    std::string lastSearchedKey;

private:
    void GetUsers(std::vector<UserDetailsResponseModel> users);
};

}  // namespace game
