/*
 * Exercises the paging state of the social user lists without a server or a screen: a test builds
 * a UserListPaging for one tab, feeds it search text, pages of made-up users or row taps, then
 * reads its public fields and results. Order matters within a test, because a page is judged
 * against the search text and page number that earlier calls left behind. The table tests build a
 * new object for each case, so no state leaks from one row to the next.
 */
#include "src/social/users/UserListPaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Ids and dates follow the index, so results can be predicted: the last row of Page(5) is "u4"
// with the date "2024-05-4". A second prefix keeps the ids of a later page apart from those of the
// first.
std::vector<UserDetailsResponseModel> Page(int size, const std::string& prefix = "u") {
    std::vector<UserDetailsResponseModel> page(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        page[static_cast<std::size_t>(i)].user_id = prefix + std::to_string(i);
        page[static_cast<std::size_t>(i)].created_date_time = "2024-05-" + std::to_string(i);
    }
    return page;
}

TEST(UserListPagingTest, SearchStartsByTheLengthOfTheTrimmedText) {
    using S = UserListPaging::SearchStart;
    // Leading spaces are dropped before counting but trailing ones stay: "  ab" counts two
    // characters and starts nothing, while "ab " counts three and starts at once. Text of only
    // spaces counts as empty.
    const struct {
        const char* text;
        S start;
        const char* kept;
    } cases[] = {
        {"", S::Now, ""},     {"a", S::Nothing, "a"},     {"ab", S::Nothing, "ab"},  {"abc", S::Now, "abc"},
        {"abcd", S::Delayed, "abcd"}, {"  ab", S::Nothing, "ab"}, {"  abc", S::Now, "abc"}, {"   ", S::Now, ""},
        {"ab ", S::Now, "ab "},
    };
    for (const auto& c : cases) {
        UserListPaging paging(SocialTab::Friends);
        EXPECT_EQ(paging.OnSearchEnter(c.text), c.start) << '"' << c.text << '"';
        EXPECT_EQ(paging.searchString, c.kept) << '"' << c.text << '"';
    }
}

TEST(UserListPagingTest, ASearchReplyAppliesToItsOwnTextOrToAShortOne) {
    UserListPaging paging(SocialTab::AllUsers);
    paging.OnSearchEnter("abcd");
    // The reply for "abc" is stale while "abcd" is typed, so it is refused and leaves the list
    // alone. Once the text is down to two characters, too short for a search, the same reply is
    // accepted.
    EXPECT_FALSE(paging.TakePage(Page(2), 9, "abc", true));
    EXPECT_TRUE(paging.items.empty());
    paging.OnSearchEnter("ab");
    EXPECT_TRUE(paging.TakePage(Page(2), 9, "abc", true));
    EXPECT_EQ(paging.items.size(), 2u);
    // A page reply that is no search's applies whatever the text.
    paging.OnSearchEnter("abcdef");
    EXPECT_TRUE(paging.TakePage(Page(1), 9, "x", false));
}

TEST(UserListPagingTest, ShortPagesEndTheNumberedListsAndOnlyAnEmptyPageEndsAllUsers) {
    UserListPaging friends(SocialTab::Friends);
    friends.TakePage(Page(300), 650, "", false);
    EXPECT_EQ(friends.pageNo, 1);
    EXPECT_FALSE(friends.isPagingOver);
    // One row short of 300 ends the list and sets the page number back to 0. The end comes from
    // the page size and not from the total, since 599 rows are still fewer than 650.
    friends.TakePage(Page(299, "v"), 650, "", false);
    EXPECT_TRUE(friends.isPagingOver);
    EXPECT_EQ(friends.pageNo, 0);
    EXPECT_EQ(friends.items.size(), 599u);
    EXPECT_EQ(friends.totalCount, 650);

    UserListPaging all(SocialTab::AllUsers);
    // Five rows do not end this list, unlike a numbered one. Its position is the date of the last
    // row received rather than a page number.
    all.TakePage(Page(5), 40, "", false);
    EXPECT_FALSE(all.isPagingOver);
    EXPECT_EQ(all.timeStamp, "2024-05-4");
    all.TakePage({}, 40, "", false);
    EXPECT_TRUE(all.isPagingOver);
    EXPECT_EQ(all.timeStamp, "2024-05-4") << "an empty page keeps the cursor";
}

