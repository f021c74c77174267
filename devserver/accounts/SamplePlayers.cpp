/*
 * Seeds the shared state with ready-made players read from a JSON file in the data folder.
 * InstallSamplePlayers runs AddSamplePlayers inside the server's WithState, which hands it the
 * state to fill. Each entry is checked in full before anything is written, so a malformed one is
 * skipped and leaves no half-made account, and the remaining entries still load.
 */
#include "devserver/accounts/SamplePlayers.h"

#include "devserver/DevServer.h"
#include "devserver/home/QuestEndpoints.h"
#include "devserver/http/JsonFile.h"

#include <string>

namespace devserver {

int AddSamplePlayers(const std::filesystem::path& dataDir, nlohmann::ordered_json& state) {
    using nlohmann::ordered_json;
    const ordered_json players = ListAt(ReadJsonObject(dataDir / "accounts" / "sample-players.json"), "players");
    int added = 0;
    for (const ordered_json& player : players) {
        if (!player.is_object()) continue;
        // A missing field reads as null here and then fails the type checks below.
        const ordered_json email = player.value("email", ordered_json());
        const ordered_json password = player.value("password", ordered_json());
        const ordered_json account = player.value("account", ordered_json());
        if (!email.is_string() || !password.is_string() || !account.is_object()) continue;
        const std::string address = email.get<std::string>();
        if (address.find('@') == std::string::npos || password.get_ref<const std::string&>().empty()) continue;
        for (const char* key : {"accounts", "passwords"})
            if (!state.contains(key) || !state[key].is_object()) state[key] = ordered_json::object();
        // The log-in keeps e-mail accounts under "email:<address>".
        const std::string key = "email:" + address;
        // Either key is enough to skip the player, so an existing password is never replaced. It
        // also means that of two entries with the same address in the file, the first one wins.
        if (state["accounts"].contains(key) || state["passwords"].contains(address)) continue;
        state["accounts"][key] = account;
        // The record's e-mail is set from the checked address, whatever the file's account record
        // says.
        state["accounts"][key]["email_id"] = address;
        state["passwords"][address] = password;
        // A player of long standing has spun the wheel and claimed the badges it reached.
        if (account.contains("user_id") && account["user_id"].is_string()) {
            const std::string userId = account["user_id"].get<std::string>();
            const ordered_json spins = player.value("spins", ordered_json());
            // The spins are counted first, so they are already in the state when the badges are
            // claimed.
            if (spins.is_number_integer() && spins.get<int>() > 0) CountSpins(state, userId, spins.get<int>());
            ClaimReachedBadges(state, userId);
        }
        ++added;
    }
    return added;
}

// The count of added players is not used here.
void InstallSamplePlayers(DevServer& server) {
    server.WithState([&server](nlohmann::ordered_json& state) { AddSamplePlayers(server.dataDir(), state); });
}

}  // namespace devserver
