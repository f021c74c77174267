#pragma once

#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/base/MainThreadQueue.h"

#include "engine/core/Ref.h"
#include "engine/formats/BoundedJson.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

namespace detail {

// The three keys every reply repeats, "timestamp" of the reply record's own type.
template <typename Reply>
struct ReplyEnvelope {
    int status = 0;  // a reply without "status" reads as 0
    std::string message;
    std::remove_cvref_t<decltype(std::declval<Reply>().timestamp)> timestamp{};
};

// A reply type may come with a reader of its own that goes straight from the text to the
// record: a ReadReplyText(text, std::type_identity<Reply>) found beside the type, giving the
// very record the JSON tree would, or nothing where it leaves the text to the tree.
template <typename Reply>
std::optional<Reply> ReadReplyText(std::string_view, std::type_identity<Reply>) {
    return std::nullopt;
}

template <typename Reply>
ReplyEnvelope<Reply> EnvelopeOf(const Reply& reply) {
    return {reply.status, reply.message, reply.timestamp};
}

template <typename Reply>
ReplyEnvelope<Reply> ReadEnvelope(const Json& json) {
    RequireObject(json);
    ReplyEnvelope<Reply> envelope;
    ReadField(json, "status", envelope.status);
    ReadField(json, "message", envelope.message);
    ReadField(json, "timestamp", envelope.timestamp);
    return envelope;
}

}  // namespace detail

// The status is read from the envelope before the whole record: a refusal whose "data" has
// another shape than a success's (the update list of a 426) still reaches its alert.
// Steps R1 to R7 over a reply text; exactly one of the two callbacks runs, once. onFailure
// gets isTimeout and the reply: on a refusal its status, message and time stamp (the rest
// left empty), else an empty one.
template <typename Reply>
void HandleReply(APIHandler& api, std::string text, APIHandler::ReplyOptions options,
                 std::function<void(Reply&)> onSuccess, std::function<void(bool isTimeout, const Reply& reply)> onFailure) {
    auto fail = [&onFailure](bool isTimeout, const Reply& reply) {
        if (onFailure) onFailure(isTimeout, reply);
    };
    if (options.mainThreadHop) {
        options.mainThreadHop = false;
        MainThreadQueue::Enqueue([self = engine::Ref<APIHandler>(&api), text = std::move(text), options,
                                  onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)]() mutable {
            if (!self) {
                if (onFailure) onFailure(true, Reply{});
                return;
            }
            HandleReply<Reply>(*self, std::move(text), options, std::move(onSuccess), std::move(onFailure));
        });
        return;
    }
    if (text.empty() && options.emptyIsTimeout) {
        fail(true, Reply{});
        return;
    }

    enum class Outcome { Success, Refused, Broken };
    Outcome outcome = Outcome::Broken;
    Reply reply{};
    // The callbacks run after the guard, so that one of theirs can never count as a bad reply.
    try {
        using detail::ReadReplyText;
        std::optional<Reply> direct = ReadReplyText(std::string_view(text), std::type_identity<Reply>{});
        const detail::Json json = direct ? detail::Json() : engine::ParseJson<detail::Json>(text);
        const auto envelope = direct ? detail::EnvelopeOf(*direct) : detail::ReadEnvelope<Reply>(json);
        if (options.clockFromEveryReply) api.SetCurrentTimestamp(envelope.timestamp);
        if (envelope.status == 200) {
            if (direct) {
                reply = std::move(*direct);
            } else {
                from_json(json, reply);
            }
            if (options.setsClock && !options.clockFromEveryReply) api.SetCurrentTimestamp(envelope.timestamp);
            outcome = Outcome::Success;
        } else {
            reply.status = envelope.status;
            reply.message = envelope.message;
            reply.timestamp = envelope.timestamp;
            const bool offersUpdate = envelope.status == 426 && options.updateLinkOn426;
            if (options.alertTitle && (!options.alertOnlyOn401 || envelope.status == 401)) {
                api.CreateAlert(options.alertTitle, envelope.message, envelope.status,
                            offersUpdate ? std::optional<std::string>(text) : std::nullopt);
            }
            outcome = Outcome::Refused;
        }
    } catch (const std::exception& error) {
        APIHandler::MosvalDebug(error);
        outcome = Outcome::Broken;
    }

    switch (outcome) {
        case Outcome::Success:
            if (onSuccess) onSuccess(reply);
            break;
        case Outcome::Refused:
            fail(false, reply);
            break;
        case Outcome::Broken:
            fail(true, Reply{});
            break;
    }
}

}  // namespace game
