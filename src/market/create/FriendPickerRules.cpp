/*
 * Formats a friend's card count and gathers the replies of the friend list into one vector. Both
 * reply methods end in GetUsers, which adds the page and then either moves pageNo on or ends
 * paging. AsksNextPage reads that state while rows are being bound, so one short page stops
 * further requests from scrolling.
 */
#include "src/market/create/FriendPickerRules.h"

#include <string>
#include <utility>

namespace game {

namespace {

std::string WithThousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right so that an insert never shifts a position still to come: 1234567
    // becomes 1234,567, then 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FriendCardsText(std::int64_t cards) {
    constexpr std::int64_t MILLION = 1'000'000;
    if (cards < MILLION) return std::to_string(cards);
    return WithThousands((cards + MILLION / 2) / MILLION) + " M";
}

void FriendPaging::ApplyPage(bool ok, std::vector<UserDetailsResponseModel> users) {
    lastSearchedKey = searchString;
    GetUsers(ok ? std::move(users) : std::vector<UserDetailsResponseModel>{});
}

bool FriendPaging::ApplyNextPage(bool ok, std::vector<UserDetailsResponseModel> users, const std::string& searchKey) {
    // A reply for another key must not mix into the current search. A failed one leaves pageNo
    // alone, so the same page can be asked for again.
    if (!ok || searchKey != searchString) return false;
    if (pageNo == 0) items.clear();
    lastSearchedKey = searchString;
    GetUsers(std::move(users));
    return true;
}

void FriendPaging::GetUsers(std::vector<UserDetailsResponseModel> users) {
    const bool shortPage = users.size() < static_cast<std::size_t>(MAX_LIMIT);
    if (items.empty()) {
        items = std::move(users);
    } else {
        for (auto& user : users) items.push_back(std::move(user));
    }
    if (shortPage) {
        isPagingOver = true;
        pageNo = 0;
    } else {
        ++pageNo;
    }
}

bool FriendPaging::AsksNextPage(int index, float velocityY) const {
    // With 100 friends held, only row 94 can ask.
    const int count = static_cast<int>(items.size());
    return index != 0 && index == count - PAGING_ROW_FROM_END && velocityY > PAGING_VELOCITY && !isPagingOver;
}

}  // namespace game
