/*
 * Serves a directory of sample users whose names, pictures, times and scores are computed from
 * their number, so only the sets of followed and blocked users sit in the state. Both sets are
 * seeded on first use, then edited by the follow and block requests, and are shared by all
 * accounts. A list request picks numbers with Select, cuts a page with UsersPage and builds rows
 * with UserOf. Registered accounts join in on the first page of the full list and in the details
 * lookup.
 */
#include "devserver/social/SocialEndpoints.h"

#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/WallClock.h"
#include "devserver/social/SocialProfileEndpoints.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int USER_COUNT = 400;
constexpr const char* PREFIX = "/user-service";

DevReply NotFound() {
    return DevReply::Json(404, {{"status", 404}, {"message", "USER NOT FOUND"}, {"timestamp", NowSeconds()}});
}

// Two or three digits, zero-padded.
std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    // Padded(7, 3) is "007"; longer text stays whole. The comparison keeps the unsigned
    // subtraction from wrapping round.
    return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, '0') + text;
}

std::string IdOf(int index) { return "p" + Padded(index, 3); }
std::string SampleNick(int index) { return "PLAYER " + Padded(index, 3); }

// The reverse of IdOf, or -1 for an id that names no sample user: "p007" gives 7, while "p7",
// "p000" and "p401" give -1. The length and digit checks come first so that stoi cannot throw.
int IndexOf(const std::string& id) {
    if (id.size() != 4 || id[0] != 'p' || !std::all_of(id.begin() + 1, id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return -1;
    const int index = std::stoi(id.substr(1));
    return index >= 1 && index <= USER_COUNT ? index : -1;
}

// Newer users first: the creation times fall with the index.
std::string CreatedOf(int index) {
    // User 1 gets 23:59:58 and user 400 gets 23:53:19. The fixed width makes comparing the texts
    // the same as comparing the times, which the cursor of /v2/users relies on.
    const int seconds = 86399 - index;
    return "2024-06-01T" + Padded(seconds / 3600, 2) + ":" + Padded(seconds / 60 % 60, 2) + ":" + Padded(seconds % 60, 2) + ".000Z";
}

// Seeds the set when it is missing or no object: seedEvery marks the multiples of a number,
// seedFrom everyone from a number on, and 0 turns either off. A set emptied by requests stays
// empty. Use the returned reference at once, as adding another top-level key to the state can move
// it.
ordered_json& Set(ordered_json& state, const char* key, int seedEvery, int seedFrom) {
    if (!state.contains(key) || !state[key].is_object()) {
        state[key] = ordered_json::object();
        for (int i = 1; i <= USER_COUNT; ++i)
            if ((seedEvery > 0 && i % seedEvery == 0) || (seedFrom > 0 && i >= seedFrom)) state[key][IdOf(i)] = true;
    }
    return state[key];
}

// Starts with users 5, 10 and so on to 400, 80 in all.
ordered_json& Following(ordered_json& state) { return Set(state, "socialFollowing", 5, 0); }
// Starts with the last ten users, 391 to 400.
ordered_json& Blocked(ordered_json& state) { return Set(state, "socialBlocked", 0, 391); }
// Fixed by the number and not stored, so no request changes it.
bool FollowsViewer(int index) { return index % 3 == 0; }

// 1 when both follow each other, 2 when only the user follows the viewer, 3 when only the viewer
// follows, 0 for neither. With the seeded set, users 15, 3, 5 and 1 give these in turn.
int RelationOf(int index, ordered_json& state) {
    const bool following = Following(state).contains(IdOf(index));
    if (following && FollowsViewer(index)) return 1;
    if (FollowsViewer(index)) return 2;
    return following ? 3 : 0;
}

// One of the avatar set's pictures, by the user's number.
std::string SampleAvatar(int index) { return "{{server}}/images/avatars/a" + std::to_string(index % 8 + 1) + ".png"; }

// A collector of some standing, by the user's number.
ordered_json SampleScore(int index) {
    // User 45 has level 6, 2500 points and 237 cards.
    return {{"level", 1 + index % 20}, {"xp_points", 500 * (index % 40)}, {"cards", 12 + (index * 37) % 240}};
}

ordered_json UserOf(int index, ordered_json& state) {
    return {{"user_id", IdOf(index)},
            {"nick_name", SampleNick(index)},
            {"first_name", "Player"},
            {"last_name", Padded(index, 3)},
            {"profile_picture", SampleAvatar(index)},
            {"created_date_time", CreatedOf(index)},
            {"relation", RelationOf(index, state)},
            {"score", SampleScore(index)}};
}

bool NickMatches(int index, const std::string& keyword) {
    if (keyword.empty()) return true;
    // The lower-case form of SampleNick; the two must change together. Any part of the name
    // matches, so "R 01" finds users 010 to 019.
    std::string nick = "player " + Padded(index, 3), key = keyword;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return nick.find(key) != std::string::npos;
}

int IntQuery(const DevRequest& request, const char* name, int fallback) {
    const auto text = request.QueryValue(name);
    try {
        // A missing, empty, unreadable or overflowing value gives the fallback, and a negative one
        // becomes 0, which keeps the casts to size_t in the callers sound.
        return text && !text->empty() ? std::max(0, std::stoi(*text)) : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// The users of one list that match the search, before paging.
template <typename Keep>
std::vector<int> Select(const DevRequest& request, ordered_json& state, Keep keep) {
    const std::string keyword = request.QueryValue("keyword").value_or("");
    std::vector<int> picked;
    // Blocked users drop out of every list built here, whatever keep says. Going up by number
    // yields the newest first, the order the cursor search needs.
    for (int i = 1; i <= USER_COUNT; ++i)
        if (!Blocked(state).contains(IdOf(i)) && keep(i) && NickMatches(i, keyword)) picked.push_back(i);
    return picked;
}

DevReply UsersPage(const std::vector<int>& picked, std::size_t from, int limit, ordered_json& state) {
    ordered_json list = ordered_json::array();
    // A start past the end gives an empty list, while count still tells how many users matched in
    // all.
    for (std::size_t i = from; i < picked.size() && list.size() < static_cast<std::size_t>(limit); ++i)
        list.push_back(UserOf(picked[i], state));
    return StampedData({{"list", list}, {"count", picked.size()}, {"followers", 0}, {"following", 0}, {"friends", 0}});
}

template <typename Keep>
void NumberedList(DevServer& server, const std::string& path, Keep keep) {
    // Holds a copy of keep, as the handler is called long after NumberedList has returned.
    server.Handle("GET", PREFIX + path, [keep](const DevRequest& request, ordered_json& state) {
        const std::vector<int> picked = Select(request, state, [&](int i) { return keep(i, state); });
        const int limit = std::clamp(IntQuery(request, "l", 300), 1, 300);
        // Pages count from 0: p=2 with l=50 starts at the 101st match.
        return UsersPage(picked, static_cast<std::size_t>(IntQuery(request, "p", 0)) * static_cast<std::size_t>(limit), limit, state);
    });
}

}  // namespace

// Only sample users are found here; an account's id gives nullopt.
std::optional<ordered_json> SampleSocialUser(const std::string& userId) {
    const int index = IndexOf(userId);
    if (index < 0) return std::nullopt;
    return ordered_json{{"user_id", userId}, {"nick_name", SampleNick(index)}, {"profile_picture", SampleAvatar(index)}};
}

void InstallSocialEndpoints(DevServer& server) {
    server.Handle("GET", std::string(PREFIX) + "/v2/users", [](const DevRequest& request, ordered_json& state) {
        const std::vector<int> picked = Select(request, state, [](int) { return true; });
        const std::string cursor = request.QueryValue("t").value_or("0");
        std::size_t from = 0;
        // The cursor is a creation time, and users as new as it or newer are skipped. With user
        // 2's time, 2024-06-01T23:59:57.000Z, the page starts at user 3.
        if (cursor != "0" && !cursor.empty())
            while (from < picked.size() && CreatedOf(picked[from]) >= cursor) ++from;
        DevReply reply = UsersPage(picked, from, std::clamp(IntQuery(request, "l", 300), 1, 300), state);
        if (cursor != "0" && !cursor.empty()) return reply;
        // The registered accounts come first on the first page.
        ordered_json body = ordered_json::parse(reply.body);
        ordered_json list = AccountRows(request, state, request.QueryValue("keyword").value_or(""));
        // Appends the sample rows after the accounts. The moved-from rows stay behind in body
        // until the next line replaces the whole list.
        for (auto& row : body["data"]["list"]) list.push_back(std::move(row));
        body["data"]["list"] = std::move(list);
        return DevReply::Json(200, body);
    });
    NumberedList(server, "/v2/user/friends", [](int i, ordered_json& state) { return RelationOf(i, state) == 1; });
    NumberedList(server, "/v2/user/followers", [](int i, ordered_json&) { return FollowsViewer(i); });
    NumberedList(server, "/v2/user/followings", [](int i, ordered_json& state) { return Following(state).contains(IdOf(i)); });
    server.Handle("GET", std::string(PREFIX) + "/v2/user/details", [](const DevRequest& request, ordered_json& state) {
        const std::string id = request.QueryValue("id").value_or("");
        const int index = IndexOf(id);
        // A single user still comes as an array of one; ids that are no sample user's are looked
        // up among the accounts.
        if (index >= 0) return StampedData(ordered_json::array({UserOf(index, state)}));
        const auto account = AccountRow(state, id);
        return account ? StampedData(ordered_json::array({*account})) : NotFound();
    });
    // Makes the four handlers that add to or remove from a set. The key is kept as a bare pointer,
    // so it must be a string literal or live as long as the server.
    const auto edit = [](const char* key, bool add) {
        return [key, add](const DevRequest& request, ordered_json& state) {
            const std::string id = request.params.at("id");
            if (IndexOf(id) < 0 && !AccountRow(state, id)) return NotFound();
            // Goes through Blocked and Following rather than state[key] so that the seeds exist
            // before the edit. Otherwise an unfollow sent first would find nothing to erase, and
            // the later seeding would bring the user back.
            ordered_json& set = std::string(key) == "socialBlocked" ? Blocked(state) : Following(state);
            // Both edits can be repeated: following twice or removing an absent id still answers
            // OK.
            if (add) set[id] = true;
            else set.erase(id);
            return StampedOk();
        };
    };
    server.Handle("POST", std::string(PREFIX) + "/v3/user/{id}/follow", edit("socialFollowing", true));
    server.Handle("PUT", std::string(PREFIX) + "/v2/user/{id}/unFollow", edit("socialFollowing", false));
    server.Handle("POST", std::string(PREFIX) + "/v2/user/{id}/block", edit("socialBlocked", true));
    server.Handle("DELETE", std::string(PREFIX) + "/v2/user/{id}/unblock", edit("socialBlocked", false));
    server.Handle("GET", std::string(PREFIX) + "/v2/user/blocked-list", [](const DevRequest& request, ordered_json& state) {
        const int limit = std::clamp(IntQuery(request, "l", 100), 1, 100);
        const std::size_t from = static_cast<std::size_t>(IntQuery(request, "p", 0)) * static_cast<std::size_t>(limit);
        ordered_json list = ordered_json::array();
        std::size_t seen = 0;
        // Runs in the order of insertion, so newly blocked users come last. Don't call UserOf in
        // this loop: it may seed the following set and so move the object being walked.
        for (const auto& [id, on] : Blocked(state).items()) {
            // The counter rises for each entry until the page starts, and the limit then skips the
            // rest: p=1 with l=4 passes over four entries and lists the next four.
            if (seen++ < from || list.size() >= static_cast<std::size_t>(limit)) continue;
            const int index = IndexOf(id);
            list.push_back({{"user_id", id}, {"nick_name", SampleNick(index)}, {"first_name", "Player"},
                            {"last_name", Padded(index, 3)}, {"profile_picture", SampleAvatar(index)}, {"created_date_time", CreatedOf(index)}});
        }
        // The count covers the whole set, not just this page.
        return StampedData({{"count", Blocked(state).size()}, {"list", list}});
    });
}

}  // namespace devserver
