#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BaseResponse.h"

#include <string>
#include <vector>

namespace game {

// A flag or report of a forum message, and one entry of a channel's flag list. The two user
// ids travel as JSON numbers when they are plain decimal numbers that fit 32 bits, and as
// texts otherwise, so that no id is ever cut or wrapped.
struct ChatFlagBody {
    std::string channel_name;
    std::string report_uid;
    std::string report_uname;
    std::string reported_by_uid;
    std::string reported_by_uname;
    std::string message;       // the text shown in the cell
    std::string full_message;  // the whole message JSON, exactly as received or stored
    bool report = false;
    std::string report_type;
    std::string comments;
};

// The reasons by option number; empty for a number outside 0..4.
std::string ReportTypeOf(int option);

void to_json(detail::Json& json, const ChatFlagBody& body);
void from_json(const detail::Json& json, ChatFlagBody& body);

struct FlaggedMessageResponse : BaseResponse {
    std::vector<ChatFlagBody> data;
};

JSON_RECORD(FlaggedMessageResponse, status, message, timestamp, data)

}  // namespace game