TEST(UserListPagingTest, ASearchKeepsTheUnsearchedCountAndPageZeroReplacesTheList) {
    UserListPaging paging(SocialTab::Followers);
    paging.TakePage(Page(3), 3, "", false);
    paging.OnSearchEnter("abc");
    // Back at page zero, the search result replaces the three rows instead of being added to them.
    // The reply's count of 1 is not taken over, so totalCount stays 3.
    paging.ResetPaging();
    paging.TakePage(Page(1, "s"), 1, "abc", true);
    EXPECT_EQ(paging.items.size(), 1u);
    EXPECT_EQ(paging.items[0].user_id, "s0");
    EXPECT_EQ(paging.totalCount, 3);
    EXPECT_EQ(paging.lastSearchedKey, "abc");
}

TEST(UserListPagingTest, RemovingAUserLowersTheCountNeverBelowZero) {
    UserListPaging paging(SocialTab::Followers);
    // Two rows with a stated count of 1: the second removal would take the count to -1 without the
    // floor at zero.
    paging.TakePage(Page(2), 1, "", false);
    EXPECT_FALSE(paging.RemoveUser("nobody"));
    EXPECT_EQ(paging.totalCount, 1);
    EXPECT_TRUE(paging.RemoveUser("u0"));
    EXPECT_TRUE(paging.RemoveUser("u1"));
    EXPECT_EQ(paging.totalCount, 0);
    EXPECT_TRUE(paging.items.empty());
}

TEST(UserListPagingTest, FollowChangesFromARowFollowTheTable) {
    using T = SocialFriendType;
    using C = UserListPaging::RowChange;
    // The last column is the relation handed back through the out parameter. It changes only with
    // C::Relation: on AllUsers, following a Follower gives Friend, and unfollowing a Friend gives
    // Follower again.
    const struct {
        SocialTab tab;
        bool follow;
        T prev;
        C change;
        T now;
    } cases[] = {
        {SocialTab::Followers, true, T::Follower, C::Remove, T::None},
        {SocialTab::AllUsers, true, T::None, C::Relation, T::Following},
        {SocialTab::AllUsers, true, T::Follower, C::Relation, T::Friend},
        {SocialTab::Friends, true, T::None, C::Nothing, T::None},
        {SocialTab::Friends, false, T::Friend, C::Remove, T::None},
        {SocialTab::Following, false, T::Following, C::Remove, T::None},
        {SocialTab::AllUsers, false, T::Friend, C::Relation, T::Follower},
        {SocialTab::AllUsers, false, T::Following, C::Relation, T::None},
        {SocialTab::Followers, false, T::Friend, C::Nothing, T::None},
    };
    for (const auto& c : cases) {
        UserListPaging paging(c.tab);
        T now = T::None;
        EXPECT_EQ(paging.ItemButtonTap(c.follow, c.prev, now), c.change);
        EXPECT_EQ(now, c.now);
    }
    EXPECT_TRUE(UserListPaging(SocialTab::AllUsers).ItemBlockRemoves(T::None));
    EXPECT_TRUE(UserListPaging(SocialTab::Friends).ItemBlockRemoves(T::Friend));
    // On the Friends tab a block takes away a row only if that user was a Friend.
    EXPECT_FALSE(UserListPaging(SocialTab::Friends).ItemBlockRemoves(T::Following));
    EXPECT_FALSE(UserListPaging(SocialTab::PrivateChat).ItemBlockRemoves(T::Friend));
}

}  // namespace
}  // namespace game
