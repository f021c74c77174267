/*
 * Starts one request on a client and drives that client from the calling thread until the callback
 * has filled the shared record.
 */
#include "engine/net/Exchange.h"

#include <thread>

namespace nettest {

Exchange::Exchange(engine::HttpClient& client, engine::HttpRequest request) : _client(client) {
    _handle = client.Start(std::move(request), [record = _record](engine::HttpResult result) {
        ++record->calls;
        record->result = std::move(result);
    });
}

bool Exchange::Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // With a limit of zero or less the client isn't polled, and the result tells only whether the
    // callback had already run.
    while (_record->calls == 0 && std::chrono::steady_clock::now() < deadline) {
        _client.Poll();
        if (_record->calls == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return _record->calls > 0;
}

void Exchange::PollMore(int times) {
    for (int i = 0; i < times; ++i) _client.Poll();
}

engine::HttpRequest MakeRequest(engine::HttpMethod method, std::string url) {
    engine::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    return request;
}

}  // namespace nettest
