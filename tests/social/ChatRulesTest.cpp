/*
 * Pins the small rules that the chat screens rest on: how many characters are left, how a time is
 * labelled, and which messages count as unread. The label tests run inside InUtc, which swaps the
 * process time zone for the length of one test. The unread test walks a single UnreadBook through
 * a sequence in which later counts depend on earlier read marks, then loads fresh books from the
 * same preferences to see what was stored.
 */
#include "src/social/TimeLabels.h"
#include "src/social/UnreadBook.h"
#include "src/social/chat/ChatCounter.h"
#include "src/social/chat/ChatModel.h"

#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"
#include "engine/device/DeviceFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

// Labels are local time: the tests run in UTC.
struct InUtc : ::testing::Test {
    // The old zone is copied into a string before setenv, because the pointer from getenv may not
    // survive a change to the environment. tzset makes the C library take up the new value.
    InUtc() {
        const char* zone = std::getenv("TZ");
        _zone = zone ? zone : "";
        _hadZone = zone != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~InUtc() override {
        // An unset TZ and an empty one are different settings, so the flag decides between
        // restoring the text and removing the variable.
        if (_hadZone) {
            setenv("TZ", _zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::string _zone;
    bool _hadZone = false;
};

// The counter counts characters, not bytes: an accented letter is one, as the field counts it.
TEST(ChatCounterTest, CountsCharactersLeftOfFiveHundred) {
    // The result is 500 minus the characters and is not clamped: 501 letters give -1, so callers
    // must expect a negative number.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 500},
        {"twenty characters!!!", 480},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 495},  // "ééééé": ten bytes, five characters
        {"\xF0\x9F\x8F\x88", 499},                              // one football, four bytes
        {std::string(500, 'x'), 0},
        {std::string(501, 'x'), -1},
    };
    for (const auto& [text, left] : cases) EXPECT_EQ(ChatCharactersLeft(text), left) << text;
}

using TimeLabelTest = InUtc;

// 2026-03-14 15:25:07 UTC.
constexpr std::int64_t NOW = 1773501907;

TEST_F(TimeLabelTest, TodayShowsA24HourClockAndOtherDaysTheirDate) {
    struct Case {
        std::int64_t sent;
        const char* chat;
        const char* notification;
    };
    // The day is the calendar day, not a span of 24 hours: 15 hours before 15:25:07 is still
    // 00:25:07 today, while 16 hours before is 23:25 yesterday and shows a date.
    const Case cases[] = {
        {NOW, "15:25:07", "15:25"},
        {NOW - 15 * 3600, "00:25:07", "00:25"},                     // early today
        {NOW - 16 * 3600, "03/13/2026 23:25", "03/13/26"},          // late yesterday: less than a day ago
        {NOW - 2 * 86400, "03/12/2026 15:25", "03/12/26"},
        {NOW - 366 * 86400, "03/13/2025 15:25", "03/13/25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatTimeLabel(c.sent, NOW), c.chat) << c.sent;
        EXPECT_EQ(NotificationTimeLabel(c.sent, NOW), c.notification) << c.sent;
    }
}

std::string Message(std::int32_t time) {
    ChatModel model("m", "Bo", "");
    model.Time = time;
    return ToJsonText(model);
}

TEST(UnreadBookTest, CountsOnlyMessagesNewerThanTheReadMark) {
    // A scratch folder and emptied preferences keep marks from an earlier run out of the counts.
    engine::testing::ScratchFolder folder;
    engine::DeviceFolders::SetPersistent(folder.File("data"));
    engine::Preferences::Instance().DeleteAll();
    UnreadBook book;
    book.Load();
    // Loading with nothing stored also writes the empty document under its key.
    EXPECT_EQ(engine::Preferences::Instance().GetString("unreadMessage"), R"({"unreadMessage":[]})");
    const std::map<std::string, std::vector<std::string>> histories = {
        {"u2", {Message(100), Message(200), "broken", Message(300)}},
        {"u3", {Message(50)}},
    };
    // Without a read mark even the unreadable "broken" entry counts, so four entries give 4. Once
    // a mark exists it no longer does: after 200, just Message(300) is left.
    EXPECT_EQ(book.GetChathistoryCount("u2", histories), 4);  // never read: the whole history
    EXPECT_EQ(book.UnreadChats(histories), 2);
    book.AddreadMessageofUser("u2", true, 200);
    EXPECT_EQ(book.GetChathistoryCount("u2", histories), 1);  // only the one after 200
    book.AddreadMessageofUser("u2", false, 999);                // an entry that exists keeps its time
    EXPECT_EQ(book.GetChathistoryCount("u2", histories), 1);
    book.AddreadMessageofUser("u3", true, 50);
    EXPECT_EQ(book.UnreadChats(histories), 1);
    EXPECT_EQ(book.GetChathistoryCount("nobody", histories), 0);

    // A second book sees both marks although no save was called here, so adding a mark must store
    // it too.
    UnreadBook reread;
    reread.Load();
    ASSERT_EQ(reread.unreadData.unreadMessage.size(), 2u);
    EXPECT_EQ(reread.unreadData.unreadMessage[0].userID, "u2");
    EXPECT_EQ(reread.unreadData.unreadMessage[0].time, 200);

    // Text that does not parse must leave an empty book rather than throw.
    engine::Preferences::Instance().SetString("unreadMessage", "{not json");
    UnreadBook broken;
    broken.Load();
    EXPECT_TRUE(broken.unreadData.unreadMessage.empty());
    engine::Preferences::Instance().DeleteAll();
    engine::DeviceFolders::SetPersistent("");
}

}  // namespace
}  // namespace game
