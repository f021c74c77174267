/*
 * Pins down the rules by which a card record derives its values: type, position group, count,
 * name, id, date and lock. The tests set fields directly and read the derived value back, so the
 * tables of cases state the rules. Later tests cover the copies held in sameCards, the JSON form
 * in both directions, and the conversions that build a Card from a MetaCards row or a contest
 * Position. Some results depend on the order of calls, as with CardId.
 */
#include "src/base/DistinctCardComparer.h"
#include "src/model/CardPositions.h"
#include "src/model/Card.h"
#include "src/model/Position.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace game {
namespace {

// Two exact text comparisons give the four outcomes: whether the type is "base" and whether the
// limit is "99999". Case matters, so "Base" counts as an insert, and an empty limit counts as
// limited because it differs from "99999".
TEST(CardRecordTest, CardTypeComparesBaseAndTheUnlimitedRunExactly) {
    struct Case {
        std::string type, limit;
        ECardType expected;
    } cases[] = {
        {"base", "99999", ECardType::Base},
        {"base", "500", ECardType::BaseLimited},
        {"base", "", ECardType::BaseLimited},
        {"Base", "99999", ECardType::UnLimitedInsert},
        {"Gold", "99999", ECardType::UnLimitedInsert},
        {"Gold", "25", ECardType::LimitedInsert},
        {"", "99999", ECardType::UnLimitedInsert},
        {"", "", ECardType::LimitedInsert},
    };
    for (const Case& c : cases) {
        Card card;
        card.card_type = c.type;
        card.card_limit = c.limit;
        EXPECT_EQ(card.CardType(), c.expected) << c.type << " / " << c.limit;
    }
}

// Codes are matched whole and by case, so "wr" falls through to K although "WR/RS" is REC. An
// empty code lands there too.
TEST(CardRecordTest, PositionCodesMapToTheirGroupsAndEverythingElseIsAKicker) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"QB", "QB"},   {"H/B/T", "RB"}, {"RB/ST", "RB"}, {"WR/RS", "REC"}, {"REC", "REC"}, {"TE/LS", "TE"},
        {"RS", "DEF"},  {"L", "DEF"},    {"CB/S", "DEF"}, {"P", "K"},       {"KR", "K"},    {"OL", "K"},
        {"wr", "K"},    {"", "K"},
    };
    for (const auto& [code, group] : cases) {
        Card card;
        card.player_position = code;
        EXPECT_EQ(card.PlayerPosition(), group) << code;
        // MetaCards has a PlayerPosition of its own; running it over the same table keeps the two
        // mappings equal.
        MetaCards meta;
        meta.player_position = code;
        EXPECT_EQ(meta.PlayerPosition(), group) << code;
    }
}

TEST(CardRecordTest, CountNamesAndIdFollowTheirRules) {
    struct CountCase {
        int card_count;
        std::size_t ids;
        int expected;
    } counts[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {1, 3, 3}, {4, 0, 4}, {4, 2, 4}, {-2, 2, 2}};
    // Each expected value is the largest of card_count, the number of ids and 1. One copy with
    // three ids gives 3, four copies with two ids give 4, and -2 with two ids gives 2.
    for (const CountCase& c : counts) {
        Card card;
        card.card_count = c.card_count;
        card.card_ids.assign(c.ids, "x");
        EXPECT_EQ(card.CardCount(), c.expected) << c.card_count << " with " << c.ids;
    }

    // A first name alone is not enough: the card name is shown until the last name is set as well.
    Card named;
    named.player_first_name = "Sam";
    named.card_name = "ROOKIE";
    EXPECT_EQ(named.Card_Full_Name(), "ROOKIE");
    named.player_last_name = "Reed";
    EXPECT_EQ(named.Card_Full_Name(), "Sam Reed");
    EXPECT_EQ(Card{}.Card_Full_Name(), "");

    // The first call to CardId settles the answer. Here it is made before _id is set, so the later
    // _id changes nothing; in the next record both are set before the call and _id wins.
    Card copy;
    copy.card_id = "copy-1";
    EXPECT_EQ(copy.CardId(), "copy-1");
    copy._id = "record-9";
    EXPECT_EQ(copy.CardId(), "copy-1");
    Card record;
    record._id = "record-9";
    record.card_id = "copy-1";
    EXPECT_EQ(record.CardId(), "record-9");

    // The update time takes precedence once it is present, and the creation time stands in until
    // then.
    Card dated;
    dated.created_date_time = "2024-01-01";
    EXPECT_EQ(dated.CardDateTime(), "2024-01-01");
    dated.updated_date_time = "2024-02-02";
    EXPECT_EQ(dated.CardDateTime(), "2024-02-02");

    Card vaulted;
    vaulted.keep_safe_card_ids = {"c1"};
    EXPECT_TRUE(vaulted.IsKeepSafe());
    EXPECT_FALSE(Card{}.IsKeepSafe());
}

