/*
 * Serves contests, the cards that fit a team slot, and the steps of joining a contest. Contests
 * are shared by all callers under "contests" in the state, while each account has its own entry
 * under "contestEntries" with its seat flags, teams and joined ids. To join a contest with limited
 * places or a coin price, a caller reserves, pays if it costs coins, then creates the team;
 * SaveTeam checks these steps through the flags in that entry. The lists and team views read the
 * same entry, so a new team shows up at once.
 */
#include "devserver/contest/ContestEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/PurchaseOnce.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/contest/ContestLeaderboardEndpoints.h"
#include "devserver/contest/ContestSamples.h"
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr char CONTEST_BASE[] = "/contest-service";
ordered_json ContestEnvelope(const std::string& message, const ordered_json& data = nullptr) {
    return Envelope(message).Milliseconds().DataIfAny(data).Body();
}

std::string Path(const char* rest) { return std::string(CONTEST_BASE) + rest; }

// The samples are filled in on first use and then kept, so the counts of places taken carry over
// between requests and the contest times date from that first call.
ordered_json& Contests(ordered_json& state) {
    ordered_json& contests = state["contests"];
    if (!contests.is_array()) {
        contests = SampleContests();
    }
    return contests;
}

ordered_json* FindContest(ordered_json& state, const std::string& id) {
    for (ordered_json& contest : Contests(state))
        if (contest["contest_id"] == id) return &contest;
    return nullptr;
}

// The positions of the catalogue a slot takes.
std::vector<std::string> PositionsOf(const std::string& slot) {
    // A slot with no line of its own, such as running_back2, wide_receiver2 or flex, and an empty
    // one too, gets the four positions of the last line.
    if (slot == "quarter_back") return {"QB"};
    if (slot == "wide_receiver1") return {"WR", "WR/RS"};
    if (slot == "running_back1") return {"RB"};
    if (slot == "tight_end") return {"TE"};
    if (slot == "kicker") return {"K", "P"};
    if (slot == "defense") return {"DE", "CB", "LB", "OL"};
    return {"RB", "WR", "WR/RS", "TE"};
}

// Lists one card per owned copy, filtered by position, multiplier and name, then cuts out the page
// asked for. It reads neither the account nor the state, so the same filter gives every caller the
// same cards.
DevReply EligibleCards(const DevRequest& request) {
    const ordered_json body = BoundedBody(request.body);
    if (!body.is_object() || !body.contains("attributes")) return DevReply::Error(400, "A filter body is needed");
    const ordered_json& a = body["attributes"];
    const auto positions = PositionsOf(a.value("team_position", ""));
    const std::string keyword = a.value("keyword", "");
    const int remaining = a.value("remaining_multiplier", 100);
    const int page = a.value("page", 0);
    // The limit is held between 1 and 200, so 0 gives pages of one card and 1000 gives pages of
    // 200.
    const int limit = std::clamp(a.value("limit", 60), 1, 200);
    const auto& catalogue = CollectionCatalogue::Instance();
    ordered_json all = ordered_json::array();
    for (std::size_t i = 0; i < catalogue.cards.size(); ++i) {
        const ordered_json& design = catalogue.cards[i];
        const std::string position = design.value("player_position", "");
        if (std::find(positions.begin(), positions.end(), position) == positions.end()) continue;
        // With 20 remaining, a card of multiplier 20 is kept and one of 21 is dropped.
        if (design.value("multiplier", 0) > remaining) continue;
        if (!keyword.empty() && design.value("card_name", "").find(keyword) == std::string::npos) continue;
        // A design owned twice gives two cards whose ids end in -1 and -2; one owned zero times
        // gives none.
        for (int copy = 0; copy < catalogue.owned[i]; ++copy) {
            ordered_json card = design;
            card["card_id"] = design.value("card_meta_id", "") + "-" + std::to_string(copy + 1);
            card["card_serial_number"] = copy + 1;
            card["lock_status"] = false;
            all.push_back(std::move(card));
        }
    }
    ordered_json pageCards = ordered_json::array();
    // Pages count from 0: page 2 with a limit of 60 starts at index 120, and a page past the end
    // is an empty list, not an error.
    for (std::size_t i = static_cast<std::size_t>(page) * limit; i < all.size() && pageCards.size() < static_cast<std::size_t>(limit); ++i)
        pageCards.push_back(all[i]);
    return DevReply::Json(200, ContestEnvelope("OK", pageCards));
}

