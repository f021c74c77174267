#include "devserver/http/RecordingServer.h"

#include "devserver/http/RecordingStream.h"

#include <sys/socket.h>
#include <unistd.h>

namespace devserver {
namespace {

constexpr int IO_TIMEOUT_SECONDS = 5;

// The stream of the connection this thread serves; handlers run on that same thread.
thread_local const RecordingStream* t_currentStream = nullptr;

}  // namespace

FieldList RecordingServer::CurrentHeaderLines() {
    return t_currentStream ? t_currentStream->HeaderLines() : FieldList{};
}

bool RecordingServer::process_and_close_socket(socket_t sock) {
    RecordingStream stream(sock, IO_TIMEOUT_SECONDS);
    t_currentStream = &stream;
    bool connectionClosed = false;
    bool ok = process_request(stream, true, connectionClosed, nullptr);
    t_currentStream = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace devserver
