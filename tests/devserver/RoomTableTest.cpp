/*
 * Drives a RoomTable directly, without sockets: a request goes in as JSON text with an app, a
 * login and a time, and the events to deliver come back as login and payload pairs. The fixture
 * builds requests and flattens the events to short text, so a test can compare who is told what,
 * and in which order. Rooms, call numbers and pacing build up in the one table a test owns, so
 * each step depends on those before it. A player says hello first, then creates or joins a room,
 * then calls.
 */
#include "devserver/packwars/RoomTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

// The events each login got, as "login ev" lines (calls with their method).
std::vector<std::string> Lines(const std::vector<RoomTable::Event>& events) {
    // The order of the events is kept, so comparisons also check who hears first. A relayed call
    // reads like "b.rooms call Card", other events like "a.rooms joined".
    std::vector<std::string> lines;
    for (const auto& [login, event] : events) {
        std::string line = login + " " + event.value("ev", "");
        if (event.contains("method")) line += " " + event["method"].get<std::string>();
        lines.push_back(line);
    }
    return lines;
}

struct RoomTableTest : ::testing::Test {
    // A call without a number gets the sender's next one, as the client numbers its calls.
    std::vector<std::string> Send(const std::string& login, json request, double at = 0) {
        // The request is a copy, so a caller can send the same JSON repeatedly and get numbers 1,
        // 2, 3 and so on. A number given explicitly is left as it is and does not advance this
        // counter.
        if (request.value("op", "") == "call" && !request.contains("seq")) request["seq"] = ++sent[login];
        return Lines(table.Handle("app", login, request.dump(), at));
    }
    void Hello(const std::string& login) { Send(login, {{"op", "hello"}}); }
    std::vector<std::string> Join(const std::string& login, const std::string& pack) {
        return Send(login, {{"op", "join"}, {"expected", {{"PackId", pack}}}, {"max", 2}});
    }
    std::vector<std::string> Create(const std::string& login, const std::string& name, const std::string& pack) {
        // The lobby list names PackId, the property that Join asks for in "expected".
        return Send(login, {{"op", "create"}, {"name", name}, {"max", 2}, {"props", {{"PackId", pack}}}, {"lobby", {"PackId"}}});
    }
    RoomTable table;
    std::map<std::string, int> sent;
};

TEST_F(RoomTableTest, PlayersMeetOnlyInRoomsOfTheirPackAndAtMostTwo) {
    for (const char* login : {"a.rooms", "b.rooms", "c.rooms", "d.rooms"}) Hello(login);
    // Joining does not create a room: with none open the player gets a failure and has to create
    // one.
    EXPECT_EQ(Join("a.rooms", "M1"), std::vector<std::string>{"a.rooms joinFailed"});
    EXPECT_EQ(Create("a.rooms", "17", "M1"), (std::vector<std::string>{"a.rooms room", "a.rooms joined"}));
    EXPECT_EQ(Join("b.rooms", "M2"), std::vector<std::string>{"b.rooms joinFailed"});
    // The member already inside hears of the new roster before the joiner does, and the joiner
    // gets the roster before its own "joined".
    EXPECT_EQ(Join("c.rooms", "M1"), (std::vector<std::string>{"a.rooms room", "c.rooms room", "c.rooms joined"}));
    // The pack matches, but a and c already fill the room's two places.
    EXPECT_EQ(Join("d.rooms", "M1"), std::vector<std::string>{"d.rooms joinFailed"});
    // A taken name is refused, in the same app.
    EXPECT_EQ(Create("b.rooms", "17", "M2"), std::vector<std::string>{"b.rooms createFailed"});
    EXPECT_EQ(table.RoomCount(), 1);
}

