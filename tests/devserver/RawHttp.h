#pragma once

#include "devserver/http/DevRequest.h"

#include <optional>
#include <string>

namespace devserver::testing {

// A reply as it came over the wire.
struct HttpReply {
    int status = 0;
    FieldList headers;
    std::string body;

    std::optional<std::string> Header(const std::string& name) const;
};

// Sends the bytes as they are to 127.0.0.1:port, closes the sending side unless told to keep it
// open (as HTTP clients do), and reads until the server closes; nothing when the connection fails
// or no reply came.
std::optional<HttpReply> SendRaw(int port, const std::string& bytes, bool keepSending = false);

// A request with the headers in exactly this order after Host, and Content-Length when there is
// a body.
std::string BuildRequest(const std::string& method, const std::string& target, const FieldList& headers = {},
                         const std::string& body = "");

// BuildRequest sent with SendRaw; a reply with status 0 when none came.
HttpReply Send(int port, const std::string& method, const std::string& target, const FieldList& headers = {},
               const std::string& body = "");

}  // namespace devserver::testing
