/*
 * A small blocking HTTP client for tests that need control over the exact bytes sent. A request is
 * built as plain text, sent over a new loopback connection, and the reply is collected until the
 * server closes, then split into status, headers and body. The end of a reply is the end of the
 * connection, so a server that kept it open would hold the caller until the receive timeout.
 */
#include "RawHttp.h"

#include "devserver/http/UrlParts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace devserver::testing {
namespace {

constexpr int TIMEOUT_SECONDS = 10;

std::optional<HttpReply> ParseReply(const std::string& raw) {
    size_t headEnd = raw.find("\r\n\r\n");
    // Without the blank line the head is incomplete, so a reply cut off there counts as none.
    if (headEnd == std::string::npos || !raw.starts_with("HTTP/1.")) return std::nullopt;
    HttpReply reply;
    size_t space = raw.find(' ');
    // atoi stops at the first character that is no digit: "HTTP/1.1 404 Not Found" gives 404.
    reply.status = std::atoi(raw.c_str() + space + 1);
    // With no headers this lands two past headEnd, so the loop does not run.
    size_t start = raw.find("\r\n") + 2;
    while (start < headEnd) {
        size_t end = raw.find("\r\n", start);
        std::string line = raw.substr(start, end - start);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            // Only spaces before the value are dropped; those at its end are kept.
            size_t valueStart = line.find_first_not_of(' ', colon + 1);
            reply.headers.emplace_back(line.substr(0, colon),
                                       valueStart == std::string::npos ? "" : line.substr(valueStart));
        }
        start = end + 2;
    }
    // Takes all that arrived after the head; Content-Length is not compared with it.
    reply.body = raw.substr(headEnd + 4);
    return reply;
}

}  // namespace

std::optional<std::string> HttpReply::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins when a name is repeated.
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::optional<HttpReply> SendRaw(int port, const std::string& bytes, bool keepSending) {
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) return std::nullopt;
    // The limit applies to each send or receive call, not to the whole exchange.
    timeval timeout{TIMEOUT_SECONDS, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(sock);
        return std::nullopt;
    }
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return, where SIGPIPE would end the test program.
        ssize_t n = ::send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // Not a failure yet: a server may answer and close before reading everything, and that
        // reply is still read below.
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    if (!keepSending) ::shutdown(sock, SHUT_WR);  // all is sent: the server need not wait for more
    std::string raw;
    char buffer[4096];
    // Ends on close, error or timeout alike; what came before is still parsed.
    for (ssize_t n; (n = ::recv(sock, buffer, sizeof(buffer), 0)) > 0;) raw.append(buffer, static_cast<size_t>(n));
    ::close(sock);
    return ParseReply(raw);
}

std::string BuildRequest(const std::string& method, const std::string& target, const FieldList& headers,
                         const std::string& body) {
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& [name, value] : headers) request += name + ": " + value + "\r\n";
    if (!body.empty()) request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return request + "\r\n" + body;
}

HttpReply Send(int port, const std::string& method, const std::string& target, const FieldList& headers,
               const std::string& body) {
    return SendRaw(port, BuildRequest(method, target, headers, body)).value_or(HttpReply{});
}

}  // namespace devserver::testing
