#pragma once

#include "devserver/http/DevReply.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace devserver {

// The servers' success reply, sent with HTTP 200: {"status": 200, "message": message}, then the
// fields added, in the order added. Each server stamps its replies its own way (seconds or
// milliseconds, as a number or a text, beside a "ts"), so the stamp is a field like any other:
//     return Envelope("Paid").Milliseconds().Data(receipt);
class Envelope {
public:
    explicit Envelope(const std::string& message = "OK");
    // For the replies that send fields ahead of the status: those fields, then status and message.
    Envelope(nlohmann::ordered_json leading, const std::string& message);

    // "timestamp": the time now in seconds or milliseconds, a number; SecondsText: the seconds as text.
    Envelope& Seconds();
    Envelope& SecondsText();
    Envelope& Milliseconds();
    // "timestamp" and "ts" as given.
    Envelope& Stamp(nlohmann::ordered_json timestamp);
    Envelope& Ts(nlohmann::ordered_json ts);
    // "data"; DataIfAny leaves a null one out.
    Envelope& Data(nlohmann::ordered_json data);
    Envelope& DataIfAny(nlohmann::ordered_json data);
    // Any other field.
    Envelope& With(const char* key, nlohmann::ordered_json value);

    const nlohmann::ordered_json& Body() const { return _body; }
    operator DevReply() const;

private:
    nlohmann::ordered_json _body;
};

// The chat and social servers' success: {"status": 200, "message": "OK", "data": data,
// "timestamp": seconds now}.
DevReply StampedData(const nlohmann::ordered_json& data);
// The same without data.
DevReply StampedOk();
// The store servers' lists: {"status": 200, "message": "OK", "timestamp": seconds now, "count"
// when count is not negative, "data": data}.
DevReply CountedData(nlohmann::ordered_json data, std::int64_t count = -1);

}  // namespace devserver
