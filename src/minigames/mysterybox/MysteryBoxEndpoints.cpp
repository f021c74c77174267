/*
 * Turns each mystery-box operation into one HTTP request: it builds the address and the JSON body,
 * hands them to Send and passes the parsed reply's data to the caller. Config is read only when
 * Client gives a handler; without one, Send still gets the call, with an empty address. The reply
 * lambdas hold a copy of the callback and nothing of this object, and an empty callback is
 * skipped. Data is passed on whatever ok says, so a caller has to look at ok first.
 */
#include "src/minigames/mysterybox/MysteryBoxAPI.h"

#include "src/base/AppConfig.h"
#include "src/minigames/MiniGameRequest.h"
#include "src/net/CoinPurchase.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <utility>

namespace game {

using minigames::Clock;
using minigames::Send;
using minigames::Verb;

void MysteryBoxAPI::GetMysteryBoxStatus(int reentry, StatusCallback callback) const {
    APIHandler* api = Client("GetMysteryBoxStatus");
    // The status is the one call that goes to the mystery-box address; the others use the
    // mystery-game one. A reentry of 1 ends the address with "/gameStatus?re_entry=1".
    const std::string url = api ? Config().remoteConfigURLForMysteryBox + "/gameStatus?re_entry=" + std::to_string(reentry) : "";
    // Clock::BeforeCallback is asked for here and in GetJackpotBasket; the other calls ask for
    // AfterCallback.
    Send<MysteryBoxStatusResponse>(api, Verb::Get, url, "", Clock::BeforeCallback,
                                   [callback](bool ok, MysteryBoxStatusResponse reply, bool isTimeout) {
                                       if (callback) callback(ok, std::move(reply.data), isTimeout);
                                   });
}

void MysteryBoxAPI::GetMysteryJackPotRewards(const std::string& type, RewardsCallback callback) const {
    APIHandler* api = Client("GetMysteryJackPotRewards");
    // Encoding keeps a character such as & inside type from starting a new query parameter.
    const std::string url = api ? Config().remoteConfigURLForMysteryGame + "/jackpotRewards?type=" + engine::PercentEncode(type) : "";
    Send<MysteryBoxJackpotRewardsResponse>(api, Verb::Get, url, "", Clock::AfterCallback,
                                           [callback](bool ok, MysteryBoxJackpotRewardsResponse reply, bool isTimeout) {
                                               if (callback) callback(ok, std::move(reply.data), isTimeout);
                                           });
}

void MysteryBoxAPI::CreateMysteryBox(bool, const MysteryCreateBody& body, GameCallback callback,
                                     const std::string& purchaseId) const {
    APIHandler* api = Client("CreateMysteryBox");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame : "";
    // Without a purchaseId the body goes out as it is. A caller that repeats a paid request has to
    // pass the same id again, as the id is what marks it as a repeat.
    const std::string text = purchaseId.empty() ? ToJsonText(body) : CoinPurchase::WithPurchaseId(ToJsonText(body), purchaseId);
    Send<MysteryGameResponse>(api, Verb::Post, url, text, Clock::AfterCallback,
                              [callback](bool ok, MysteryGameResponse reply, bool isTimeout) {
                                  if (callback) callback(ok, std::move(reply.data), isTimeout);
                              });
}

void MysteryBoxAPI::UpdateMysteryBox(bool, const MysteryUpdateBody& body, DoneCallback callback,
                                     const std::string& purchaseId) const {
    APIHandler* api = Client("UpdateMysteryBox");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame : "";
    const std::string text = purchaseId.empty() ? ToJsonText(body) : CoinPurchase::WithPurchaseId(ToJsonText(body), purchaseId);
    // Creating and updating share one address and differ by verb: POST for the first, PUT for the
    // second.
    Send<BaseResponse>(api, Verb::Put, url, text, Clock::AfterCallback,
                       [callback](bool ok, BaseResponse, bool isTimeout) {
                           if (callback) callback(ok, isTimeout);
                       });
}

void MysteryBoxAPI::SendSafeLevelRewards(bool, const SafeLevelRewardBody& body, DoneCallback callback) const {
    APIHandler* api = Client("SendSafeLevelRewards");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame + "/rewards" : "";
    // The caller learns only ok and isTimeout; the BaseResponse itself is dropped.
    Send<BaseResponse>(api, Verb::Put, url, ToJsonText(body), Clock::AfterCallback,
                       [callback](bool ok, BaseResponse, bool isTimeout) {
                           if (callback) callback(ok, isTimeout);
                       });
}

void MysteryBoxAPI::GetJackpotBasket(bool, const JackpotBasketBody& body, BasketsCallback callback) const {
    APIHandler* api = Client("GetJackpotBasket");
    // The spelling of the path is part of the request, so a changed one would name a different
    // address.
    const std::string url = api ? Config().remoteConfigURLForMysteryGame + "/getJockpotBaskets" : "";
    Send<MysteryBoxJackpotLevelResponse>(api, Verb::Post, url, ToJsonText(body), Clock::BeforeCallback,
                                         [callback](bool ok, MysteryBoxJackpotLevelResponse reply, bool isTimeout) {
                                             // Just the list of baskets is moved out of the
                                             // reply's data.
                                             if (callback) callback(ok, std::move(reply.data.baskets), isTimeout);
                                         });
}

void MysteryBoxAPI::ClaimMysteryBox(bool, const MysteryRewardClaimBody& body, ClaimCallback callback) const {
    APIHandler* api = Client("ClaimMysteryBox");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame + "/claim" : "";
    Send<MysteryBoxClaimResponse>(api, Verb::Post, url, ToJsonText(body), Clock::AfterCallback,
                                  [callback](bool ok, MysteryBoxClaimResponse reply, bool isTimeout) {
                                      if (callback) callback(ok, std::move(reply.data), isTimeout);
                                  });
}

}  // namespace game
