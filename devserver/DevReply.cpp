/*
 * Builds JSON replies, with one compact serializer for ordinary and error bodies alike.
 */
#include "devserver/DevReply.h"

namespace devserver {

DevReply DevReply::Json(int status, const nlohmann::ordered_json& body) {
    DevReply reply;
    reply.status = status;
    reply.body = DumpJson(body);
    return reply;
}

DevReply DevReply::Error(int status, const std::string& message) {
    return Json(status, {{"status", status}, {"message", message}});
}

std::string DumpJson(const nlohmann::ordered_json& value) {
    // Invalid UTF-8 becomes the replacement character; the default handler would throw instead.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace devserver
