/*
 * Implements the calls that tests make as signed-in guests. SignIn yields a token, the text form
 * of Call sends it as bearer and parses the reply, and the other helpers build on that, turning
 * malformed replies into null, -1, "" or an empty list. SetCoins alone bypasses the routes and
 * writes to the server's state.
 */
#include "SignedInFixture.h"

namespace devserver::testing {

using nlohmann::ordered_json;

std::string SignedInTest::SignIn(const std::string& guestId) const {
    const JsonReply reply = Call("POST", "/auth/login", "", ordered_json{{"loginType", "guest"}, {"guestId", guestId}});
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    // A failed sign-in gives "", which Call would then send as a request without an Authorization
    // header.
    return reply.body.is_object() && reply.body["data"].is_object() ? reply.body["data"].value("token", "") : "";
}

JsonReply SignedInTest::Call(const std::string& method, const std::string& target, const std::string& token,
                             const std::string& body) const {
    FieldList headers;
    if (!token.empty()) headers.push_back({"Authorization", "Bearer " + token});
    if (!body.empty()) headers.push_back({"Content-Type", "application/json"});
    const HttpReply reply = Request(method, target, headers, body);
    // Parsing without exceptions yields a discarded value for an empty or non-JSON body; it is
    // turned into null so that callers can simply test is_object().
    ordered_json parsed = ordered_json::parse(reply.body, nullptr, false);
    return {reply.status, parsed.is_discarded() ? ordered_json() : std::move(parsed)};
}

JsonReply SignedInTest::Call(const std::string& method, const std::string& target, const std::string& token,
                             const ordered_json& body) const {
    // dump() gives a std::string, which selects the text overload instead of calling this one
    // again.
    return Call(method, target, token, body.dump());
}

ordered_json SignedInTest::Me(const std::string& token) const {
    const JsonReply reply = Call("GET", "/user-service/v4/user", token);
    return reply.body.is_object() ? reply.body.value("data", ordered_json()) : ordered_json();
}

std::int64_t SignedInTest::Coins(const std::string& token) const {
    const ordered_json me = Me(token);
    // -1 stands for a record without coins, so it can't be confused with a balance of 0.
    return me.is_object() && me["score"].is_object() ? me["score"].value("coins", std::int64_t{-1}) : -1;
}

void SignedInTest::SetCoins(const std::string& token, std::int64_t coins) {
    // The token must belong to a signed-in user: Me gives null otherwise, and value() throws on
    // null.
    const std::string id = Me(token).value("user_id", "");
    server->WithState([&](ordered_json& state) {
        for (auto& [key, account] : state["accounts"].items())
            if (account.value("user_id", "") == id) account["score"]["coins"] = coins;
    });
}

std::vector<std::string> SignedInTest::CardIds(const std::string& token) const {
    std::vector<std::string> ids;
    const JsonReply reply = Call("POST", "/inventory-service/v6/user/cards?p=1&l=1000", token, ordered_json{{"attributes", ordered_json::object()}});
    if (!reply.body.is_object() || !reply.body["data"].is_array()) return ids;
    // A card without an id adds "", so the size of the result still equals the number of rows.
    for (const auto& card : reply.body["data"]) ids.push_back(card.value("card_id", ""));
    return ids;
}

}  // namespace devserver::testing
