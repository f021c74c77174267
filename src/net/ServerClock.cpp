/*
 * Keeps a server clock that runs on between replies. A server time is narrowed step by step, from
 * text to 64 bits to 32-bit seconds, and stored with the local time at which it arrived. Reading
 * the clock adds the local seconds elapsed since then. GetServerTimeStamp fetches a time on
 * request and feeds it through the same setters.
 */
#include "src/net/APIHandler.h"

#include "src/base/AppConfig.h"
#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include "engine/core/Ref.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

constexpr std::int64_t MILLISECOND_DIGITS = 11;  // from 11 digits on, a time stamp is in milliseconds

// The range is tested before the cast, because converting a double that does not fit is undefined.
// Fractions are cut toward zero, and NaN or infinity gives 0.
std::int32_t ClampToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    value = std::trunc(value);
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t ParseTimestampText(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) throw std::invalid_argument("the time stamp is blank");
    // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
    if (text[begin] == '+') ++begin;
    std::int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [stop, error] = std::from_chars(first, last, value, 10);
    // Parsing stops at the first character that is no digit, so "12a" is caught by stop != last; a
    // number too large for 64 bits sets error.
    if (error != std::errc() || stop != last || first == last) {
        throw std::invalid_argument("the time stamp is not a whole number");
    }
    return value;
}

}  // namespace

void APIHandler::SetCurrentTimestamp(const std::string& timestamp) {
    // Empty text is ignored quietly, while blank or malformed text throws; HandleReply turns that
    // into a broken reply.
    if (timestamp.empty()) return;
    SetCurrentTimestamp(ParseTimestampText(timestamp));
}

void APIHandler::SetCurrentTimestamp(std::int64_t timestamp) {
    if (timestamp < 1) return;
    // 1700000000000 has 13 digits and becomes 1700000000; a 10-digit value is taken as seconds.
    // Values below 1 are already gone, so no minus sign is counted.
    if (std::to_string(timestamp).size() >= MILLISECOND_DIGITS) timestamp /= 1000;
    // Past the 32-bit clock: not a time this clock can hold, so the old one stays.
    if (timestamp > std::numeric_limits<std::int32_t>::max()) return;
    SetCurrentTimestamp(static_cast<std::int32_t>(timestamp));
}

void APIHandler::SetCurrentTimestamp(std::int32_t timestamp) {
    if (timestamp <= 0) return;
    currentTimestamp = timestamp;
    // Taken together with currentTimestamp: the two are only meaningful as a pair.
    savedtime = LocalNow();
    _clockSet = true;
}

std::int32_t APIHandler::GetCurrentTimeStamp() const {
    // Before the first server time, the device's own clock stands in.
    if (!_clockSet) return ClampToInt32(LocalNow());
    // With 1700000000 stored at local time 500.0, a reading at 512.7 gives 1700000012.
    return ClampToInt32(static_cast<double>(currentTimestamp) + (LocalNow() - savedtime));
}

void APIHandler::GetServerTimeStamp(TimeStampAction action) {
    auto report = [action](bool ok, std::int64_t timestamp) {
        if (action) action(ok, timestamp);
    };
    const AppConfig* config = AppConfig::Instance();
    if (!config) {
        report(false, 0);
        return;
    }
    Transport().Get(config->remoteConfigURLFortimeStamp, "application/json", GetHeaders(EHeaderType::Generic, ""),
                          [self = engine::Ref<APIHandler>(this), report](std::string text) {
                              // The client may be gone by the time the reply comes, so self is
                              // tested before use.
                              if (!self || text.empty()) {
                                  report(false, 0);
                                  return;
                              }
                              std::optional<std::int64_t> timestamp;
                              try {
                                  auto reply = ParseRecord<TimeStampResponseModel>(text);
                                  if (reply.status == 200) {
                                      self->SetCurrentTimestamp(reply.timestamp);
                                      // Set last, so an exception in parsing or in the setter
                                      // leaves it empty and the call reports failure with 0.
                                      timestamp = reply.timestamp;
                                  }
                              } catch (const std::exception& error) {
                                  MosvalDebug(error);
                              }
                              // Outside the try block, so an exception thrown by the action is not
                              // taken for a bad reply.
                              report(timestamp.has_value(), timestamp.value_or(0));
                          });
}

// savedtime and later readings must come from the same clock, so replace it before a server time
// is set.
void APIHandler::SetLocalClock(std::function<double()> secondsNow) { _localClock = std::move(secondsNow); }

double APIHandler::LocalNow() const {
    if (_localClock) return _localClock();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace game
