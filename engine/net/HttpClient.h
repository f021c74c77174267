#pragma once

#include "engine/net/HttpRequestHandle.h"
#include "engine/net/HttpTypes.h"

namespace engine {

// Runs HTTP requests on the main thread, advanced once a frame by Poll.
// Every started request gets its callback exactly once, always from inside a later Poll (never
// from Start): with the reply, a failure, or a cancelled result. Callbacks may start and cancel
// requests. A client destroyed with requests in flight drops them without calling back; do not
// destroy it from inside one of its callbacks.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual HttpRequestHandle Start(HttpRequest request, HttpCallback onDone) = 0;
    // Advances every request without blocking and runs the callbacks of those that ended.
    virtual void Poll() = 0;
};

}  // namespace engine
