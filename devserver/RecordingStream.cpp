/*
 * Gives the HTTP library a socket stream that also keeps a copy of the request head, so header
 * lines can be read back in the order and spelling they were sent. Bytes go from the socket into a
 * buffer, then to the caller and to Record, which stops at the blank line and notes whether a body
 * was announced. If none was, later reads report the end of the stream.
 */
#include "devserver/RecordingStream.h"

#include "devserver/UrlParts.h"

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

// A signal restarts the wait with the full timeout. Timeout and poll failure both give false.
bool WaitFor(int sock, short events, int timeoutMs) {
    pollfd fd{sock, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&fd, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

using AddressGetter = int (*)(int, sockaddr*, socklen_t*);

// Anything but an IPv4 address leaves ip empty and port at -1.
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

std::string TrimLeft(const std::string& text) {
    size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

// Buffered bytes count first, since poll knows nothing of what was already received.
bool RecordingStream::is_readable() const {
    return _consumed < _buffer.size() || WaitFor(_sock, POLLIN, _timeoutMs);
}

bool RecordingStream::is_writable() const {
    return WaitFor(_sock, POLLOUT, _timeoutMs);
}

ssize_t RecordingStream::read(char* ptr, size_t size) {
    // Without this, a caller looking for a body that was never announced would wait out the
    // timeout.
    if (_noBody) return 0;
    if (_consumed == _buffer.size()) {
        if (!WaitFor(_sock, POLLIN, _timeoutMs)) return -1;
        _buffer.resize(RECEIVE_CHUNK);
        ssize_t received = 0;
        do {
            received = ::recv(_sock, _buffer.data(), _buffer.size(), 0);
        } while (received < 0 && errno == EINTR);
        // Shrinking to what arrived leaves the buffer empty after a close (0) or an error (-1), so
        // the next read asks the socket again.
        _buffer.resize(received > 0 ? static_cast<size_t>(received) : 0);
        _consumed = 0;
        if (received <= 0) return received;
    }
    size_t count = std::min(size, _buffer.size() - _consumed);
    std::memcpy(ptr, _buffer.data() + _consumed, count);
    // Recording what is handed out, not what was received, keeps _noBody from ending the stream
    // before the caller has the whole head.
    Record(ptr, count);
    _consumed += count;
    return static_cast<ssize_t>(count);
}

ssize_t RecordingStream::write(const char* ptr, size_t size) {
    if (!WaitFor(_sock, POLLOUT, _timeoutMs)) return -1;
    ssize_t sent = 0;
    do {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the process.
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

void RecordingStream::Record(const char* data, size_t size) {
    if (_headComplete) return;
    size_t room = MAX_HEAD_BYTES - _head.size();
    // The blank line may be split between two reads, so the search steps back three bytes: with
    // 100 recorded it starts at 97.
    size_t searchFrom = _head.size() < 3 ? 0 : _head.size() - 3;
    _head.append(data, std::min(size, room));
    size_t end = _head.find(END_OF_HEAD, searchFrom);
    if (end != std::string::npos) {
        _head.resize(end + std::strlen(END_OF_HEAD));
        _headComplete = true;
        _noBody = !HasBodyLength(HeaderLines());
    } else if (_head.size() == MAX_HEAD_BYTES) {
        _headComplete = true;
    }
}

// "GET / HTTP/1.1\r\nHost: a\r\n\r\n" gives one pair, Host and a. Repeated names stay separate,
// and lines without a name before the colon are skipped.
FieldList ParseHeaderLines(const std::string& head) {
    FieldList headers;
    size_t start = head.find("\r\n");  // past the request line
    while (start != std::string::npos) {
        start += 2;
        size_t end = head.find("\r\n", start);
        if (end == std::string::npos || end == start) break;
        std::string line = head.substr(start, end - start);
        size_t colon = line.find(':');
        if (colon != std::string::npos && colon > 0) {
            headers.emplace_back(line.substr(0, colon), TrimLeft(line.substr(colon + 1)));
        }
        start = end;
    }
    return headers;
}

}  // namespace devserver