TEST_F(RoomTableTest, StoredCallsReachLaterJoinersAndTargetsAreKept) {
    Hello("a.rooms");
    Hello("b.rooms");
    Create("a.rooms", "5", "M1");
    // The sender is alone and hears nothing back, yet the call is stored and shows up when b joins
    // below.
    EXPECT_EQ(Send("a.rooms", {{"op", "call"}, {"method", "SendBattleIdToClient"}, {"target", "buffered"}, {"args", {"B1"}}}),
              std::vector<std::string>{});
    // With nobody else in the room this call is lost, not stored. The empty list is spelled
    // json::array() because bare braces would make a null.
    EXPECT_EQ(Send("a.rooms", {{"op", "call"}, {"method", "Ping"}, {"target", "others"}, {"args", json::array()}}),
              std::vector<std::string>{});
    // The stored call comes after "joined", so the client is in the room by the time it has to act
    // on it. Ping is absent.
    EXPECT_EQ(Join("b.rooms", "M1"),
              (std::vector<std::string>{"a.rooms room", "b.rooms room", "b.rooms joined", "b.rooms call SendBattleIdToClient"}));
    // Target "all" includes the sender, whereas "others" in the next call leaves it out.
    EXPECT_EQ(Send("a.rooms", {{"op", "call"}, {"method", "LoadRoom"}, {"target", "all"}, {"args", json::array()}}),
              (std::vector<std::string>{"a.rooms call LoadRoom", "b.rooms call LoadRoom"}));
    EXPECT_EQ(Send("b.rooms", {{"op", "call"}, {"method", "Card"}, {"target", "others"}, {"args", {"x", 1, true}}}),
              std::vector<std::string>{"a.rooms call Card"});
}

TEST_F(RoomTableTest, TheMasterRoleMovesWhenTheMasterGoes) {
    Hello("a.rooms");
    Hello("b.rooms");
    Create("a.rooms", "5", "M1");
    Join("b.rooms", "M1");
    // Calls the table directly because the roster inside the event is needed, and Lines would
    // reduce it to text. The size and order are asserted before events[1] is used.
    const auto events = table.Handle("app", "a.rooms", R"({"op":"bye"})");
    ASSERT_EQ(Lines(events), (std::vector<std::string>{"b.rooms otherLeft", "b.rooms room"}));
    const json& roster = events[1].event;
    ASSERT_EQ(roster["players"].size(), 1u);
    // The one player left must hold the master role, compared by actor and not by login.
    EXPECT_EQ(roster["master"], roster["players"][0]["actor"]);
    EXPECT_EQ(Send("b.rooms", {{"op", "leave"}}), std::vector<std::string>{"b.rooms left"});
    // The room goes away with its last player.
    EXPECT_EQ(table.RoomCount(), 0);
}

TEST_F(RoomTableTest, RequestsThatDoNotReadOrComeFromStrangersChangeNothing) {
    Hello("a.rooms");
    Create("a.rooms", "5", "M1");
    // Raw text, since several rows could not be built as valid requests. They cover broken JSON,
    // wrong types, an unknown target, values such as 1.5 and 4294967296 (2 to the power 32) as
    // arguments, and a login that never said hello.
    const std::vector<std::pair<std::string, std::string>> requests = {
        {"a.rooms", "not json"},
        {"a.rooms", R"([1,2])"},
        {"a.rooms", R"({"op":7})"},
        {"a.rooms", R"({"op":"call","method":"X","target":"all","args":[1.5]})"},
        {"a.rooms", R"({"op":"call","method":"X","target":"everyone","args":[]})"},
        {"a.rooms", R"({"op":"call","method":"X","target":"all","args":[4294967296]})"},
        {"a.rooms", R"({"op":"create","name":"6","max":"two","props":{}})"},
        {"a.rooms", R"({"op":"props","props":{"Nickname":3}})"},
        {"a.rooms", R"({"op":"visible","value":"no"})"},
        {"x.rooms", R"({"op":"call","method":"X","target":"all","args":[]})"},
        {"x.rooms", R"({"op":"join","expected":{"PackId":"M1"},"max":2})"},
    };
    for (const auto& [login, payload] : requests) EXPECT_TRUE(table.Handle("app", login, payload).empty()) << payload;
    // Another app's player never reaches this app's rooms.
    EXPECT_TRUE(table.Handle("other", "a.rooms", R"({"op":"leave"})").empty());
    // Still only the room made above: the create request with a text "max" has added none.
    EXPECT_EQ(table.RoomCount(), 1);
}

