#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

// The limit used when a request gives none that is usable (zero, negative, not finite).
inline constexpr double DEFAULT_TIMEOUT_SECONDS = 60.0;

// The largest reply body taken, unless the request names its own bound: kept in memory, or
// written to a download file.
inline constexpr std::uint64_t MAX_REPLY_BYTES_IN_MEMORY = 32ull << 20;
inline constexpr std::uint64_t MAX_REPLY_BYTES_TO_FILE = 256ull << 20;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http or https only
    // Sent in this order; the client adds only Host and Content-Length. A header with an
    // empty value is sent empty.
    std::vector<HttpHeader> headers;
    // Sent exactly as given, on any verb. Without one, POST, PUT and DELETE still say
    // Content-Length: 0 so that servers do not wait for content.
    std::optional<Bytes> body;
    double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;  // the whole exchange, connecting included
    // When set, the reply body goes to this file instead of memory. It appears under this name
    // only once a whole 2xx body has arrived; after an error status, a broken transfer or a
    // cancel, whatever was there before is left as it was.
    std::optional<std::string> downloadPath;
    bool followRedirects = false;  // up to 10 hops, http and https only
    // The body size expected at most; a longer reply ends as a connection failure. Without
    // one, MAX_REPLY_BYTES_IN_MEMORY or MAX_REPLY_BYTES_TO_FILE.
    std::optional<std::uint64_t> maxReplyBytes;
};

// The bound a reply to this request is held to.
std::uint64_t ReplyBytesLimit(const HttpRequest& request);

struct HttpResult {
    int status = 0;  // 0 when no complete reply came
    // False on connection failure, unknown host, time limit, cancel, a request that could not
    // be sent, a reply past its size bound, and a download whose file could not be saved.
    bool replyReceived = false;
    bool cancelled = false;
    std::vector<HttpHeader> headers;  // of the final reply, in arrival order
    Bytes body;                       // empty for downloads to a file
    std::string text;                 // body decoded to UTF-8 per the reply's charset
    std::string error;                // why no reply, or why the file could not be saved
};

std::string_view MethodName(HttpMethod method);
Bytes ToBytes(std::string_view text);
// The first header of that name, compared without regard to case; null when there is none.
const HttpHeader* FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);
bool IsSuccessStatus(int status);

// Why the request cannot be sent (a header name that is not a token, a CR, LF or NUL in a
// header value, which would let a value add lines of its own), or nothing when it can.
std::optional<std::string> RequestProblem(const HttpRequest& request);

HttpResult ReplyResult(int status, std::vector<HttpHeader> headers, Bytes body);
HttpResult FailureResult(std::string error);
HttpResult CancelledResult();

}  // namespace engine