TEST(CardRecordTest, LockedUnderPrefersTheLockListThenTheCopiesThenTheRow) {
    // The first entry of the lock list gives the reason; the second one, "trade", is not reported.
    Card listed;
    listed.locked_card_ids = {{"c1", "auction"}, {"c2", "trade"}};
    EXPECT_EQ(listed.LockedUnder(), "auction");

    // The text "none" means no lock and reads as empty, even with lock_status set.
    Card none;
    none.locked_under = "none";
    none.lock_status = true;
    EXPECT_EQ(none.LockedUnder(), "");

    // With two copies the row's own locked_under no longer counts. The answer stays empty until
    // one of the copies is locked, and then comes from that copy.
    Card row;
    row.locked_under = "trade";
    row.SetSameCardInfo(std::vector<Card>(2));
    EXPECT_EQ(row.LockedUnder(), "");
    row.sameCards[1].lock_status = true;
    row.sameCards[1].locked_under = "contest";
    EXPECT_EQ(row.LockedUnder(), "contest");

    // A single copy does not take over from the row: the copy has no lock here, yet the row's
    // "trade" is still reported.
    Card single;
    single.locked_under = "trade";
    single.SetSameCardInfo(std::vector<Card>(1));
    EXPECT_EQ(single.LockedUnder(), "trade");
}

TEST(CardRecordTest, CopiesCarryThePickerFieldsAndTheRowsCount) {
    std::vector<Card> copies(5);
    for (int i = 0; i < 5; ++i) {
        copies[i].card_id = "c" + std::to_string(i);
        copies[i].card_serial_number = 10 + i;
        copies[i].card_desc = "not copied";
        copies[i].locked_under = "trade";
    }
    // The row keeps all five copies but shows only as many as card_count allows, taken from the
    // front. Each copy handed out carries the row's count, not its own.
    Card row;
    row.card_count = 3;
    row.SetSameCardInfo(copies);
    ASSERT_EQ(row.sameCards.size(), 5u);
    EXPECT_EQ(row.sameCards[4].card_serial_number, 14);
    EXPECT_EQ(row.sameCards[4].locked_under, "trade");
    EXPECT_EQ(row.sameCards[4].card_desc, "");

    const std::vector<Card> shown = row.GetSameCards();
    ASSERT_EQ(shown.size(), 3u);
    for (const Card& card : shown) EXPECT_EQ(card.card_count, 3);
    EXPECT_EQ(shown[2].card_id, "c2");
    // The fifth copy lies beyond the three shown, and GetSameCard still gives it the row's count.
    EXPECT_EQ(row.GetSameCard(row.sameCards[4]).card_count, 3);

    // The number shown is held between 0 and the copies present: 9 gives all five and -1 gives
    // none.
    row.card_count = 9;
    EXPECT_EQ(row.GetSameCards().size(), 5u);
    row.card_count = -1;
    EXPECT_TRUE(row.GetSameCards().empty());
}

