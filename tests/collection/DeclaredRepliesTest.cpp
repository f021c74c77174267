/*
 * Feeds literal JSON to TryParseRecord for four reply types and checks both outcomes: a filled
 * record when the types fit, an empty result when one does not. No network or fixture is involved,
 * so a failure points to the record declarations or the parser.
 */
#include "src/base/JsonRecord.h"
#include "src/model/CollectionCounters.h"
#include "src/model/CollectionLists.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The replies the protocol declares beside the ones the app reads parse by the same rules.
TEST(DeclaredRepliesTest, TheDeclaredRepliesReadTheirKeys) {
    // Here team_id is a text, "7", while the card further down has a numeric team_id. The two
    // records declare the same key with different types.
    const auto sub = TryParseRecord<SubCollectionResponse>(
        R"({"status":200,"message":"OK","data":{"collections":[{"_id":"s1","collection_type":3,"team_id":"7"}],)"
        R"("groups":[{"_id":"g1","group_name":"Rookies","group_cards_count":12}]}})");
    // Asserted, not expected, because the lines below dereference the optional and index the
    // vectors.
    ASSERT_TRUE(sub);
    ASSERT_EQ(sub->data.collections.size(), 1u);
    EXPECT_EQ(sub->data.collections[0].collection_type, 3);
    EXPECT_EQ(sub->data.collections[0].team_id, "7");
    ASSERT_EQ(sub->data.groups.size(), 1u);
    EXPECT_EQ(sub->data.groups[0].group_name, "Rookies");
    EXPECT_EQ(sub->data.groups[0].group_cards_count, 12);

    const auto locked = TryParseRecord<LockedSubCollectionResponse>(
        R"({"status":200,"message":"","timestamp":1700000000,"ts":1700000000123,)"
        R"("data":{"_id":"g2","group_name":"Legends","unlck_pct":75}})");
    ASSERT_TRUE(locked);
    // This value is far above the range of 32 bits, so ts needs a 64-bit field to keep it exact.
    EXPECT_EQ(locked->ts, 1700000000123);
    EXPECT_EQ(locked->data._id, "g2");
    EXPECT_EQ(locked->data.group_name, "Legends");
    EXPECT_EQ(locked->data.unlck_pct, 75);

    // Their time stamp is a number, read from digits in a text as well.
    const auto cards = TryParseRecord<FilterCardResponse>(
        R"({"status":200,"message":"OK","timestamp":"1700000001","data":[{"card_id":"c1","team_id":4}]})");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->timestamp, 1700000001);
    ASSERT_EQ(cards->data.size(), 1u);
    EXPECT_EQ(cards->data[0].card_id, "c1");
    EXPECT_EQ(cards->data[0].team_id, 4);

    // This reply has no message key and still parses.
    const auto groups = TryParseRecord<FilterCollectionGroupResponse>(
        R"({"status":200,"timestamp":1700000002,"data":[{"_id":"g3","user_group_count":5}]})");
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->timestamp, 1700000002);
    ASSERT_EQ(groups->data.size(), 1u);
    EXPECT_EQ(groups->data[0].user_group_count, 5);
}

TEST(DeclaredRepliesTest, AWrongTypeInADeclaredReplyIsAParseFailure) {
    // Each line breaks one type: a word for a number, a fraction for a whole timestamp, an object
    // for a list, and a number for a list element that should be an object. The whole parse must
    // fail, even when the fault lies deep inside data.
    EXPECT_FALSE(TryParseRecord<LockedSubCollectionResponse>(R"({"data":{"unlck_pct":"most"}})"));
    EXPECT_FALSE(TryParseRecord<FilterCardResponse>(R"({"timestamp":1.5})"));
    EXPECT_FALSE(TryParseRecord<FilterCollectionGroupResponse>(R"({"data":{"_id":"g"}})"));
    EXPECT_FALSE(TryParseRecord<SubCollectionResponse>(R"({"data":{"groups":[7]}})"));
}

}  // namespace
}  // namespace game
