/*
 * Builds a success reply as an ordered JSON object, field by field. The constructors write status
 * and message, the chained setters end in With, and the conversion to DevReply dumps the object as
 * it then stands, so the order of the calls decides the order of the keys.
 */
#include "devserver/http/Envelope.h"

#include "devserver/http/WallClock.h"

#include <utility>

namespace devserver {

using nlohmann::ordered_json;

Envelope::Envelope(const std::string& message) : _body({{"status", 200}, {"message", message}}) {}

Envelope::Envelope(ordered_json leading, const std::string& message) : _body(std::move(leading)) {
    _body["status"] = 200;
    _body["message"] = message;
}

Envelope& Envelope::Seconds() { return Stamp(NowSeconds()); }

Envelope& Envelope::SecondsText() { return Stamp(std::to_string(NowSeconds())); }

Envelope& Envelope::Milliseconds() { return Stamp(NowMilliseconds()); }

Envelope& Envelope::Stamp(ordered_json timestamp) { return With("timestamp", std::move(timestamp)); }

Envelope& Envelope::Ts(ordered_json ts) { return With("ts", std::move(ts)); }

Envelope& Envelope::Data(ordered_json data) { return With("data", std::move(data)); }

Envelope& Envelope::DataIfAny(ordered_json data) { return data.is_null() ? *this : Data(std::move(data)); }

Envelope& Envelope::With(const char* key, ordered_json value) {
    // Setting a key a second time replaces its value but keeps its first position.
    _body[key] = std::move(value);
    return *this;
}

Envelope::operator DevReply() const { return DevReply::Json(200, _body); }

DevReply StampedData(const ordered_json& data) { return Envelope().Data(data).Seconds(); }

DevReply StampedOk() { return Envelope().Seconds(); }

DevReply CountedData(ordered_json data, std::int64_t count) {
    Envelope reply;
    reply.Seconds();
    // A count of 0 is sent; only a negative one is left out. It is added before the data because
    // fields keep their order.
    if (count >= 0) reply.With("count", count);
    return reply.Data(std::move(data));
}

}  // namespace devserver
