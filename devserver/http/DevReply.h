#pragma once

#include "devserver/http/DevRequest.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

// What the devserver answers to one request.
struct DevReply {
    int status = 200;
    // Sent as given; a "Content-Type" here replaces contentType.
    FieldList headers;
    std::string contentType = "application/json";
    std::string body;

    // A JSON body, keys in the order given.
    static DevReply Json(int status, const nlohmann::ordered_json& body);
    // The servers' failure shape: {"status": status, "message": message}.
    static DevReply Error(int status, const std::string& message);

    // The type sent: a "Content-Type" header, else contentType.
    std::string SentType() const;
    // JSON, XML or plain text, where "{{server}}" may stand for this server's address.
    bool HasTextBody() const;
};

// text with every "{{server}}" replaced by address ("http://host:port").
std::string ReplaceServerPlaceholder(std::string text, const std::string& address);

// JSON text that never throws: invalid UTF-8 is replaced rather than refused.
std::string DumpJson(const nlohmann::ordered_json& value);

}  // namespace devserver
