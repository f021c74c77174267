/*
 * Holds the shared rules for HTTP requests and results: how header names compare, which headers
 * may be sent, how large a reply may be and how a result is filled in. RequestProblem and
 * ReplyBytesLimit only read a request, while ReplyResult, FailureResult and CancelledResult build
 * the value a callback takes. ReplyResult finds Content-Type through FindHeader and passes it with
 * the body to DecodeReplyText. The functions keep no state between calls.
 */
#include "engine/net/HttpTypes.h"

#include "engine/net/TextDecoding.h"

#include <algorithm>

namespace engine {

namespace {

// Folds only ASCII A to Z, so the locale has no say. Sizes are compared first because std::equal
// reads as many characters from b as a holds.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// RFC 9110 token characters.
bool IsTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string_view MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Delete: return "DELETE";
    }
    return "GET";
}

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

const HttpHeader* FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (SameIgnoringCase(header.name, name)) return &header;
    }
    return nullptr;
}

bool IsSuccessStatus(int status) { return status >= 200 && status < 300; }

std::uint64_t ReplyBytesLimit(const HttpRequest& request) {
    // Tests whether a bound was given, not its value, so an explicit 0 stays a bound of zero
    // bytes.
    if (request.maxReplyBytes) return *request.maxReplyBytes;
    return request.downloadPath ? MAX_REPLY_BYTES_TO_FILE : MAX_REPLY_BYTES_IN_MEMORY;
}

std::optional<std::string> RequestProblem(const HttpRequest& request) {
    for (const HttpHeader& header : request.headers) {
        // The empty name needs its own test, since all_of is true for an empty range.
        if (header.name.empty() ||
            !std::all_of(header.name.begin(), header.name.end(),
                         [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); })) {
            return "invalid header name \"" + header.name + "\"";
        }
        // The length 3 is spelled out because a view built from the bare literal would end before
        // the NUL and never search for it.
        if (header.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return "invalid value for header \"" + header.name + "\"";
        }
    }
    return std::nullopt;
}

HttpResult ReplyResult(int status, std::vector<HttpHeader> headers, Bytes body) {
    HttpResult result;
    result.status = status;
    result.replyReceived = true;
    const HttpHeader* contentType = FindHeader(headers, "Content-Type");
    // Decoding comes before the moves below, which would leave it an emptied body.
    result.text = DecodeReplyText(body, contentType ? std::string_view(contentType->value) : "");
    result.headers = std::move(headers);
    result.body = std::move(body);
    return result;
}

HttpResult FailureResult(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

HttpResult CancelledResult() {
    HttpResult result = FailureResult("cancelled");
    result.cancelled = true;
    return result;
}

}  // namespace engine
