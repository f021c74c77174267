/*
 * Wraps handler results in the stamped success envelope, reading the clock anew for each reply;
 * HTTP status and body status are both 200.
 */
#include "devserver/http/StampedReply.h"

#include "devserver/http/WallClock.h"

namespace devserver {

DevReply StampedData(const nlohmann::ordered_json& data) {
    return DevReply::Json(200, {{"status", 200}, {"message", "OK"}, {"data", data}, {"timestamp", NowSeconds()}});
}

DevReply StampedOk() { return DevReply::Json(200, {{"status", 200}, {"message", "OK"}, {"timestamp", NowSeconds()}}); }

}  // namespace devserver
