/*
 * Builds an HTTP request from each verb call and gives the caller the reply's text. Plain verbs go
 * through Request and multipart ones through Multipart, which choose the content type and body;
 * both end in Start, which merges the caller's headers, sets the time limit and starts the client.
 * Send takes a finished request past those steps and passes the whole result back. A frame hook
 * registered by the constructor polls the client, so the object needs a World before it can be
 * built.
 */
#include "src/net/APIHandlerNativeAndroid.h"

#include "engine/core/World.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/log/Trace.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <strings.h>
#include <utility>

namespace game {

namespace {

constexpr char CONTENT_TYPE[] = "Content-Type";
constexpr char BOUNDARY_PREFIX[] = "---------------------------";  // 27 hyphens
// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
constexpr std::uint64_t UNIX_EPOCH_TICKS = 621355968000000000ULL;

// Sets a header, replacing one of the same name (compared without regard to case).
void SetHeader(std::vector<engine::HttpHeader>& headers, const std::string& name, const std::string& value) {
    for (engine::HttpHeader& header : headers) {
        if (::strcasecmp(header.name.c_str(), name.c_str()) == 0) {
            // The first match keeps its place in the list and takes the new value, so a later call
            // wins over an earlier one.
            header.value = value;
            return;
        }
    }
    headers.push_back({name, value});
}

void AppendText(engine::Bytes& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

void TraceRequest(const engine::HttpRequest& request) {
    // Checked first so that no strings are built while tracing is off. Only the method and URL are
    // recorded, not the headers or the body.
    if (!engine::Trace::IsOpen()) return;
    engine::Trace::Record("request", {{"method", std::string(engine::MethodName(request.method))},
                                      {"url", request.url}});
}

}  // namespace

APIHandlerNativeAndroid::APIHandlerNativeAndroid(std::unique_ptr<engine::HttpClient> client)
    : _client(client ? std::move(client) : std::make_unique<engine::CurlHttpClient>()) {
    // The hook holds a plain pointer, so it must not outlive the client. _poll is declared after
    // _client and is therefore destroyed first; swapping the two members would break that order.
    engine::HttpClient* polled = _client.get();
    _poll = engine::World::Current().AddFrameHook(engine::FramePhase::EarlyUpdate, [polled] { polled->Poll(); });
}

void APIHandlerNativeAndroid::Get(const std::string& _URL, const std::string&, const OptionalHeaders& _Headers,
                                  ResponseData responseData) {
    // The content type argument is dropped here, and the empty data means that the request carries
    // no body.
    Request(engine::HttpMethod::Get, _URL, {}, {}, _Headers, std::move(responseData));
}

void APIHandlerNativeAndroid::Post(const std::string& _URL, const std::string& _Data, const std::string& _ContentType,
                                   const OptionalHeaders& _Headers, bool, ResponseData responseData) {
    Request(engine::HttpMethod::Post, _URL, _Data, _ContentType, _Headers, std::move(responseData));
}

void APIHandlerNativeAndroid::Put(const std::string& _URL, const std::string& _Data, const std::string& _ContentType,
                                  const OptionalHeaders& _Headers, bool, ResponseData responseData) {
    Request(engine::HttpMethod::Put, _URL, _Data, _ContentType, _Headers, std::move(responseData));
}

void APIHandlerNativeAndroid::Delete(const std::string& _URL, const std::string& _Data,
                                     const std::string& _ContentType, const OptionalHeaders& _Headers,
                                     ResponseData responseData) {
    Request(engine::HttpMethod::Delete, _URL, _Data, _ContentType, _Headers, std::move(responseData));
}

void APIHandlerNativeAndroid::DeleteWithData(const std::string& _URL, const std::string& _Data,
                                             const std::string& _ContentType, const OptionalHeaders& _Headers,
                                             ResponseData responseData) {
    // Delete already sends a body when there is data, so both names give the same request.
    Delete(_URL, _Data, _ContentType, _Headers, std::move(responseData));
}

void APIHandlerNativeAndroid::MultipartPost(const std::string& _URL, const std::optional<FormFields>& _PostData,
                                            const engine::Bytes&, const std::string&, const std::string&,
                                            const OptionalHeaders& _Headers, bool, ResponseData responseData) {
    Multipart(engine::HttpMethod::Post, _URL, _PostData, _Headers, std::move(responseData));
}

void APIHandlerNativeAndroid::MultipartPut(const std::string& _URL, const std::optional<FormFields>& _PostData,
                                           const engine::Bytes&, const std::string&, const std::string&,
                                           const OptionalHeaders& _Headers, bool, ResponseData responseData) {
    Multipart(engine::HttpMethod::Put, _URL, _PostData, _Headers, std::move(responseData));
}

void APIHandlerNativeAndroid::Send(engine::HttpRequest request, engine::HttpCallback onDone) {
    // The finite test is needed for NaN, which is false in both comparisons after it and would
    // slip through. With the limit at 60, a request's 0, NaN or 90 becomes 60, while 15 stays.
    if (!std::isfinite(request.timeoutSeconds) || request.timeoutSeconds <= 0 ||
        request.timeoutSeconds > timeOutValue) {
        request.timeoutSeconds = timeOutValue;
    }
    // Traced before the start, because the next line moves the request away.
    TraceRequest(request);
    _client->Start(std::move(request), std::move(onDone));
}

void APIHandlerNativeAndroid::Request(engine::HttpMethod method, const std::string& url, const std::string& data,
                                      const std::string& contentType, const OptionalHeaders& headers,
                                      ResponseData responseData) {
    engine::HttpRequest request;
    request.method = method;
    request.url = url;
    if (!contentType.empty() && method != engine::HttpMethod::Get) {
        request.headers.push_back({CONTENT_TYPE, contentType});
    }
    if (!data.empty()) request.body = engine::ToBytes(data);
    Start(std::move(request), headers, std::move(responseData));
}

void APIHandlerNativeAndroid::Multipart(engine::HttpMethod method, const std::string& url,
                                        const std::optional<FormFields>& fields, const OptionalHeaders& headers,
                                        ResponseData responseData) {
    // Chosen once, before the request is filled: the header and the body must carry the same
    // boundary, or the server cannot split the parts.
    const std::string boundary = BoundaryFor(fields, LocalTicksNow());
    engine::HttpRequest request;
    request.method = method;
    request.url = url;
    request.headers.push_back({CONTENT_TYPE, "multipart/form-data; boundary=" + boundary});
    request.body = MultipartBody(fields, boundary);
    Start(std::move(request), headers, std::move(responseData));
}

void APIHandlerNativeAndroid::Start(engine::HttpRequest request, const OptionalHeaders& headers,
                                    ResponseData responseData) {
    // Merged after the content type is set, so a caller's header of that name replaces it. On a
    // multipart form this would also lose the boundary, so such callers leave Content-Type out.
    // Entries without a name are skipped.
    if (headers) {
        for (const engine::HttpHeader& header : *headers) {
            if (!header.name.empty()) SetHeader(request.headers, header.name, header.value);
        }
    }
    request.timeoutSeconds = timeOutValue;
    TraceRequest(request);
    _client->Start(std::move(request), [responseData = std::move(responseData)](engine::HttpResult result) {
        // A call without a handler still sends its request; its result is just dropped.
        if (!responseData) return;
        // When no reply was received, any text in the result is discarded, so the handler gets the
        // empty text that stands for failure.
        responseData(result.replyReceived ? std::move(result.text) : std::string());
    });
}

std::uint64_t APIHandlerNativeAndroid::LocalTicksNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const long long sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Nanoseconds divided by 100 give ticks, and tm_gmtoff is the local offset in seconds east of
    // UTC, daylight saving included. At two hours east, 7200 s adds 72,000,000,000 ticks.
    const long long localHundredNs = sinceEpoch / 100 + static_cast<long long>(local.tm_gmtoff) * 10'000'000LL;
    return UNIX_EPOCH_TICKS + static_cast<std::uint64_t>(localHundredNs);
}

std::string APIHandlerNativeAndroid::CreateFormDataBoundary() { return FormDataBoundary(LocalTicksNow()); }

std::string APIHandlerNativeAndroid::FormDataBoundary(std::uint64_t ticks) {
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    do {
        // The lowest four bits come out first, so each digit goes in front of the earlier ones: 31
        // gives "f", then "1f". The loop tests at its end so that a count of 0 still yields "0".
        hex.insert(hex.begin(), DIGITS[ticks & 0xF]);
        ticks >>= 4;
    } while (ticks != 0);
    return BOUNDARY_PREFIX + hex;
}

engine::Bytes APIHandlerNativeAndroid::Combine(const engine::Bytes& first, const engine::Bytes& second) {
    // Works on a copy, so neither argument changes; the second follows the first with nothing
    // between them.
    engine::Bytes combined = first;
    combined.insert(combined.end(), second.begin(), second.end());
    return combined;
}

std::string APIHandlerNativeAndroid::BoundaryFor(const std::optional<FormFields>& fields, std::uint64_t ticks) {
    // Keys are searched as well as values, since both are written into the body and a boundary
    // inside either could be read as the end of a part. Without fields the first boundary is
    // taken.
    auto occurs = [&fields](const std::string& boundary) {
        if (!fields) return false;
        for (const auto& [key, value] : *fields) {
            if (key.find(boundary) != std::string::npos || value.find(boundary) != std::string::npos) return true;
        }
        return false;
    };
    // Each field holds only so many copies of a boundary-long text, so this ends.
    std::string boundary = FormDataBoundary(ticks);
    while (occurs(boundary)) boundary = FormDataBoundary(++ticks);
    // Each retry has raised the tick count by one, so a boundary ending in "9f" is followed by one
    // ending in "a0". The same fields and ticks give the same result.
    return boundary;
}

// For the field a=1 and boundary B the lines are: --B, the Content-Disposition line with name="a",
// an empty line, 1, and --B--. With no fields, only --B-- remains.
engine::Bytes APIHandlerNativeAndroid::MultipartBody(const std::optional<FormFields>& fields,
                                                     const std::string& boundary) {
    engine::Bytes parts;
    if (fields) {
        for (const auto& [key, value] : *fields) {
            // Only the key decides whether a part is written; a field with an empty value is still
            // sent.
            if (key.empty()) continue;
            AppendText(parts, "--" + boundary + "\r\n");
            // The second line break makes the empty line that separates a part's headers from its
            // value.
            AppendText(parts, "Content-Disposition: form-data; name=\"" + key + "\"\r\n\r\n");
            AppendText(parts, value);
            // This line break belongs to the delimiter that follows, not to the value, so the
            // receiver reads the value without it.
            AppendText(parts, "\r\n");
        }
    }
    return Combine(parts, engine::ToBytes("--" + boundary + "--"));
}

}  // namespace game
