#include "src/minigames/mysterybox/MysteryBoxAPI.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandlerNativeAndroid.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <exception>
#include <utility>

namespace game {

namespace {

enum class Verb { Get, Post, Put };

// When a success moves the server clock: before its callback runs (the lobby's countdown
// reads it), or right after.
enum class Clock { BeforeCallback, AfterCallback };

// Sends one request signed over its exact body and hands the reply to the shared handling;
// done gets (success, reply) and isTimeout; it runs once on every path.
template <typename Reply>
void Send(APIHandler* api, Verb verb, const std::string& url, const std::string& body, Clock clock,
          std::function<void(bool ok, Reply reply, bool isTimeout)> done) {
    if (!api) return done(false, Reply{}, true);
    APIHandler::ReplyOptions options;
    options.setsClock = clock == Clock::BeforeCallback;
    auto handle = [self = engine::Ref<APIHandler>(api), options, clock, done](std::string text) {
        if (!self) return done(false, Reply{}, true);
        HandleReply<Reply>(
            *self, std::move(text), options,
            [self, clock, done](Reply& reply) {
                const std::string timestamp = reply.timestamp;
                done(true, std::move(reply), false);
                if (clock != Clock::AfterCallback || !self) return;
                try {
                    self->SetCurrentTimestamp(timestamp);
                } catch (const std::exception& error) {
                    APIHandler::MosvalDebug(error);
                }
            },
            [done](bool isTimeout, const Reply&) { done(false, Reply{}, isTimeout); });
    };
    auto headers = api->GetHeaders(EHeaderType::Generic, body);
    auto& transport = *api->nativeAPIHandler;
    switch (verb) {
        case Verb::Get: return transport.Get(url, APIHandler::JSON_CONTENT_TYPE, headers, std::move(handle));
        case Verb::Post: return transport.Post(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
        case Verb::Put: return transport.Put(url, body, APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(handle));
    }
}

}  // namespace

void MysteryBoxAPI::GetMysteryBoxStatus(int reentry, StatusCallback callback) const {
    APIHandler* api = Client("GetMysteryBoxStatus");
    const std::string url = api ? Config().remoteConfigURLForMysteryBox + "/gameStatus?re_entry=" + std::to_string(reentry) : "";
    Send<MysteryBoxStatusResponse>(api, Verb::Get, url, "", Clock::BeforeCallback,
                                   [callback](bool ok, MysteryBoxStatusResponse reply, bool isTimeout) {
                                       if (callback) callback(ok, std::move(reply.data), isTimeout);
                                   });
}

void MysteryBoxAPI::GetMysteryJackPotRewards(const std::string& type, RewardsCallback callback) const {
    APIHandler* api = Client("GetMysteryJackPotRewards");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame + "/jackpotRewards?type=" + engine::PercentEncode(type) : "";
    Send<MysteryBoxJackpotRewardsResponse>(api, Verb::Get, url, "", Clock::AfterCallback,
                                           [callback](bool ok, MysteryBoxJackpotRewardsResponse reply, bool isTimeout) {
                                               if (callback) callback(ok, std::move(reply.data), isTimeout);
                                           });
}

void MysteryBoxAPI::CreateMysteryBox(bool, const MysteryCreateBody& body, GameCallback callback) const {
    APIHandler* api = Client("CreateMysteryBox");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame : "";
    Send<MysteryGameResponse>(api, Verb::Post, url, ToJsonText(body), Clock::AfterCallback,
                              [callback](bool ok, MysteryGameResponse reply, bool isTimeout) {
                                  if (callback) callback(ok, std::move(reply.data), isTimeout);
                              });
}

void MysteryBoxAPI::UpdateMysteryBox(bool, const MysteryUpdateBody& body, DoneCallback callback) const {
    APIHandler* api = Client("UpdateMysteryBox");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame : "";
    Send<BaseResponse>(api, Verb::Put, url, ToJsonText(body), Clock::AfterCallback,
                       [callback](bool ok, BaseResponse, bool isTimeout) {
                           if (callback) callback(ok, isTimeout);
                       });
}

void MysteryBoxAPI::SendSafeLevelRewards(bool, const SafeLevelRewardBody& body, DoneCallback callback) const {
    APIHandler* api = Client("SendSafeLevelRewards");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame + "/rewards" : "";
    Send<BaseResponse>(api, Verb::Put, url, ToJsonText(body), Clock::AfterCallback,
                       [callback](bool ok, BaseResponse, bool isTimeout) {
                           if (callback) callback(ok, isTimeout);
                       });
}

void MysteryBoxAPI::GetJackpotBasket(bool, const JackpotBasketBody& body, BasketsCallback callback) const {
    APIHandler* api = Client("GetJackpotBasket");
    const std::string url = api ? Config().remoteConfigURLForMysteryGame + "/getJockpotBaskets" : "";
    Send<MysteryBoxJackpotLevelResponse>(api, Verb::Post, url, ToJsonText(body), Clock::BeforeCallback,
                                         [callback](bool ok, MysteryBoxJackpotLevelResponse reply, bool isTimeout) {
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
