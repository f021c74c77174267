/*
 * Writes a chat flag or report as JSON, reads it back, and gives the text for a report's option
 * number. Both directions use the same ten keys, so a key changed in to_json has to change in
 * from_json too.
 */
#include "src/social/chat/ChatFlagBody.h"

#include <charconv>
#include <cstdint>

namespace game {

namespace {

// A plain decimal number that fits 32 bits, as one; otherwise the text itself.
detail::Json UserIdValue(const std::string& id) {
    std::int32_t number = 0;
    const char* first = id.data();
    const char* last = id.data() + id.size();
    // from_chars stops at the first character that is no digit and reports overflow: "12a" leaves
    // end before last, "2147483648" sets error, and both stay text.
    const auto [end, error] = std::from_chars(first, last, number);
    // Only a text that the number would print back exactly counts as plain: "0" and "-5" become
    // numbers, while "007", "-07", "-0" and an empty id keep their text form.
    const bool plain = !id.empty() && error == std::errc() && end == last && id.front() != '+' &&
                       (id.size() == 1 || id.front() != '0') && id.rfind("-0", 0) != 0;
    if (plain) return number;
    return id;
}

}  // namespace

std::string ReportTypeOf(int option) {
    static const char* const TYPES[] = {"FLAG", "VULGAR LANGUAGE", "SPAMMING", "INAPPROPRIATE LANGUAGE", "OTHERS"};
    // The range test comes before the index: 4 is the last of the five entries, and -1 or 5 gives
    // an empty text.
    return option >= 0 && option <= 4 ? TYPES[option] : "";
}

void to_json(detail::Json& json, const ChatFlagBody& body) {
    json = detail::Json::object();
    json["channel_name"] = body.channel_name;
    json["report_uid"] = UserIdValue(body.report_uid);
    json["report_uname"] = body.report_uname;
    json["reported_by_uid"] = UserIdValue(body.reported_by_uid);
    json["reported_by_uname"] = body.reported_by_uname;
    json["message"] = body.message;
    json["full_message"] = body.full_message;
    json["report"] = body.report;
    json["report_type"] = body.report_type;
    json["comments"] = body.comments;
}

void from_json(const detail::Json& json, ChatFlagBody& body) {
    detail::RequireObject(json);
    detail::ReadField(json, "channel_name", body.channel_name);
    detail::ReadField(json, "report_uid", body.report_uid);
    detail::ReadField(json, "report_uname", body.report_uname);
    detail::ReadField(json, "reported_by_uid", body.reported_by_uid);
    detail::ReadField(json, "reported_by_uname", body.reported_by_uname);
    detail::ReadField(json, "message", body.message);
    detail::ReadField(json, "full_message", body.full_message);
    detail::ReadField(json, "report", body.report);
    detail::ReadField(json, "report_type", body.report_type);
    detail::ReadField(json, "comments", body.comments);
}

}  // namespace game
