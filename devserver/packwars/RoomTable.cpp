/*
 * Keeps players and rooms in memory and turns one JSON request into an ordered list of events to
 * send. Handle supplies the time and catches JSON errors, and Answer picks the action by op. A
 * login has to say hello first, and later requests must carry the same app id. A login is in at
 * most one room, which Join and Create check through RoomOf, and a room goes away with its last
 * member. There is no locking here, so the caller must let one call finish before the next.
 */
#include "devserver/packwars/RoomTable.h"

#include "engine/formats/BoundedJson.h"
#include "engine/services/MqttRoomsProtocol.h"

#include <algorithm>
#include <chrono>

namespace devserver {

using nlohmann::json;

namespace {

constexpr int MAX_PLAYERS = 16;
// Once a room holds this many stored calls, further buffered calls still reach the members present
// but are not kept for later joiners.
constexpr std::size_t MAX_STORED_CALLS = 64;
constexpr std::size_t MAX_ROOM_NAME = 64;
// One sender's calls: a burst of this many, then this many a second.
constexpr double CALL_BURST = 30;
constexpr double CALLS_PER_SECOND = 15;

// A steady clock is used so that changing the system time cannot add or withhold call tokens.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::vector<RoomTable::Event> RoomTable::Handle(const std::string& appId, const std::string& login, const std::string& payload) {
    return Handle(appId, login, payload, SteadySeconds());
}

std::vector<RoomTable::Event> RoomTable::Handle(const std::string& appId, const std::string& login, const std::string& payload,
                                                double now) {
    // value() throws when a field has the wrong kind, such as max sent as a string. The handlers
    // read such fields before they change the table, so a request that fails this way leaves it as
    // it was.
    try {
        return Answer(appId, login, payload, now);
    } catch (const json::exception&) {
        return {};  // a field of the wrong kind
    }
}

std::vector<RoomTable::Event> RoomTable::Answer(const std::string& appId, const std::string& login, const std::string& payload,
                                                double now) {
    std::vector<Event> out;
    const json request = engine::TryParseJson<json>(payload);
    if (!request.is_object() || !request.contains("op") || !request["op"].is_string()) return out;
    const std::string op = request["op"];
    if (op == "hello") {
        // A new connection of a login that was still in a room starts afresh.
        Leave(login, false, out);
        // The new entry has a fresh actor number, no properties, a full burst and a last call of
        // 0, so the client can number its calls from 1 again.
        _players[login] = {appId, ++_actors, json::object(), 0, CALL_BURST, now};
        out.push_back({login, {{"ev", "welcome"}, {"actor", _actors}}});
        return out;
    }
    const auto player = _players.find(login);
    // A request before hello, or under another app id, gets no answer at all.
    if (player == _players.end() || player->second.appId != appId) return out;
    if (op == "bye") {
        // Leave must come before the erase, because it looks up the actor number that the others
        // are told.
        Leave(login, false, out);
        _players.erase(login);
    } else if (op == "leave") {
        Leave(login, true, out);
    } else if (op == "props") {
        const auto props = engine::rooms::PropertiesFromJson(request.value("props", json()));
        if (!props) return out;
        // Properties are merged: after {"a":1} and then {"b":2} the player has both, and a
        // repeated key takes the newer value.
        for (const auto& [key, value] : *props) player->second.props[key] = value;
        if (const Room* room = RoomOf(login)) Roster(*room, out);
    } else if (op == "join") {
        Join(login, request, out);
    } else if (op == "create") {
        Create(login, request, out);
    } else if ((op == "visible" || op == "open") && request.contains("value") && request["value"].is_boolean()) {
        Room* room = RoomOf(login);
        if (!room) return out;
        (op == "visible" ? room->visible : room->open) = request["value"].get<bool>();
        Roster(*room, out);
    } else if (op == "call") {
        Call(login, request, now, out);
    }
    return out;
}

// Searches the rooms in creation order. The pointer stays good when rooms are added, since each is
// held by its own unique_ptr, but not after that room is erased.
RoomTable::Room* RoomTable::RoomOf(const std::string& login) {
    for (auto& room : _rooms) {
        if (std::find(room->logins.begin(), room->logins.end(), login) != room->logins.end()) return room.get();
    }
    return nullptr;
}

void RoomTable::Leave(const std::string& login, bool tellLeaver, std::vector<Event>& out) {
    Room* room = RoomOf(login);
    if (!room) return;
    const int actor = _players.count(login) ? _players[login].actor : 0;
    // The login is removed before the events are built, so the leaver gets neither otherLeft nor
    // the new roster.
    room->logins.erase(std::find(room->logins.begin(), room->logins.end(), login));
    if (tellLeaver) out.push_back({login, {{"ev", "left"}}});
    if (room->logins.empty()) {
        // This destroys the room, so nothing may touch the pointer afterwards; hence the return.
        _rooms.erase(std::find_if(_rooms.begin(), _rooms.end(), [room](const auto& r) { return r.get() == room; }));
        return;
    }
    // Logins are kept in joining order, so the longest-standing member takes over: if ann leaves
    // [ann, bob, cat], bob is master. This comes before Roster so that the roster names the new
    // master.
    if (room->master == login) room->master = room->logins.front();
    for (const std::string& other : room->logins) out.push_back({other, {{"ev", "otherLeft"}, {"actor", actor}}});
    Roster(*room, out);
}

// Sends every member the whole state of the room and not just the change. The master is given by
// actor number, or 0 if that login has no player entry.
void RoomTable::Roster(const Room& room, std::vector<Event>& out) const {
    json players = json::array();
    int master = 0;
    for (const std::string& login : room.logins) {
        const auto it = _players.find(login);
        if (it == _players.end()) continue;
        players.push_back({{"actor", it->second.actor}, {"props", it->second.props}});
        if (login == room.master) master = it->second.actor;
    }
    const json roster = {{"ev", "room"}, {"players", players}, {"master", master}, {"visible", room.visible}, {"open", room.open}};
    for (const std::string& login : room.logins) out.push_back({login, roster});
}

void RoomTable::Join(const std::string& login, const json& request, std::vector<Event>& out) {
    const auto expected = engine::rooms::PropertiesFromJson(request.value("expected", json::object()));
    const int max = request.value("max", 0);
    // Unreadable expected properties, or already being in a room, end the request silently;
    // joinFailed is sent only when no room fits.
    if (!expected || RoomOf(login)) return;
    const std::string& appId = _players[login].appId;
    for (auto& room : _rooms) {
        // The smaller limit counts. With a room for 4 and max 2 asked, a room with one member can
        // be joined and one with two is skipped. A missing max is 0, so no room fits.
        const int limit = std::min(max, room->max);
        if (room->appId != appId || !room->open || !room->visible || static_cast<int>(room->logins.size()) >= limit) continue;
        // Every expected property must be in the room with an equal value. Extra room properties
        // do not matter, and an empty list matches any room.
        const bool matches = std::all_of(expected->begin(), expected->end(), [&](const auto& entry) {
            return room->props.contains(entry.first) && room->props[entry.first] == entry.second;
        });
        if (!matches) continue;
        room->logins.push_back(login);
        // The joiner receives the roster first, then joined, then the stored calls in the order
        // they were made, so the players are known before their calls arrive.
        Roster(*room, out);
        out.push_back({login, {{"ev", "joined"}}});
        for (const json& call : room->stored) out.push_back({login, call});
        return;
    }
    out.push_back({login, {{"ev", "joinFailed"}, {"code", 32760}, {"message", "No match found"}}});
}

void RoomTable::Create(const std::string& login, const json& request, std::vector<Event>& out) {
    const std::string name = request.value("name", "");
    const int max = request.value("max", 0);
    const auto props = engine::rooms::PropertiesFromJson(request.value("props", json::object()));
    if (RoomOf(login)) return;
    const std::string& appId = _players[login].appId;
    // Room names are unique within one app; another app may use the same name.
    const bool taken = std::any_of(_rooms.begin(), _rooms.end(), [&](const auto& r) { return r->appId == appId && r->name == name; });
    if (!props || name.empty() || name.size() > MAX_ROOM_NAME || max < 1 || max > MAX_PLAYERS || taken) {
        out.push_back({login, {{"ev", "createFailed"}, {"code", 32766}, {"message", "Room could not be created"}}});
        return;
    }
    auto room = std::make_unique<Room>();
    room->appId = appId;
    room->name = name;
    room->max = max;
    room->props = *props;
    room->logins = {login};
    room->master = login;
    // The roster goes out before the move on the next line, which leaves this pointer empty.
    Roster(*room, out);
    _rooms.push_back(std::move(room));
    out.push_back({login, {{"ev", "joined"}}});
}

// A call is relayed once: its number must pass the sender's last one; and at the sender's pace.
bool RoomTable::MayCall(Player& player, const json& request, double now) {
    const auto seq = request.find("seq");
    // Numbers must rise but may skip: after 5, a 5 or 4 is refused and a 9 passes. As lastCall
    // starts at 0, the first number must be at least 1.
    if (seq == request.end() || !seq->is_number_integer() || seq->get<std::int64_t>() <= player.lastCall) return false;
    // Tokens grow with the time passed, up to the burst: from 0, a pause of 0.2 s gives 3 tokens,
    // and 2 s or more gives the full 30. A time earlier than the last one adds nothing.
    player.callTokens = std::min(CALL_BURST, player.callTokens + std::max(0.0, now - player.tokensAt) * CALLS_PER_SECOND);
    player.tokensAt = std::max(player.tokensAt, now);
    // A call refused here does not change lastCall, so the same number can be sent again later.
    if (player.callTokens < 1) return false;
    player.callTokens -= 1;
    player.lastCall = seq->get<std::int64_t>();
    return true;
}

void RoomTable::Call(const std::string& login, const json& request, double now, std::vector<Event>& out) {
    Room* room = RoomOf(login);
    const auto target = engine::rooms::TargetFromName(request.value("target", ""));
    const auto arguments = engine::rooms::ValuesFromJson(request.value("args", json()));
    const std::string method = request.value("method", "");
    // MayCall comes last because it spends a token and records the number; a call that fails an
    // earlier check costs the sender nothing.
    if (!room || !target || !arguments || method.empty() || !MayCall(_players[login], request, now)) return;
    // The sender number comes from the table and not from the request, so a client cannot choose
    // it.
    const json call = {{"ev", "call"}, {"method", method}, {"args", request["args"]}, {"sender", _players[login].actor}};
    for (const std::string& member : room->logins) {
        // The sender gets its own call back only when the target is All.
        if (member != login || *target == engine::RoomTarget::All) out.push_back({member, call});
    }
    if (*target == engine::RoomTarget::OthersBuffered && room->stored.size() < MAX_STORED_CALLS) room->stored.push_back(call);
}

}  // namespace devserver
