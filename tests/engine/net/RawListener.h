#pragma once

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

// A listening socket on a free loopback port. Connections wait in its backlog unanswered,
// so requests to it stall, unless ServeOnce takes one. Header-only: the benchmarks use it too.
class RawListener {
public:
    RawListener() {
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_fd, 512) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        _port = ntohs(address.sin_port);
    }
    ~RawListener() {
        if (_fd >= 0) ::close(_fd);
    }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    int Port() const { return _port; }  // 0 when the socket could not be set up
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

    // Accepts one connection, reads one request (head, then a body of its Content-Length),
    // sends `reply` as raw bytes and closes. Returns what was read; empty when nothing came in
    // `limit`. Blocking: run it on a thread of its own.
    std::string ServeOnce(const std::string& reply,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        if (!WaitReadable(_fd, deadline)) return {};
        const int connection = ::accept4(_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return {};
        std::string received;
        std::size_t wanted = std::string::npos;
        while (received.size() < wanted && WaitReadable(connection, deadline)) {
            char buffer[16384];
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            received.append(buffer, static_cast<std::size_t>(n));
            if (const std::size_t end = received.find("\r\n\r\n");
                wanted == std::string::npos && end != std::string::npos) {
                wanted = end + 4 + ContentLength(received.substr(0, end));
            }
        }
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
        return received;
    }

private:
    static bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd entry{fd, POLLIN, 0};
        return left.count() > 0 && ::poll(&entry, 1, static_cast<int>(left.count())) == 1;
    }

    static std::size_t ContentLength(const std::string& head) {
        for (std::size_t at = head.find("\r\n"); at != std::string::npos;
             at = head.find("\r\n", at + 2)) {
            constexpr std::string_view NAME = "content-length:";
            if (head.size() - (at + 2) >= NAME.size() &&
                ::strncasecmp(head.c_str() + at + 2, NAME.data(), NAME.size()) == 0) {
                return std::strtoul(head.c_str() + at + 2 + NAME.size(), nullptr, 10);
            }
        }
        return 0;
    }

    int _fd = -1;
    int _port = 0;
};

}  // namespace nettest
