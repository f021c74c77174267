/*
 * Turns one HttpRequest into a configured libcurl easy handle and gathers its reply. Create
 * validates and sets up; libcurl then calls OnHeader and OnBody with the transfer as their
 * context, filling the header list and either the memory body or the staged file. Finish turns the
 * gathered state into an HttpResult. libcurl holds pointers into the object, so it must stay at
 * one address until the handle is cleaned up.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr long MAX_REDIRECTS = 10;
// About eleven days; keeps the conversion to libcurl's long in range.
constexpr double MAX_TIMEOUT_MS = 1e9;

// libcurl takes 0 as "no limit", so a tiny limit still rounds up to one millisecond.
long TimeLimitMs(double seconds) {
    // NaN, infinity, zero and negative values take the default, so no request runs without a
    // limit. A limit of 1.5 seconds gives 1500 ms, and 0.0004 gives 1.
    if (!std::isfinite(seconds) || seconds <= 0) seconds = DEFAULT_TIMEOUT_SECONDS;
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, MAX_TIMEOUT_MS));
}

// Returns a view into the same bytes, so the result lives only as long as its source. Line ends
// are cut from the back because libcurl passes header lines with their CRLF.
std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' ||
                          s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

// When Configure fails, the unique_ptr destroys the half-built transfer; the destructor copes with
// a handle or header list that was never made.
std::unique_ptr<CurlTransfer> CurlTransfer::Create(HttpRequest request, std::string& error) {
    std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(std::move(request)));
    if (!transfer->Configure(error)) return nullptr;
    return transfer;
}

CurlTransfer::CurlTransfer(HttpRequest request) : _request(std::move(request)) {}

CurlTransfer::~CurlTransfer() {
    // The handle goes before the header list, since libcurl uses the list without copying it.
    if (_easy) curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerList);
}

bool CurlTransfer::Configure(std::string& error) {
    if (auto problem = RequestProblem(_request)) {
        error = *problem;
        return false;
    }
    _easy = curl_easy_init();
    if (!_easy || !BuildHeaderList()) {
        error = "cannot prepare the request";
        return false;
    }
    // The file is staged only once the request has passed its checks and the handle and headers
    // exist, so those failures create no file.
    if (_request.downloadPath) {
        _file = StagedFile::Create(*_request.downloadPath, error);
        if (!_file) return false;
    }
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
    // Replies and redirects may name any URL; nothing but the web is fetched.
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Even when redirects are followed, the count stops at MAX_REDIRECTS, which ends a redirect
    // loop with an error.
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, _request.followRedirects ? 1L : 0L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host; VERIFYPEER alone checks only its chain.
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process and
    // its other threads.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, TimeLimitMs(_request.timeoutSeconds));
    // A length announced past the bound ends the transfer before its body; OnBody counts the rest.
    _bodyLimit = ReplyBytesLimit(_request);
    // curl_off_t is signed, so a limit above its maximum would turn negative without this min.
    const auto announcedLimit = static_cast<curl_off_t>(std::min<std::uint64_t>(_bodyLimit, std::numeric_limits<curl_off_t>::max()));
    curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, announcedLimit);
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
    SetMethodAndBody();
    return true;
}

// POSTFIELDS makes libcurl send a POST, and CUSTOMREQUEST only replaces the method word. That is
// how GET with a body, PUT and DELETE go out. A GET without a body leaves early, so it never
// touches the POST options.
void CurlTransfer::SetMethodAndBody() {
    const bool hasBody = _request.body.has_value();
    switch (_request.method) {
        case HttpMethod::Get:
            if (!hasBody) {
                curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
                return;
            }
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, "GET");
            break;
        case HttpMethod::Post:
            curl_easy_setopt(_easy, CURLOPT_POST, 1L);
            break;
        case HttpMethod::Put:
        case HttpMethod::Delete:
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, MethodName(_request.method).data());
            break;
    }
    // The body is sent from our own buffer, by length, so NUL bytes go out as they are.
    static const char EMPTY[] = "";
    // A non-null pointer is passed even without a body: given null, libcurl would ask its read
    // callback for the data.
    const char* data = hasBody && !_request.body->empty()
                           ? reinterpret_cast<const char*>(_request.body->data())
                           : EMPTY;
    const curl_off_t size = hasBody ? static_cast<curl_off_t>(_request.body->size()) : 0;
    // libcurl keeps this pointer and copies nothing, so the body in _request must not change or
    // move until the transfer ends.
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, data);
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, size);
}

bool CurlTransfer::BuildHeaderList() {
    auto append = [this](const std::string& line) {
        curl_slist* grown = curl_slist_append(_headerList, line.c_str());
        // On failure curl_slist_append returns null and leaves the old list intact, so _headerList
        // is kept for the destructor to free.
        if (grown) _headerList = grown;
        return grown != nullptr;
    };
    for (const HttpHeader& header : _request.headers) {
        // "Name:" alone would tell libcurl to drop the header; "Name;" sends it empty.
        const std::string line =
            header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        if (!append(line)) return false;
    }
    // Headers libcurl would add on its own, unless the caller gives them.
    for (const char* name : {"Content-Type", "Expect", "Accept"}) {
        // A name with a bare colon makes libcurl leave that header out. Without Expect, for
        // instance, it does not hold back a large body waiting for a 100 reply.
        if (!FindHeader(_request.headers, name) && !append(std::string(name) + ":")) return false;
    }
    return true;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    // _bodyReceived never exceeds _bodyLimit, so the subtraction cannot wrap, whereas adding n
    // first could overflow. With a limit of 100 and 90 received, 10 more bytes pass and 20 stop
    // the transfer.
    if (n > transfer->_bodyLimit - transfer->_bodyReceived) {
        transfer->_bodyTooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    transfer->_bodyReceived += n;
    // Returning fewer bytes than were given tells libcurl to abort, so a failed write ends the
    // download.
    if (transfer->_file) return transfer->_file->Write(data, n) ? n : 0;
    try {
        transfer->_replyBody.insert(transfer->_replyBody.end(), data, data + n);
    } catch (...) {
        return 0;  // out of memory: libcurl ends the transfer with a write error
    }
    return n;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    // An exception must not pass through libcurl's C code; returning 0 aborts the transfer
    // instead.
    try {
        transfer->AddHeaderLine(std::string_view(data, n));
    } catch (...) {
        return 0;
    }
    return n;
}

// Receives one raw line at a time. After a 302 and then a 200, only the headers of the 200 remain.
void CurlTransfer::AddHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        _replyHeaders.clear();  // a new reply: an interim one or a redirect came before
        return;
    }
    // A line that starts with a space or tab continues the header before it, and is joined to that
    // value by one space.
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        const std::string_view more = TrimSpace(line);
        if (!_replyHeaders.empty() && !more.empty()) {
            _replyHeaders.back().value += ' ';
            _replyHeaders.back().value += more;
        }
        return;
    }
    const std::size_t colon = line.find(':');
    // Also skips the blank line that ends the headers. Only the first colon splits: "Time: 10:30"
    // gives the value "10:30".
    if (colon == std::string_view::npos || colon == 0) return;
    _replyHeaders.push_back(
        {std::string(TrimSpace(line.substr(0, colon))), std::string(TrimSpace(line.substr(colon + 1)))});
}

// The buffer holds libcurl's detailed message when it wrote one; otherwise the general text for
// the code serves.
std::string CurlTransfer::ErrorText(CURLcode code) const {
    return _errorBuffer[0] ? std::string(_errorBuffer) : std::string(curl_easy_strerror(code));
}

HttpResult CurlTransfer::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // Tested first because a body stopped by OnBody arrives here as a mere write error, which
    // would hide the real reason.
    if (_bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        if (_file) _file->Discard();
        return FailureResult("the reply is larger than " + std::to_string(_bodyLimit) + " bytes");
    }
    // A status of 0 means no status line came, so even CURLE_OK is no reply.
    if (code != CURLE_OK || status <= 0) {
        if (_file) _file->Discard();
        return FailureResult(code != CURLE_OK ? ErrorText(code) : "no reply");
    }
    if (_file) {
        std::string error;
        // An error status is still a reply: the caller gets its status and headers, but its body
        // went to the file and is dropped with it.
        if (!IsSuccessStatus(static_cast<int>(status))) {
            _file->Discard();
        } else if (!_file->Commit(error)) {
            return FailureResult(std::move(error));
        }
    }
    // Moves the headers and body out, so a second call would find them gone.
    return ReplyResult(static_cast<int>(status), std::move(_replyHeaders), std::move(_replyBody));
}

}  // namespace engine
