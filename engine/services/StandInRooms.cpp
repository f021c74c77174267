/*
 * Plays the room service for clients in one process, holding the rooms with their players, master
 * and buffered calls. Joins, departures and delivered calls change the room at once, while clients
 * learn of them through callbacks put in their own queues. RoomOf finds a client's room by
 * searching the player lists, and leaving and call routing both rest on it. A room lives until its
 * last player leaves.
 */
#include "engine/services/StandInRooms.h"

#include <algorithm>
#include <utility>

namespace engine {

void StandInRoomNetwork::Attach(StandInRooms& client) { _clients.push_back(&client); }

void StandInRoomNetwork::Detach(StandInRooms& client) {
    Leave(client);
    std::erase(_clients, &client);
    // Held calls point at their sender, so they must go with it, or ReleaseDelayed would look up a
    // client that no longer exists.
    std::erase_if(_held, [&](const auto& held) { return held.first == &client; });
}

namespace {

// Being a template over the room list lets the const and non-const RoomOf share one search.
template <typename Rooms>
auto FindRoomOf(Rooms& rooms, const StandInRooms& client) -> decltype(rooms.front().get()) {
    for (auto& room : rooms) {
        if (std::find(room->players.begin(), room->players.end(), &client) != room->players.end()) return room.get();
    }
    return nullptr;
}

}  // namespace

StandInRoomNetwork::Room* StandInRoomNetwork::RoomOf(const StandInRooms& client) { return FindRoomOf(_rooms, client); }

const StandInRoomNetwork::Room* StandInRoomNetwork::RoomOf(const StandInRooms& client) const {
    return FindRoomOf(_rooms, client);
}

bool StandInRoomNetwork::Join(StandInRooms& client, const RoomProperties& expected, int maxPlayers) {
    Room* found = nullptr;
    // The exchange resets the flag, so a forced failure spends itself on one join.
    if (!std::exchange(_failJoin, false)) {
        for (auto& room : _rooms) {
            // The stricter limit wins: a caller asking for 2 passes over a room for 4 that already
            // holds 2.
            const int limit = std::min(maxPlayers, room->options.maxPlayers);
            if (!room->open || !room->visible || static_cast<int>(room->players.size()) >= limit) continue;
            // Each expected entry must be present with an equal value; with none expected, the
            // first open, visible room with space is taken.
            const bool matches = std::all_of(expected.begin(), expected.end(), [&](const auto& entry) {
                const auto it = room->options.customRoomProperties.find(entry.first);
                return it != room->options.customRoomProperties.end() && it->second == entry.second;
            });
            if (matches) {
                found = room.get();
                break;
            }
        }
    }
    if (!found) {
        client.Queue([](RoomListener& l) { l.OnJoinRandomFailed(32760, "No match found"); });
        return true;
    }
    found->players.push_back(&client);
    client.Queue([](RoomListener& l) { l.OnJoinedRoom(); });
    // Replayed after OnJoinedRoom is queued, so the newcomer's listener knows it is in the room
    // before the earlier calls arrive.
    for (const SentCall& call : found->buffered) {
        client.Queue([call](RoomListener& l) { l.OnRemoteCall(call.method, call.arguments, call.sender); });
    }
    return true;
}

bool StandInRoomNetwork::Create(StandInRooms& client, const std::string& name, const RoomOptions& options) {
    const bool taken = std::any_of(_rooms.begin(), _rooms.end(), [&](const auto& room) { return room->name == name; });
    // The exchange stands first so that the flag is used up even when the name is taken.
    if (std::exchange(_failCreate, false) || taken) {
        client.Queue([](RoomListener& l) { l.OnCreateRoomFailed(32766, "Room could not be created"); });
        return true;
    }
    auto room = std::make_unique<Room>();
    room->name = name;
    room->options = options;
    room->players.push_back(&client);
    room->masterActor = client.ActorNumber();
    _rooms.push_back(std::move(room));
    client.Queue([](RoomListener& l) { l.OnJoinedRoom(); });
    return true;
}

void StandInRoomNetwork::Leave(StandInRooms& client) {
    Room* room = RoomOf(client);
    if (!room) return;
    std::erase(room->players, &client);
    // A copy, because the leaving client may be destroyed before the others run their queues.
    RoomPlayer gone{client.ActorNumber(), false, client.Properties()};
    for (StandInRooms* other : room->players) other->Queue([gone](RoomListener& l) { l.OnPlayerLeftRoom(gone); });
    // The leaver is already out of the list, so HandOverMaster does not find the old master and
    // picks the front player: of actors 1, 2, 3 with master 1, actor 2 takes over.
    if (room->masterActor == client.ActorNumber() && !room->players.empty()) HandOverMaster(*room->players.front());
    // Destroys the room and leaves the pointer dangling, so it has to come last.
    if (room->players.empty()) std::erase_if(_rooms, [&](const auto& r) { return r.get() == room; });
}

void StandInRoomNetwork::HandOverMaster(StandInRooms& inRoom) {
    Room* room = RoomOf(inRoom);
    if (!room || room->players.empty()) return;
    auto current = std::find_if(room->players.begin(), room->players.end(),
                                [&](StandInRooms* p) { return p->ActorNumber() == room->masterActor; });
    // Mastership goes round in list order: with actors 1, 2, 3, master 2 passes it to 3, and 3
    // back to 1. A lone player is named again.
    StandInRooms* next = current == room->players.end() || std::next(current) == room->players.end()
                             ? room->players.front()
                             : *std::next(current);
    room->masterActor = next->ActorNumber();
    RoomPlayer master{next->ActorNumber(), false, next->Properties()};
    for (StandInRooms* player : room->players) {
        player->Queue([master](RoomListener& l) { l.OnMasterClientSwitched(master); });
    }
}

void StandInRoomNetwork::Route(StandInRooms& sender, const SentCall& call) {
    // Recorded before the fault is applied, so dropped and delayed calls are listed too, and a
    // duplicated one is listed once.
    _sent.push_back(call);
    switch (_callFault) {
        case CallFault::Drop: return;
        case CallFault::Delay: _held.emplace_back(&sender, call); return;
        case CallFault::Duplicate:
        case CallFault::None: break;
    }
    Room* room = RoomOf(sender);
    if (!room) return;
    Deliver(*room, sender, call);
    if (_callFault == CallFault::Duplicate) Deliver(*room, sender, call);
}

void StandInRoomNetwork::ReleaseDelayed() {
    auto held = std::move(_held);
    _held.clear();
    for (auto& [sender, call] : held) {
        // The room is looked up at release, not at sending, so a sender that has since left its
        // room reaches no one.
        if (Room* room = RoomOf(*sender)) Deliver(*room, *sender, call);
    }
}

void StandInRoomNetwork::Deliver(Room& room, StandInRooms& sender, const SentCall& call) {
    // Kept for players who join later; Join replays the list to them.
    if (call.target == RoomTarget::OthersBuffered) room.buffered.push_back(call);
    for (StandInRooms* player : room.players) {
        // The sender hears its own call only when the target is All, and then through its queue
        // like the rest.
        if (player == &sender && call.target != RoomTarget::All) continue;
        player->Queue([call](RoomListener& l) { l.OnRemoteCall(call.method, call.arguments, call.sender); });
    }
}

void StandInRoomNetwork::DropClient(StandInRooms& client, RoomDisconnectCause cause) { client.Lose(cause); }

}  // namespace engine
