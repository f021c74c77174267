/*
 * Finds the "attributes" object in a request's JSON body and returns a copy, or null or an empty
 * object when there is none.
 */
#include "devserver/BodyAttributes.h"

namespace devserver {

nlohmann::ordered_json AttributesOrNull(const DevRequest& request) {
    // With exceptions off, malformed text parses to a discarded value, which fails is_object()
    // below.
    auto body = nlohmann::ordered_json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("attributes") || !body["attributes"].is_object()) return nullptr;
    return body["attributes"];
}

nlohmann::ordered_json Attributes(const DevRequest& request) {
    auto attributes = AttributesOrNull(request);
    return attributes.is_null() ? nlohmann::ordered_json::object() : attributes;
}

}  // namespace devserver
