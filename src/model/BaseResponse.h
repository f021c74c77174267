#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The reply envelope; reply records extend it with a "data" member of their own.
struct BaseResponse {
    int status = 0;         // 200 success, 401 login refused, 426 app too old, else a failure
    std::string message;    // shown in the failure alert
    std::string timestamp;  // server time in seconds or milliseconds, in decimal
};

JSON_RECORD(BaseResponse, status, message, timestamp)

struct VersionData {
    std::string app_version;
};

JSON_RECORD(VersionData, app_version)

struct ForceUpdateData {
    std::vector<VersionData> version;
    std::string url;  // the page to open for updating
};

JSON_RECORD(ForceUpdateData, version, url)

// A 426 reply: the update page is the "url" of its first entry.
struct ForceUpdateResponse : BaseResponse {
    std::vector<ForceUpdateData> data;
};

JSON_RECORD(ForceUpdateResponse, status, message, timestamp, data)

// The reply of the server-time request.
struct TimeStampResponseModel {
    int status = 0;
    std::string message;
    std::int64_t timestamp = 0;
};

JSON_RECORD(TimeStampResponseModel, status, message, timestamp)

}  // namespace game
