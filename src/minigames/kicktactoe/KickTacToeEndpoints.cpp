/*
 * Sends the five kick-tac-toe requests and unwraps their replies. Each method looks up a client,
 * builds the address from the configured host, and hands both to Send along with a small callback
 * that passes on the reply's data, or only the flags for a payment. With no client the address
 * stays empty and Send is still called, so every outcome takes the same path back to the caller.
 */
#include "src/minigames/kicktactoe/KickTacToeAPI.h"

#include "src/base/AppConfig.h"
#include "src/minigames/MiniGameRequest.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <utility>

namespace game {

using minigames::Clock;
using minigames::Send;
using minigames::Verb;

namespace {

// The game's id as a path segment; empty when it cannot be one.
std::string GameSegment(const std::string& id) {
    // Percent-encoding leaves dots unchanged, and a path segment of "." or ".." would be resolved
    // away, so that ".../user-kick-tac-toe/../pay" would name a different path. Callers take the
    // empty result as no usable id.
    if (id.empty() || id == "." || id == "..") return "";
    return engine::PercentEncode(id);
}

// The achievements service's host, scheme included, from its settings URL.
std::string Host(const AppConfig& config) {
    const std::string& url = config.remoteConfigURLForAchievements;
    const auto scheme = url.find("://");
    // A text without a scheme is returned whole.
    if (scheme == std::string::npos) return url;
    // The search starts behind the scheme's own slashes: with "https" the "://" is at 5 and the
    // search begins at 8. If no slash follows, the whole text is kept.
    return url.substr(0, url.find('/', scheme + 3));
}

}  // namespace

void KickTacToeAPI::GetAllActiveMiniGames(GamesCallback action) const {
    APIHandler* api = Client("GetAllActiveMiniGames");
    // Config is read only when there is a client. API_PATH brings the slashes on both sides, so
    // the host ends without one and the last part starts without one.
    const std::string url = api ? Host(Config()) + API_PATH + "mini-game" : "";
    Send<ActiveMiniGamesResponse>(api, Verb::Get, url, "", Clock::BeforeCallback,
                                  [action](bool ok, ActiveMiniGamesResponse reply, bool isTimeout) {
                                      // The callback is captured by value, so it stays valid after
                                      // this method returns; an empty one is skipped.
                                      if (action) action(ok, std::move(reply.data), isTimeout);
                                  });
}

void KickTacToeAPI::GetKickTacToeUserStatus(StatusCallback action) const {
    APIHandler* api = Client("GetKickTacToeUserStatus");
    const std::string url = api ? Host(Config()) + API_PATH + "user-kick-tac-toe" : "";
    Send<KickTacToeDataResponse>(api, Verb::Get, url, "", Clock::BeforeCallback,
                                 [action](bool ok, KickTacToeDataResponse reply, bool isTimeout) {
                                     if (action) action(ok, std::move(reply.data), isTimeout);
                                 });
}

void KickTacToeAPI::BuyEntryForKickTacToe(bool, const std::string& _id, DoneCallback action) const {
    const std::string segment = GameSegment(_id);
    // An unusable id skips the client lookup and goes on with a null client, so the request still
    // goes through Send instead of returning early.
    APIHandler* api = segment.empty() ? nullptr : Client("BuyEntryForKickTacToe");
    if (segment.empty()) engine::Log::Warning("KickTacToe", "BuyEntryForKickTacToe: no game id");
    const std::string url = api ? Host(Config()) + API_PATH + "user-kick-tac-toe/" + segment + "/pay" : "";
    // The reply's content is dropped; the caller learns only success and timeout.
    Send<BaseResponse>(api, Verb::Put, url, "", Clock::BeforeCallback, [action](bool ok, BaseResponse, bool isTimeout) {
        if (action) action(ok, isTimeout);
    });
}

void KickTacToeAPI::UpdateGameKicks(bool, const UpdateKickTacToeBody& updateBody, KickCallback action) const {
    APIHandler* api = Client("UpdateGameKicks");
    const std::string url = api ? Host(Config()) + API_PATH + "user-kick-tac-toe/kicks" : "";
    // The game's id travels in the body as u_game_id, so no path segment has to be checked here.
    Send<UpdateKickResponse>(api, Verb::Post, url, ToJsonText(updateBody), Clock::BeforeCallback,
                             [action](bool ok, UpdateKickResponse reply, bool isTimeout) {
                                 if (action) action(ok, std::move(reply.data), isTimeout);
                             });
}

void KickTacToeAPI::ClaimKickTacToeRewards(bool, const std::string& _id, ClaimCallback action) const {
    const std::string segment = GameSegment(_id);
    // Handled like the payment: without a usable id there is a warning, a null client and an empty
    // address.
    APIHandler* api = segment.empty() ? nullptr : Client("ClaimKickTacToeRewards");
    if (segment.empty()) engine::Log::Warning("KickTacToe", "ClaimKickTacToeRewards: no game id");
    const std::string url = api ? Host(Config()) + API_PATH + "user-kick-tac-toe/" + segment + "/claim" : "";
    Send<MiniGameClaimResponse>(api, Verb::Put, url, "", Clock::BeforeCallback,
                                [action](bool ok, MiniGameClaimResponse reply, bool isTimeout) {
                                    if (action) action(ok, std::move(reply.data), isTimeout);
                                });
}

}  // namespace game