// CardId is called before writing because it keeps its result; that kept value must not appear as
// an extra key.
TEST(CardRecordTest, TheRecordIsWrittenInItsDeclaredKeyOrderAndReadBack) {
    Card card;
    card.card_id = "c1";
    card.SetSameCardInfo(std::vector<Card>(1));
    (void)card.CardId();
    const std::string text = ToJsonText(card);
    // ordered_json keeps keys as they stand in the text, while plain nlohmann::json would sort
    // them and hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {
        "id", "_id", "card_id", "image_url", "thumb_image_url", "group_id", "collection_id", "group_name",
        "card_limit", "player_global_id", "card_meta_id", "player_position", "card_name", "card_desc", "multiplier",
        "team_id", "speed", "skill", "power", "hands", "strength", "card_serial_number", "power_rank", "team_name",
        "card_count", "haveIt", "wishIt", "added_on", "locked", "created_date_time", "lock_status", "locked_under",
        "card_type", "player_first_name", "player_last_name", "user_id", "sameCards", "isCardSelected", "isDummy",
        "is_video", "video_url", "card_status", "show_case", "keep_safe", "card_ids", "updated_date_time",
        "locked_card_ids", "keep_safe_card_ids"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["sameCards"].size(), 1u);

    // Reading is lenient in two ways: a number is accepted for the text field card_limit, and the
    // unknown key "extra" is skipped. The lock list also wins over the locked copy, which names no
    // reason.
    const auto read = TryParseRecord<Card>(
        R"({"card_id":"c9","card_limit":500,"sameCards":[{"card_id":"s1","lock_status":true}],)"
        R"("locked_card_ids":[{"card_id":"s1","source_type":"contest"}],"added_on":1700000000123,"extra":{}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->card_limit, "500");
    EXPECT_EQ(read->added_on, 1700000000123);
    ASSERT_EQ(read->sameCards.size(), 1u);
    EXPECT_TRUE(read->sameCards[0].lock_status);
    EXPECT_EQ(read->LockedUnder(), "contest");
    // Text that is no number in a numeric field fails the whole record instead of reading as 0,
    // unlike the contest slot conversion below.
    EXPECT_FALSE(TryParseRecord<Card>(R"({"speed":"fast"})"));
}

TEST(CardRecordTest, CatalogueRowsBecomeOneCopyAndListHelpersKeepAbsence) {
    MetaCards meta;
    meta.card_meta_id = "m1";
    meta.card_limit = 250;
    meta.player_first_name = "Ana";
    meta.player_last_name = "Cruz";
    meta.album_name = "2024";
    // The catalogue holds the limit as a number and the card holds it as text, so 250 becomes
    // "250". The row stands for one copy, hence a count of 1.
    const Card card = CreateCardModelFromNeedCards(meta);
    EXPECT_EQ(card.card_limit, "250");
    EXPECT_EQ(card.card_count, 1);
    EXPECT_EQ(card.card_meta_id, "m1");
    EXPECT_EQ(card.Card_Full_Name(), "Ana Cruz");
    EXPECT_EQ(meta.Card_Full_Name(), "Ana Cruz");

    // No list and an empty list are kept apart: the first gives no result, the second an empty
    // one.
    EXPECT_FALSE(CardsListExtensions::GetCardIds(std::nullopt));
    EXPECT_EQ(CardsListExtensions::GetCardIds(std::vector<Card>{}), std::vector<std::string>{});
    std::vector<Card> two(2);
    two[0].card_id = "a";
    two[1].card_id = "b";
    two[0].card_meta_id = "m";
    two[1].card_meta_id = "m";
    EXPECT_EQ(CardsListExtensions::GetCardIds(two), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(CardsListExtensions::GetCardMetaIds(two), (std::vector<std::string>{"m", "m"}));
    // The comparer serves as both hash and equality. The two cards differ in card_id but share
    // card_meta_id, so the set keeps one.
    std::unordered_set<Card, DistinctCardComparer, DistinctCardComparer> distinct(two.begin(), two.end());
    EXPECT_EQ(distinct.size(), 1u);
}

TEST(CardRecordTest, AContestSlotBecomesACardWithItsTextNumbersParsed) {
    Position slot;
    slot.card_id = "c1";
    slot.team_id = 7;
    slot.multiplier = 3;
    slot.card_limit = "99999";
    slot.speed = "812";
    slot.power_rank = "12";
    slot.card_serial_number = "44";
    slot.player_global_id = "90210";
    slot.added_on = "1700000000123";
    slot.hands = "lots";
    Card card;
    // Starting from 5 shows that the conversion writes a 0 for unreadable text rather than leaving
    // the old value.
    card.hands = 5;
    CardPositions::ConvertPositionToCard(card, slot);
    EXPECT_EQ(card.card_id, "c1");
    EXPECT_EQ(card.team_id, 7);
    EXPECT_EQ(card.multiplier, 3);
    EXPECT_EQ(card.card_limit, "99999");
    EXPECT_EQ(card.speed, 812);
    EXPECT_EQ(card.power_rank, 12);
    EXPECT_EQ(card.card_serial_number, 44);
    EXPECT_EQ(card.player_global_id, 90210);
    EXPECT_EQ(card.added_on, 1700000000123);
    EXPECT_EQ(card.hands, 0);  // a text that is no number reads as 0
}

}  // namespace
}  // namespace game
