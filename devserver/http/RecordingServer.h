#pragma once

#include "devserver/http/DevRequest.h"

#include <httplib.h>

namespace devserver {

// The HTTP library's server, reading each connection through a RecordingStream so that a
// handler can see the request's header lines in the order they were sent (the library's own
// header map sorts them). Each connection carries one request and is then closed.
class RecordingServer : public httplib::Server {
public:
    // The header lines of the request this thread is handling, as sent; empty outside a handler.
    static FieldList CurrentHeaderLines();

private:
    bool process_and_close_socket(socket_t sock) override;
};

}  // namespace devserver
