#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

// The room host's rooms: players by login, rooms of a few players matched by room properties,
// the master and its hand-over, remote calls (stored ones replayed to later joiners). Plain: a
// request in, the events for each login out; the MQTT side is RoomHost's.
class RoomTable {
public:
    struct Event {
        std::string login;
        nlohmann::json event;
    };

    // One request of login, of the app appId; a request that does not read is ignored. now:
    // seconds on a steady clock, for the limit on one sender's calls.
    std::vector<Event> Handle(const std::string& appId, const std::string& login, const std::string& payload);
    std::vector<Event> Handle(const std::string& appId, const std::string& login, const std::string& payload, double now);
    int RoomCount() const { return static_cast<int>(_rooms.size()); }

private:
    struct Player {
        std::string appId;
        int actor = 0;
        nlohmann::json props = nlohmann::json::object();
        std::int64_t lastCall = 0;  // the highest call number relayed
        double callTokens = 0;      // calls the sender may still make at once
        double tokensAt = 0;        // when callTokens was last topped up
    };
    struct Room {
        std::string appId, name;
        int max = 2;
        nlohmann::json props = nlohmann::json::object();
        bool visible = true, open = true;
        std::vector<std::string> logins;
        std::string master;
        std::vector<nlohmann::json> stored;  // calls for later joiners
    };

    std::vector<Event> Answer(const std::string& appId, const std::string& login, const std::string& payload, double now);
    static bool MayCall(Player& player, const nlohmann::json& request, double now);
    Room* RoomOf(const std::string& login);
    void Leave(const std::string& login, bool tellLeaver, std::vector<Event>& out);
    void Roster(const Room& room, std::vector<Event>& out) const;
    void Join(const std::string& login, const nlohmann::json& request, std::vector<Event>& out);
    void Create(const std::string& login, const nlohmann::json& request, std::vector<Event>& out);
    void Call(const std::string& login, const nlohmann::json& request, double now, std::vector<Event>& out);

    std::map<std::string, Player> _players;
    std::vector<std::unique_ptr<Room>> _rooms;
    int _actors = 0;
};

}  // namespace devserver