DevReply NoContestSession() { return DevReply::Error(401, "Your session has expired. Please log in again."); }

// The caller's own entry: the seat, the payment, the teams and the contests joined, made on first
// use from the sample contests joined; null without a session.
ordered_json* Entry(const DevRequest& request, ordered_json& state) {
    // "contests" and "contestEntries" are both made before the account is looked up, as adding a
    // key to an ordered_json object can move its other values and leave the account pointer
    // dangling.
    Contests(state);
    if (!state["contestEntries"].is_object()) state["contestEntries"] = ordered_json::object();
    const ordered_json* account = AccountOf(request, state);
    if (!account) return nullptr;
    ordered_json& entry = state["contestEntries"][account->value("_id", std::string())];
    if (!entry.is_object()) {
        ordered_json joined = ordered_json::array();
        // A sample's joined flag only seeds the new entry, here with live-derby and done-cup; from
        // then on the entry's own list decides.
        for (const ordered_json& contest : Contests(state))
            if (contest.value("joined", false)) joined.push_back(contest["contest_id"]);
        entry = {{"reserved", false}, {"paid", false}, {"teams", SampleContestTeams()}, {"joined", std::move(joined)}};
    }
    return &entry;
}

bool Joined(const ordered_json* entry, const ordered_json& contestId) {
    if (!entry) return false;
    const ordered_json& joined = (*entry)["joined"];
    return std::find(joined.begin(), joined.end(), contestId) != joined.end();
}

// Reserving again clears paid, so an earlier payment doesn't carry over to the new seat. The flags
// name no contest: they serve the next team the account creates that needs a seat.
DevReply Reserve(const DevRequest& request, ordered_json& state) {
    if (!request.body.empty()) return DevReply::Error(400, "A reservation carries no body");
    ordered_json* entry = Entry(request, state);
    if (!entry) return NoContestSession();
    (*entry)["reserved"] = true;
    (*entry)["paid"] = false;
    return DevReply::Json(200, ContestEnvelope("Reserved"));
}

// The seat is paid for; the contest's price is taken when its team is created.
DevReply PayEntry(const DevRequest& request, ordered_json& state) {
    ordered_json* entry = Entry(request, state);
    if (!entry) return NoContestSession();
    if (!(*entry)["reserved"].get<bool>()) return DevReply::Error(400, "Reserve a seat first");
    (*entry)["paid"] = true;
    return DevReply::Json(200, ContestEnvelope("Paid"));
}

// Gives up the seat and its payment mark together; no coins go back, because paying only set the
// mark.
DevReply Release(const DevRequest& request, ordered_json& state) {
    ordered_json* entry = Entry(request, state);
    if (!entry) return NoContestSession();
    if (!(*entry)["reserved"].get<bool>()) return DevReply::Error(400, "Nothing is reserved");
    (*entry)["reserved"] = false;
    (*entry)["paid"] = false;
    return DevReply::Json(200, ContestEnvelope("Released"));
}

const char* SLOTS[] = {"quarter_back", "running_back1", "running_back2", "wide_receiver1", "wide_receiver2",
                       "tight_end", "kicker", "flex", "defense"};

