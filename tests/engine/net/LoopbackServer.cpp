/*
 * Runs an httplib server on a thread of its own, where handlers add requests to a list under a
 * mutex and tests read copies of it.
 */
#include "engine/net/LoopbackServer.h"

#include <chrono>

namespace nettest {

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return; without it the join would not end.
    _server.stop();
    if (_thread.joinable()) _thread.join();
}

bool LoopbackServer::Start() {
    // Binding comes before the thread starts, so `_port` is set before Url needs it.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) return false;
    _thread = std::thread([this] { _server.listen_after_bind(); });
    for (int i = 0; i < 2000 && !_server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return _server.is_running();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void LoopbackServer::Record(const httplib::Request& request) {
    std::lock_guard lock(_mutex);
    _seen.push_back({request.method, request.path, request.headers, request.body});
}

std::vector<SeenRequest> LoopbackServer::Seen() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

}  // namespace nettest
