/*
 * Wraps a connected socket as the HTTP library's stream and keeps the request head as it arrived.
 * The first read has ReadHead receive the head, which goes unaltered into _head and, with a
 * multipart type renamed, back into _buffer. Reads are served from _buffer, with _consumed marking
 * how much has been handed on, and the socket is asked again once it is used up. HeaderLines
 * parses the kept head, so it shows the type the client really sent.
 */
#include "devserver/http/RecordingStream.h"

#include "devserver/http/UrlParts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace devserver {
namespace {

// A head longer than this is not recorded further (the library refuses far shorter lines).
constexpr size_t MAX_HEAD_BYTES = 64 * 1024;
constexpr size_t RECEIVE_CHUNK = 4096;
constexpr const char* END_OF_HEAD = "\r\n\r\n";

// A timeout and an error both read as not ready. A hang-up counts as ready, so the recv that
// follows can report it. After a signal the wait starts over with the full timeout.
bool WaitFor(int sock, short events, int timeoutMs) {
    pollfd fd{sock, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&fd, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

using AddressGetter = int (*)(int, sockaddr*, socklen_t*);

// Gives an empty ip and port -1 when the call fails or the address is not IPv4.
void AddressOf(int sock, AddressGetter getter, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    ip.clear();
    port = -1;
    if (getter(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.ss_family != AF_INET) return;
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &in.sin_addr, text, sizeof(text))) ip = text;
    port = ntohs(in.sin_port);
}

// A request states its body's length with one of these; without either it has no body.
bool HasBodyLength(const FieldList& headers) {
    return std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return EqualsIgnoreCase(header.first, "Content-Length") || EqualsIgnoreCase(header.first, "Transfer-Encoding");
    });
}

// The head with a multipart Content-Type value renamed, so the library takes the body as bytes.
std::string HideMultipart(const std::string& head) {
    static constexpr std::string_view MULTIPART = "multipart/form-data";
    std::string out;
    size_t start = 0;
    while (start < head.size()) {
        size_t end = head.find("\r\n", start);
        end = end == std::string::npos ? head.size() : end + 2;
        std::string line = head.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos && EqualsIgnoreCase(line.substr(0, colon), "Content-Type")) {
            const size_t value = line.find_first_not_of(" \t", colon + 1);
            // Only the type itself is replaced, so its parameters stay: multipart/form-data;
            // boundary=x becomes application/x-multipart-bytes; boundary=x.
            if (value != std::string::npos && EqualsIgnoreCase(line.substr(value, MULTIPART.size()), MULTIPART))
                line.replace(value, MULTIPART.size(), "application/x-multipart-bytes");
        }
        out += line;
        start = end;
    }
    return out;
}

std::string TrimLeft(const std::string& text) {
    size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

bool RecordingStream::is_readable() const {
    // Bytes already received must count first: the socket may have nothing more to give, and
    // polling it alone would wait for the timeout.
    return _consumed < _buffer.size() || WaitFor(_sock, POLLIN, _timeoutMs);
}

bool RecordingStream::is_writable() const {
    return WaitFor(_sock, POLLOUT, _timeoutMs);
}

ssize_t RecordingStream::read(char* ptr, size_t size) {
    if (!_headComplete) ReadHead();
    // A request without a body ends here. The client is waiting for its reply with the connection
    // still open, so asking the socket would only run into the timeout.
    if (_noBody && _consumed == _buffer.size()) return 0;
    if (_consumed == _buffer.size()) {
        if (!WaitFor(_sock, POLLIN, _timeoutMs)) return -1;
        _buffer.resize(RECEIVE_CHUNK);
        ssize_t received = 0;
        do {
            received = ::recv(_sock, _buffer.data(), _buffer.size(), 0);
        } while (received < 0 && errno == EINTR);
        // Shrinks the buffer to what came. After a close or a failure it is empty with _consumed
        // at 0, so the next read sees it as used up and not as a chunk of stale bytes.
        _buffer.resize(received > 0 ? static_cast<size_t>(received) : 0);
        _consumed = 0;
        if (received <= 0) return received;
    }
    // May hand over fewer bytes than asked for; the rest of the buffer waits for the next read.
    size_t count = std::min(size, _buffer.size() - _consumed);
    std::memcpy(ptr, _buffer.data() + _consumed, count);
    _consumed += count;
    return static_cast<ssize_t>(count);
}

// Receives the whole head before the library reads any of it, keeps it as sent, and hides a
// multipart content type from the library, which would parse (and, strictly, refuse) the body:
// handlers get multipart bodies as the raw bytes that came.
void RecordingStream::ReadHead() {
    // Set before receiving, so a head cut short by a timeout or a close is not waited for again.
    _headComplete = true;
    size_t end = std::string::npos;
    char chunk[RECEIVE_CHUNK];
    // The search covers the whole buffer, so an end mark split between two chunks is still found.
    // The size is tested before each receive, so the buffer can pass the limit by almost a chunk,
    // which the substr below cuts from the record.
    while ((end = _buffer.find(END_OF_HEAD)) == std::string::npos && _buffer.size() < MAX_HEAD_BYTES) {
        if (!WaitFor(_sock, POLLIN, _timeoutMs)) break;
        ssize_t received = 0;
        do {
            received = ::recv(_sock, chunk, sizeof(chunk), 0);
        } while (received < 0 && errno == EINTR);
        if (received <= 0) break;
        _buffer.append(chunk, static_cast<size_t>(received));
    }
    if (end == std::string::npos) {
        _head = _buffer.substr(0, MAX_HEAD_BYTES);
        return;
    }
    const size_t headLength = end + std::strlen(END_OF_HEAD);
    _head = _buffer.substr(0, headLength);
    // HeaderLines parses _head, so _head must be filled first.
    _noBody = !HasBodyLength(HeaderLines());
    // The renamed head can differ in length, so the sent length is what gets replaced; body bytes
    // that came in the same chunk stay behind it.
    _buffer.replace(0, headLength, HideMultipart(_head));
}

ssize_t RecordingStream::write(const char* ptr, size_t size) {
    if (!WaitFor(_sock, POLLOUT, _timeoutMs)) return -1;
    ssize_t sent = 0;
    do {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return, where SIGPIPE
        // would by default end the process. Fewer bytes than size may be sent, and the count tells
        // the caller.
        sent = ::send(_sock, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void RecordingStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(_sock, ::getpeername, ip, port);
}

void RecordingStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(_sock, ::getsockname, ip, port);
}

FieldList RecordingStream::HeaderLines() const {
    return ParseHeaderLines(_head);
}

FieldList ParseHeaderLines(const std::string& head) {
    FieldList headers;
    size_t start = head.find("\r\n");  // past the request line
    while (start != std::string::npos) {
        start += 2;
        size_t end = head.find("\r\n", start);
        // A blank line ends the headers, and so does a line without its line end, as in a head
        // that was cut off; that partial line is dropped.
        if (end == std::string::npos || end == start) break;
        std::string line = head.substr(start, end - start);
        size_t colon = line.find(':');
        // Splits at the first colon, so "Host: localhost:80" gives Host and localhost:80. A line
        // without a colon or without a name is skipped.
        if (colon != std::string::npos && colon > 0) {
            headers.emplace_back(line.substr(0, colon), TrimLeft(line.substr(colon + 1)));
        }
        start = end;
    }
    return headers;
}

}  // namespace devserver