// Checks the body, contest and cards for both routes, then either replaces a stored team or
// creates one. For a new team every refusal comes before the first change to coins, teams or
// places, so a refused request costs nothing.
DevReply SaveTeam(const DevRequest& request, ordered_json& state, bool update) {
    ordered_json team = BoundedBody(request.body);
    if (!team.is_object()) return DevReply::Error(400, "A team body is needed");
    team.erase("purchase_id");  // the purchase's, not the team's
    // Every key of the state is made before any pointer into it is taken.
    if (!Entry(request, state)) return NoContestSession();
    ordered_json* coins = AccountCoins(request, state);
    ordered_json& entry = *Entry(request, state);
    ordered_json* contest = FindContest(state, TextValue(team, "contest_id"));
    if (!contest) return DevReply::Error(400, "No such contest");
    int cards = 0, captains = 0;
    for (const char* slot : SLOTS) {
        if (!team.contains(slot)) continue;
        if (!team[slot].is_object()) throw BadValue(std::string("\"") + slot + "\" must be a card");
        ++cards;
        captains += team[slot].value("captain", false) ? 1 : 0;
    }
    if (cards < 4) return DevReply::Error(400, "A team needs at least 4 cards");
    if (captains != 1) return DevReply::Error(400, "Choose one captain");
    ordered_json& teams = entry["teams"];
    if (update) {
        for (ordered_json& stored : teams) {
            if (stored["team_id"] != TextValue(team, "team_id")) continue;
            // The stored number is kept whatever the body says, and an update touches neither
            // places nor coins.
            team["team_number"] = stored["team_number"];
            stored = team;
            return DevReply::Json(200, ContestEnvelope("Team updated"));
        }
        return DevReply::Error(400, "No such team");
    }
    // A seat is needed when places are limited or coins are asked: free-limited (10 places) and
    // coin-classic (price 50) need one, free-week (no limit, free) doesn't.
    const bool needsSeat = (*contest)["t_slots"].get<int>() != 0 || (*contest)["entry_mode"] == "COINS";
    if (needsSeat && !entry["reserved"].get<bool>()) return DevReply::Error(400, "Reserve a seat first");
    // A t_slots of 0 means no limit, so only a positive one is compared: full-house at 5 of 5 is
    // full, free-limited at 3 of 10 is open.
    if ((*contest)["t_slots"].get<int>() > 0 && (*contest)["f_slots"].get<int>() >= (*contest)["t_slots"].get<int>())
        return DevReply::Error(400, "The contest is full");
    if ((*contest)["entry_mode"] == "COINS") {
        if (!entry["paid"].get<bool>()) return DevReply::Error(400, "Pay for the seat first");
        const std::int64_t price = (*contest)["coin_price"].get<std::int64_t>();
        // With a price of 50, a balance of 50 passes and leaves 0, while 49 is refused before
        // anything is taken.
        if (coins->get<std::int64_t>() < price) return DevReply::Error(400, "Not enough coins");
        AddWhole(*coins, -price);
    }
    // Teams are added and replaced but not removed here, so the count gives a fresh id: after the
    // two sample teams comes team-3. Ids are unique within one account only.
    team["team_id"] = "team-" + std::to_string(teams.size() + 1);
    team["team_number"] = 1;
    teams.push_back(team);
    // A second team in the same contest doesn't list it twice, yet each new team takes a place in
    // f_slots.
    if (!Joined(&entry, (*contest)["contest_id"])) entry["joined"].push_back((*contest)["contest_id"]);
    (*contest)["f_slots"] = (*contest)["f_slots"].get<int>() + 1;
    // The seat is used up, so the next limited or paid team needs its own reservation.
    entry["reserved"] = false;
    entry["paid"] = false;
    return DevReply::Json(200, ContestEnvelope("Team created"));
}

// The contests as the caller sees them: "joined" is the caller's own.
ordered_json ContestList(const DevRequest& request, ordered_json& state, bool mine, const std::string& status) {
    // Entry has already made "contests", so the Contests call below adds no key that could move
    // this entry. Without a session it's null and no contest is marked joined.
    const ordered_json* entry = Entry(request, state);
    ordered_json list = ordered_json::array();
    for (const ordered_json& contest : Contests(state)) {
        const bool joined = Joined(entry, contest["contest_id"]);
        if (mine && (!joined || contest["status"] != status)) continue;
        list.push_back(contest);
        // The flag is set on the copy in the list, since the stored contest is shared between
        // accounts.
        list.back()["joined"] = joined;
    }
    return {{"season_mata_id", "s-2024"}, {"contest_schedules", list}};
}

