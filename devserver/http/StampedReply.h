#pragma once

#include "devserver/http/DevReply.h"

#include <nlohmann/json.hpp>

namespace devserver {

// The chat and social servers' success: {"status": 200, "message": "OK", "data": data,
// "timestamp": seconds now}.
DevReply StampedData(const nlohmann::ordered_json& data);
// The same without data.
DevReply StampedOk();

}  // namespace devserver
