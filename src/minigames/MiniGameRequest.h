#pragma once

#include "src/net/APIHandler.h"
#include "src/net/APIHandlerNativeAndroid.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace game::minigames {

enum class Verb { Get, Post, Put };

// When a success moves the server clock: before its callback runs (a countdown reads it),
// or right after.
enum class Clock { BeforeCallback, AfterCallback };

// Sends one request of the mini-game services, signed over its exact body (the "Generic"
// header set), and hands the reply to the shared handling; done gets (success, reply,
// isTimeout) once on every path.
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

}  // namespace game::minigames
