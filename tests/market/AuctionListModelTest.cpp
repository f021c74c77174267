/*
 * Drives an auction list through a recording send function, so a test holds each request and
 * decides when to answer it. A request lands in sent together with its reply callback, and calling
 * that callback feeds a page back into the list. Scrolling is imitated by OnBind with a row index.
 * The tests follow the cursor from page to page, the end of paging, a deletion and the search box.
 */
#include "src/market/auction/AuctionListModel.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Sent {
    std::int64_t cursor;
    std::string keyword;
    bool featured;
    AuctionListModel::Reply reply;
};

// The two time fields start 4000 apart, so a cursor shows which field it was read from: the last
// row of Page(30, 0) has expires_at 5029 and updated_at 9029.
std::vector<AuctionData> Page(int count, int from) {
    std::vector<AuctionData> page(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        page[static_cast<std::size_t>(i)]._id = "a" + std::to_string(from + i);
        page[static_cast<std::size_t>(i)].expires_at = 5000 + from + i;
        page[static_cast<std::size_t>(i)].updated_at = 9000 + from + i;
    }
    return page;
}

struct AuctionListModelTest : ::testing::Test {
    std::vector<Sent> sent;
    int changes = 0;
    AuctionListModel Make(EAuctionType type) {
        AuctionListModel::Hooks hooks;
        hooks.changed = [this](bool) { ++changes; };
        return AuctionListModel(type, [this](FilterBody& body, std::int64_t cursor, const std::string& keyword,
                                             AuctionListModel::Reply reply) {
            sent.push_back({cursor, keyword, body.attributes.is_featured, std::move(reply)});
        }, hooks);
    }
};

TEST_F(AuctionListModelTest, PagesFollowTheLastItemsTimeForEachList) {
    struct Case { EAuctionType type; std::int64_t cursor; bool featured; };
    for (const Case& c : {Case{EAuctionType::AllAuction, 5029, false}, Case{EAuctionType::FeaturedAuction, 5029, true},
                          Case{EAuctionType::MyAuction, 9029, false}}) {
        // Drops the replies that belong to the previous case's list, which is gone by now, and
        // makes index 0 this case's first request.
        sent.clear();
        AuctionListModel list = Make(c.type);
        list.GetAuctionsList();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].cursor, 0);
        EXPECT_EQ(sent[0].featured, c.featured);
        sent[0].reply(true, Page(30, 0), false);
        EXPECT_FALSE(list.IsPagingOver());
        // With 30 rows, binding row 26 asks for nothing and row 27 asks for the next page, so the
        // trigger lies three rows before the end.
        list.OnBind(26);
        EXPECT_EQ(sent.size(), 1u);
        list.OnBind(27);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].cursor, c.cursor);
        list.OnBind(27);  // one request at a time
        EXPECT_EQ(sent.size(), 2u);
        sent[1].reply(true, {}, false);
        EXPECT_TRUE(list.IsPagingOver());
        EXPECT_EQ(list.Cursor(), c.cursor) << "an empty page keeps the cursor";
        EXPECT_EQ(list.Auctions().size(), 30u);
    }
}

TEST_F(AuctionListModelTest, AShortListNeverPagesAndADeletedAuctionLeaves) {
    AuctionListModel list = Make(EAuctionType::AllAuction);
    list.GetAuctionsList();
    // Three rows are too few for a full page, so this first reply already ends paging and binding
    // the last row sends nothing.
    sent[0].reply(true, Page(3, 0), false);
    EXPECT_TRUE(list.IsPagingOver());
    for (int p = 0; p < 3; ++p) list.OnBind(p);
    EXPECT_EQ(sent.size(), 1u);
    list.DeletedAuction("a1");
    ASSERT_EQ(list.Auctions().size(), 2u);
    EXPECT_EQ(list.Auctions()[1]._id, "a2");
}

TEST_F(AuctionListModelTest, SearchTimingAndStaleRepliesAreDropped) {
    AuctionListModel list = Make(EAuctionType::AllAuction);
    EXPECT_FALSE(list.OnSearchEnter("j"));
    EXPECT_FALSE(list.OnSearchEnter("jo"));
    EXPECT_TRUE(sent.empty());
    // The third character searches at once. The fourth returns true and sends nothing, which
    // leaves it to the caller to wait and then call GetAuctionsList.
    EXPECT_FALSE(list.OnSearchEnter("joe"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keyword, "joe");
    EXPECT_TRUE(list.OnSearchEnter("joey"));
    list.GetAuctionsList();  // the pause ended
    ASSERT_EQ(sent.size(), 2u);
    // The newer request is answered first, so the four rows of the older one arrive late and must
    // not replace a50.
    sent[1].reply(true, Page(1, 50), false);
    sent[0].reply(true, Page(4, 0), false);
    ASSERT_EQ(list.Auctions().size(), 1u);
    EXPECT_EQ(list.Auctions()[0]._id, "a50");
    // Blanks count as an empty search, which goes out at once with an empty keyword.
    EXPECT_FALSE(list.OnSearchEnter("   "));
    EXPECT_EQ(sent.back().keyword, "");
}

}  // namespace
}  // namespace game
