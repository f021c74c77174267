/*
 * Parses a request body and takes its attributes object out of it, with null standing for both a
 * body that is no object and one without such a member; Attributes turns that null into an empty
 * object.
 */
#include "devserver/http/BodyAttributes.h"

#include "devserver/http/RequestChecks.h"

namespace devserver {

nlohmann::ordered_json AttributesOrNull(const DevRequest& request) {
    auto body = BoundedBody(request.body);
    if (!body.is_object()) return nullptr;
    const auto attributes = body.find("attributes");
    if (attributes == body.end() || !attributes->is_object()) return nullptr;
    return std::move(*attributes);  // moved out, never copied level by level
}

nlohmann::ordered_json Attributes(const DevRequest& request) {
    auto attributes = AttributesOrNull(request);
    return attributes.is_null() ? nlohmann::ordered_json::object() : std::move(attributes);
}

}  // namespace devserver
