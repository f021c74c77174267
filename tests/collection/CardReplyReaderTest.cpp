/*
 * Checks a fast reader of the card list reply against the slower one that goes through a JSON
 * tree. Each text is read by ReadReplyText, by TryParseRecord and by ParseUserCardResponse, and
 * the records are compared in written form. The fast reader may decline a text, but must not
 * accept one the tree refuses, and ParseUserCardResponse has to end with the tree's result either
 * way. The tests go from full card lists over lenient forms to broken or rare ones.
 */
#include "devserver/collection/CollectionCatalogue.h"
#include "src/base/JsonRecord.h"
#include "src/model/Card.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace game {
namespace {

// The type_identity argument carries only the record type. An empty result means that the fast
// reader declined the text, which does not yet say that the text is wrong.
std::optional<UserCardResponse> Fast(const std::string& text) {
    return ReadReplyText(text, std::type_identity<UserCardResponse>{});
}

// Both readers give the same record, or both fail. The written form holds every field.
void ExpectSameAsTheTree(const std::string& text) {
    // The trace is cut to 200 characters so that a failure in a long card list stays readable.
    SCOPED_TRACE(text.substr(0, 200));
    const auto tree = TryParseRecord<UserCardResponse>(text);
    const auto fast = Fast(text);
    // The check goes one way: a declined text passes even if the tree reads it. A test that needs
    // the fast reader to succeed has to ask for that separately.
    if (fast) {
        ASSERT_TRUE(tree) << "read a reply the tree refuses";
        EXPECT_EQ(ToJsonText(*fast), ToJsonText(*tree));
    }
    // This result has no such freedom: it must succeed exactly when the tree does.
    const auto parsed = ParseUserCardResponse(text);
    ASSERT_EQ(parsed.has_value(), tree.has_value());
    if (parsed) {
        EXPECT_EQ(ToJsonText(*parsed), ToJsonText(*tree));
    }
}

// The data is spliced in unchecked, so a caller can also build broken replies: Reply("[],") leaves
// a comma before the closing brace.
std::string Reply(const std::string& data) {
    return R"({"status":200,"message":"OK","timestamp":"1700000000","data":)" + data + "}";
}

TEST(CardReplyReaderTest, TheSampleCardListsReadAsTheTreeReadsThem) {
    const auto& catalogue = devserver::CollectionCatalogue::Instance();
    detail::Json rows = detail::Json::array();
    for (const auto& card : catalogue.cards) rows.push_back(card);
    const std::string text = Reply(rows.dump());
    const auto fast = Fast(text);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->data.size(), catalogue.cards.size());
    ExpectSameAsTheTree(text);

    // Every field set, with copies and locks nested, written by the record's own writer.
    Card card;
    // The fields get values other than their defaults, so one that the fast reader skips shows up
    // as a difference in the written text.
    card.id = "i";
    card._id = "65f0";
    card.card_id = "copy-1";
    card.card_limit = "250";
    card.player_global_id = 5001;
    card.card_meta_id = "m1";
    card.player_position = "WR/RS";
    card.card_name = "Sam Reed";
    card.multiplier = -3;
    card.team_id = 12;
    card.speed = card.skill = card.power = card.hands = card.strength = 999;
    card.card_serial_number = 7;
    card.power_rank = 4;
    card.card_count = 2;
    card.haveIt = card.wishIt = card.locked = card.lock_status = card.isCardSelected = card.isDummy = true;
    card.is_video = card.show_case = card.keep_safe = true;
    card.added_on = 1700000000123;
    card.locked_under = "trade";
    card.card_type = "Gold";
    card.card_status = 2;
    card.card_ids = {"a", "b"};
    card.keep_safe_card_ids = {"a"};
    card.locked_card_ids = {{"a", "auction"}};
    card.image_url = card.thumb_image_url = card.video_url = "https://cdn.test/x";
    card.group_id = card.collection_id = card.group_name = card.card_desc = card.team_name = "t";
    card.created_date_time = card.updated_date_time = card.player_first_name = card.player_last_name = "u";
    card.user_id = "u1";
    // The list is built from copies of the card before the call changes it, so the nesting is one
    // level deep. It comes last so that the copies are taken from a filled card.
    card.SetSameCardInfo({card, card});
    const std::string full = Reply("[" + ToJsonText(card) + "]");
    const auto read = Fast(full);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJsonText(read->data.at(0)), ToJsonText(card));
}