// A call is relayed once: the same number again, or an older one, is a replay and dropped; a call
// without a number is dropped too. A new connection (hello) numbers from the start again.
TEST_F(RoomTableTest, AReplayedCallIsDropped) {
    Hello("a.rooms");
    Hello("b.rooms");
    Create("a.rooms", "5", "M1");
    Join("b.rooms", "M1");
    const auto call = [](int seq) {
        json request = {{"op", "call"}, {"method", "Card"}, {"target", "others"}, {"args", {"x"}}};
        if (seq > 0) request["seq"] = seq;
        return request;
    };
    const std::vector<std::string> relayed = {"b.rooms call Card"};
    const std::vector<std::string> dropped = {};
    EXPECT_EQ(Send("a.rooms", call(1)), relayed);
    EXPECT_EQ(Send("a.rooms", call(1)), dropped) << "the same call again";
    // The highest number seen is now 3, so the 2 that follows counts as old even though it was
    // never sent before.
    EXPECT_EQ(Send("a.rooms", call(3)), relayed) << "a number may skip";
    EXPECT_EQ(Send("a.rooms", call(2)), dropped) << "an older call";
    EXPECT_EQ(Send("a.rooms", call(0)), dropped) << "no number";
    // The dropped calls have not moved the mark: 4 is still above 3 and is relayed.
    EXPECT_EQ(Send("a.rooms", call(4)), relayed);
    // Each sender's numbers are its own.
    EXPECT_EQ(Send("b.rooms", {{"op", "call"}, {"seq", 1}, {"method", "Card"}, {"target", "others"}, {"args", {"y"}}}),
              std::vector<std::string>{"a.rooms call Card"});
    // A second hello starts the numbering over, so 1 is accepted again although 4 was reached. The
    // new room holds only a, which is why "all" reaches nobody else.
    Hello("a.rooms");
    Create("a.rooms", "6", "M1");
    EXPECT_EQ(Send("a.rooms", {{"op", "call"}, {"seq", 1}, {"method", "Load"}, {"target", "all"}, {"args", json::array()}}),
              std::vector<std::string>{"a.rooms call Load"});
}

// A flood from one sender is cut to a burst and then to the paced rate; another sender and the
// same sender later are served again.
TEST_F(RoomTableTest, OneSendersCallsArePaced) {
    Hello("a.rooms");
    Hello("b.rooms");
    Create("a.rooms", "5", "M1");
    Join("b.rooms", "M1");
    const json card = {{"op", "call"}, {"method", "Card"}, {"target", "others"}, {"args", {"x"}}};
    int relayed = 0;
    // Only b receives the card, so each relayed call adds exactly one event and the sum counts
    // calls. The time is passed in, so 5000 calls at second 100 need no waiting.
    for (int i = 0; i < 5000; ++i) relayed += static_cast<int>(Send("a.rooms", card, 100.0).size());
    EXPECT_EQ(relayed, 30) << "the burst, all at one moment";
    relayed = 0;
    // One call per millisecond for five seconds, starting with the burst used up: 5 times 15 gives
    // 75. One less is accepted because fractions of a call are added up in floating point.
    for (int i = 1; i <= 5000; ++i) relayed += static_cast<int>(Send("a.rooms", card, 100.0 + i * 0.001).size());
    EXPECT_GE(relayed, 74) << "fifteen a second over five seconds";
    EXPECT_LE(relayed, 75);
    EXPECT_EQ(Send("b.rooms", card, 105.0), std::vector<std::string>{"a.rooms call Card"}) << "another sender";
    // Five seconds without calls have earned the sender new allowance.
    EXPECT_EQ(Send("a.rooms", card, 110.0), std::vector<std::string>{"b.rooms call Card"}) << "after a pause";
}

// A request nested past the parser's limit is dropped like any that does not read.
TEST_F(RoomTableTest, ADeepRequestIsDropped) {
    Hello("a.rooms");
    // 10000 nested arrays, closed properly, so depth is what sets this text apart from an ordinary
    // call.
    const std::string deep = R"({"op":"call","method":"X","target":"all","args":)" + std::string(10000, '[') + std::string(10000, ']') + "}";
    EXPECT_TRUE(table.Handle("app", "a.rooms", deep).empty());
    // The sender is still known and the table still works after the dropped request.
    EXPECT_EQ(Create("a.rooms", "5", "M1"), (std::vector<std::string>{"a.rooms room", "a.rooms joined"}));
}

}  // namespace
}  // namespace devserver
