/*
 * Pins the exact JSON of chat messages, flag reports and partner pushes, including key order and
 * values left at their defaults. Records are built in code, written out and compared with whole
 * strings, and messages and flag reports are also read back. A text that cannot be read gives an
 * empty optional, not a half-filled record.
 */
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatFlagBody.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/PushNotificationModel.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(ChatModelWire, EveryKeyInOrderWithEmptyTextsPresent) {
    // The constructor's three texts become message, friendNickName and friendProfilePicture; the
    // matching user fields stay empty unless set, as the trade case does for the nickname.
    ChatModel forum("hi all", "Ace", "http://pics/ace.png");
    forum.otheruserId = "101";
    forum.Time = 1700000000;
    // Differs from a default message by one flag, so its wire text shows the defaults: empty
    // texts, 0 and false.
    ChatModel block;
    block.userBlocked = true;
    ChatModel trade("deal?", "Ace", "");
    trade.userNickName = "Bo";
    trade.userid = "202";
    trade.otheruserId = "101";
    trade.tradeChat = true;
    trade.tradeId = "t9";
    struct Case {
        const ChatModel& model;
        const char* wire;
    };
    const Case cases[] = {
        {forum,
         R"({"message":"hi all","userNickName":"","friendNickName":"Ace","userProfilePicture":"","friendProfilePicture":"http://pics/ace.png","otheruserId":"101","userid":"","Time":1700000000,"userBlocked":false,"tradeChat":false,"tradeId":""})"},
        {block,
         R"({"message":"","userNickName":"","friendNickName":"","userProfilePicture":"","friendProfilePicture":"","otheruserId":"","userid":"","Time":0,"userBlocked":true,"tradeChat":false,"tradeId":""})"},
        {trade,
         R"({"message":"deal?","userNickName":"Bo","friendNickName":"Ace","userProfilePicture":"","friendProfilePicture":"","otheruserId":"101","userid":"202","Time":0,"userBlocked":false,"tradeChat":true,"tradeId":"t9"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToJsonText(c.model), c.wire);
        const auto back = ChatController::GetChatModel(c.wire);
        ASSERT_TRUE(back);
        EXPECT_EQ(ToJsonText(*back), c.wire);  // stored texts compare character for character
    }
}

TEST(ChatModelWire, EmptyTextIsAnEmptyMessageAndBrokenTextIsNone) {
    // An empty text is accepted as a message with default values, so callers can tell it from a
    // broken one.
    const auto empty = ChatController::GetChatModel("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, "");
    EXPECT_FALSE(empty->userBlocked);
    // Not JSON, an array in place of an object, a text where a bool belongs, and a Time above
    // 2147483647, which is refused, not cut down.
    for (const char* broken : {"not json", "[1,2]", R"({"userBlocked":"yes"})", R"({"Time":99999999999})"})
        EXPECT_FALSE(ChatController::GetChatModel(broken)) << broken;
}

TEST(ChatFlagBodyWire, UserIdsAreNumbersOnlyWhenTheyFitAndTextsOtherwise) {
    struct Case {
        const char* id;
        const char* json;
    };
    // An id becomes a number only if the number would give back the same text: "007" would return
    // as 7 and "+5" as 5, so both stay texts. 2147483647 is the largest signed 32-bit value.
    const Case cases[] = {
        {"101", "101"},
        {"0", "0"},
        {"2147483647", "2147483647"},
        {"2147483648", "\"2147483648\""},  // past 32 bits: kept whole, as text
        {"007", "\"007\""},
        {"5f2a9c", "\"5f2a9c\""},
        {"", "\"\""},
        {"+5", "\"+5\""},
    };
    for (const Case& c : cases) {
        ChatFlagBody body;
        body.report_uid = c.id;
        body.reported_by_uid = "7";
        const std::string text = ToJsonText(body);
        // The comma closes the value, so an expected 101 cannot match the start of a longer number
        // such as 1010.
        EXPECT_NE(text.find(std::string("\"report_uid\":") + c.json + ","), std::string::npos) << c.id << " " << text;
    }
    ChatFlagBody flag;
    flag.channel_name = "zarvoGroup";
    flag.report_uid = "202";
    flag.report_uname = "Bo";
    flag.reported_by_uid = "101";
    flag.reported_by_uname = "Ace";
    flag.message = "spam";
    // This is JSON carried as a text, so its quotes are escaped once more on the wire and restored
    // on reading.
    flag.full_message = R"({"message":"spam"})";
    flag.report_type = ReportTypeOf(0);
    EXPECT_EQ(ToJsonText(flag),
              R"({"channel_name":"zarvoGroup","report_uid":202,"report_uname":"Bo","reported_by_uid":101,"reported_by_uname":"Ace","message":"spam","full_message":"{\"message\":\"spam\"}","report":false,"report_type":"FLAG","comments":""})");
    const auto back = TryParseRecord<ChatFlagBody>(ToJsonText(flag));
    ASSERT_TRUE(back);
    // Sent as the number 202 but held as text again after reading.
    EXPECT_EQ(back->report_uid, "202");
    EXPECT_EQ(back->full_message, flag.full_message);
}

TEST(ChatFlagBodyWire, ReasonsByOption) {
    const char* const expected[] = {"FLAG", "VULGAR LANGUAGE", "SPAMMING", "INAPPROPRIATE LANGUAGE", "OTHERS"};
    for (int option = 0; option < 5; ++option) EXPECT_EQ(ReportTypeOf(option), expected[option]);
    // Options outside 0 to 4 give an empty reason.
    EXPECT_EQ(ReportTypeOf(5), "");
    EXPECT_EQ(ReportTypeOf(-1), "");
}

// The partner's user_id goes to two places, the r_id list and chat_id in the details, while the
// first argument becomes s_id.
TEST(PushNotificationWire, ThePartnerPushCarriesTheLastText) {
    UserDetailsResponseModel partner;
    partner.user_id = "u2";
    EXPECT_EQ(ToJsonText(PushNotificationModel("u1", partner, "hi")),
              R"({"attributes":{"s_id":"u1","r_id":["u2"],"message":"hi","alertMessage":"inboxMessage","objectID":"","notification_type":"chat_message","details":{"t":"chat_message","chat_id":"u2"}}})");
}

}  // namespace
}  // namespace game