// Forms the fast reader takes itself and reads as the tree does.
TEST(CardReplyReaderTest, LenientFormsReadTheSameWithoutTheTree) {
    // Entries 4, 6 and 7 are looked up by index below, so a new text belongs at the end.
    const std::vector<std::string> texts = {
        Reply("[]"),
        R"({})",
        R"({"status":"200","timestamp":1700000000,"data":null})",
        Reply(R"([null,{},{"card_id":null,"team_id":null,"haveIt":null,"card_ids":null}])"),
        Reply(R"([{"team_id":"12","speed":" 7","power":"-3","card_limit":99999,"card_name":-12}])"),
        Reply(R"([{"card_ids":["a",null,7],"locked_card_ids":[null,{"source_type":"trade","x":1}]}])"),
        Reply(R"([{"card_name":"\"Q\" \\ \/ \b\f\n\r\t \u00e9 \u20AC \ud83c\udfc8 caf\u00E9","team_name":"Zürich 🏈"}])"),
        Reply(R"([{"card_\u0069d":"escaped key","unknown":{"a":[1,2.5,-0.25,true,false,null,"s\u0000"]}}])"),
        Reply(R"([{"keep_safe_card_ids":["k"],"card_id":"c","_id":"d","id":"e"}])"),
        Reply(R"([{"sameCards":[{"card_id":"s1","lock_status":true,"locked_under":"auction"},null]}])"),
        " \r\n\t" + Reply(R"([ { "card_id" : "c" , "added_on" : -123456789012345678 } ])") + " \n",
    };
    for (const std::string& text : texts) {
        // Without this line a declined text would pass unnoticed, because the comparison accepts
        // that.
        EXPECT_TRUE(Fast(text)) << text;
        ExpectSameAsTheTree(text);
    }
    const auto escaped = Fast(texts[6]);
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->data.at(0).card_name, "\"Q\" \\ / \b\f\n\r\t \u00e9 \u20ac \U0001F3C8 caf\u00e9");
    EXPECT_EQ(Fast(texts[7])->data.at(0).card_id, "escaped key");
    // A number given for a text field is kept as its digits, sign included.
    EXPECT_EQ(Fast(texts[4])->data.at(0).card_name, "-12");
}

// Broken text, wrong types and the rare forms left to the tree: the result is the tree's.
TEST(CardReplyReaderTest, EverythingElseIsLeftToTheTree) {
    // Raw strings keep their backslashes, so \x41 reaches the reader as an escape that JSON does
    // not know. The entries with a real tab or broken UTF-8 bytes use ordinary strings for that
    // reason.
    const std::vector<std::string> texts = {
        "",
        "null",
        "[]",
        Reply("[]") + "x",
        Reply("[],"),
        R"({"data":[{"card_id":"a"},]})",
        R"({"data":[{"card_id":"a" "x":1}]})",
        R"({"data":[{"card_id":"a"})",
        R"({"data":[{"card_id":"unterminated}]})",
        "{\"data\":[{\"card_name\":\"tab\there\"}]}",
        "{\"data\":[{\"card_name\":\"\xC0\xAF\"}]}",
        "{\"data\":[{\"card_name\":\"\xED\xA0\x80\"}]}",
        "{\"data\":[{\"card_name\":\"\xF4\x90\x80\x80\"}]}",
        "{\"data\":[{\"x\":\"\xE2\x82\"}]}",
        R"({"data":[{"card_name":"\ud83c"}]})",
        R"({"data":[{"card_name":"\udfc8"}]})",
        R"({"data":[{"card_name":"\x41"}]})",
        R"({"data":[{"team_id":1.0}]})",
        R"({"data":[{"team_id":1e2}]})",
        R"({"data":[{"team_id":3000000000}]})",
        R"({"data":[{"team_id":"12a"}]})",
        R"({"data":[{"team_id":""}]})",
        R"({"data":[{"team_id":true}]})",
        R"({"data":[{"added_on":99999999999999999999}]})",
        R"({"data":[{"card_name":1.5}]})",
        R"({"data":[{"card_name":-0}]})",
        R"({"data":[{"card_name":12345678901234567890}]})",
        R"({"data":[{"haveIt":1}]})",
        R"({"data":[{"card_ids":"a"}]})",
        R"({"data":[{"locked_card_ids":["trade"]}]})",
        R"({"data":[{"sameCards":[[]]}]})",
        R"({"data":{}})",
        R"({"data":[7]})",
        R"({"data":[{"x":01}]})",
        R"({"data":[{"x":-}]})",
        R"({"data":[{"x":1.}]})",
        R"({"data":[{"x":1e400}]})",
        R"({"data":[{"x":1E-400}]})",
        R"({"data":[{"x":tru}]})",
        R"({"data":[{"card_id":"a","card_id":null}]})",
        R"({"status":200,"status":500})",
        "\xEF\xBB\xBF" + Reply("[]"),
        // 256 levels in all, the deepest the tree takes, and one more.
        R"({"data":[{"x":)" + std::string(253, '[') + std::string(253, ']') + "}]}",
        R"({"data":[{"x":)" + std::string(254, '[') + std::string(254, ']') + "}]}",
    };
    for (const std::string& text : texts) ExpectSameAsTheTree(text);
    // The outer object, the data array and the row make three levels, so 253 brackets give 256 and
    // 254 give 257. These two texts must stay last, since they are found from the end.
    EXPECT_TRUE(Fast(texts[texts.size() - 2]));
    EXPECT_FALSE(ParseUserCardResponse(texts.back()));
    // For a repeated key the later value wins, and the null resets the card id to empty.
    EXPECT_EQ(ParseUserCardResponse(R"({"data":[{"card_id":"a","card_id":null}]})")->data.at(0).card_id, "");
    // An exponent form is a valid whole number to the tree, so 1e2 has to arrive as 100.
    EXPECT_EQ(ParseUserCardResponse(R"({"data":[{"team_id":1e2}]})")->data.at(0).team_id, 100);
}

}  // namespace
}  // namespace game