ordered_json TeamsOf(const ordered_json& entry, const std::string& contestId) {
    ordered_json teams = ordered_json::array();
    for (const ordered_json& team : entry["teams"]) {
        if (team["contest_id"] != contestId) continue;
        ordered_json row = {{"RB", 0}, {"QB", 0}, {"TE", 0}, {"DEF", 0}, {"FLEX", 0}, {"team_number", team["team_number"]},
                            {"team_id", team["team_id"]}, {"WR", 0}, {"K", 0}, {"cards_multiplier", 0}};
        // Empty slots add nothing; the sample team gives 12 + 9 + 8 + 8 = 37.
        int sum = 0;
        for (const char* slot : SLOTS)
            if (team.contains(slot)) sum += team[slot].value("multiplier", 0);
        row["cards_multiplier"] = sum;
        teams.push_back(row);
    }
    return teams;
}

}  // namespace

void InstallContestEndpoints(DevServer& server) {
    InstallContestLeaderboardEndpoints(server);
    server.Handle("GET", Path("/season-metas"), [](const DevRequest&, ordered_json&) {
        return DevReply::Json(200, ContestEnvelope("OK", ordered_json::array({
            {{"id", "s-2023"}, {"status", "COMPLETED"}, {"info", "2023"}},
            {{"id", "s-2024"}, {"status", "RUNNING"}, {"info", "2024"}},
        })));
    });
    server.Handle("GET", Path("/all-contests"), [](const DevRequest& request, ordered_json& state) {
        if (request.QueryValue("season_meta_id").value_or("").empty()) return DevReply::Error(400, "No season given");
        return DevReply::Json(200, ContestEnvelope("OK", ContestList(request, state, false, "")));
    });
    server.Handle("GET", Path("/my-contests"), [](const DevRequest& request, ordered_json& state) {
        if (request.QueryValue("season_meta_id").value_or("").empty()) return DevReply::Error(400, "No season given");
        if (!Entry(request, state)) return NoContestSession();
        // The entry_mode query value is matched against the contest's status, so RUNNING finds
        // live-derby for a new entry.
        return DevReply::Json(200, ContestEnvelope("OK", ContestList(request, state, true, request.QueryValue("entry_mode").value_or(""))));
    });
    server.Handle("POST", Path("/eligible-team-cards"), [](const DevRequest& request, ordered_json&) {
        return EligibleCards(request);
    });
    server.Handle("PUT", Path("/season/{season}/reserve"), Reserve);
    server.Handle("PUT", Path("/season/{season}/coin-payment"), PayEntry);
    server.Handle("DELETE", Path("/season/{season}/unreserve"), Release);
    // A paid entry sent again under its purchase id is made once.
    server.Handle("POST", Path("/team"), OncePerPurchaseId([](const DevRequest& request, ordered_json& state) {
        return SaveTeam(request, state, false);
    }));
    server.Handle("PUT", Path("/team"), [](const DevRequest& request, ordered_json& state) {
        return SaveTeam(request, state, true);
    });
    server.Handle("GET", Path("/contest/{id}/teams"), [](const DevRequest& request, ordered_json& state) {
        const ordered_json* entry = Entry(request, state);
        if (!entry) return NoContestSession();
        const ordered_json* contest = FindContest(state, request.params.at("id"));
        if (!contest) return DevReply::Error(404, "No such contest");
        return DevReply::Json(200, ContestEnvelope("OK", {{"total_multiplier", (*contest)["total_multiplier"]},
                                                          {"teams", TeamsOf(*entry, request.params.at("id"))},
                                                          {"contest_name", (*contest)["name"]}}));
    });
    server.Handle("GET", Path("/team/{id}"), [](const DevRequest& request, ordered_json& state) {
        const ordered_json* entry = Entry(request, state);
        if (!entry) return NoContestSession();
        // Only the caller's own teams are searched: team-3 means this account's team-3, whatever
        // other accounts hold.
        for (const ordered_json& team : (*entry)["teams"]) {
            if (team["team_id"] != request.params.at("id")) continue;
            return DevReply::Json(200, ContestEnvelope("OK", {{"team", team}, {"points", ordered_json::object()}}));
        }
        return DevReply::Error(404, "No such team");
    });
    server.Handle("GET", Path("/contest/{id}/games"), [](const DevRequest& request, ordered_json& state) {
        const ordered_json* contest = FindContest(state, request.params.at("id"));
        if (!contest) return DevReply::Error(404, "No such contest");
        return DevReply::Json(200, ContestEnvelope("OK", (*contest)["c_games"]));
    });
}

}  // namespace devserver
