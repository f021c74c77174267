#pragma once

#include "engine/net/HttpClient.h"

#include <chrono>
#include <memory>

namespace nettest {

// One request and what its callback received, driven by polling the client as a frame loop
// would. The callback holds the record, so a late call cannot touch a finished test.
class Exchange {
public:
    struct Record {
        int calls = 0;
        engine::HttpResult result;
    };

    Exchange(engine::HttpClient& client, engine::HttpRequest request);

    // Polls until the callback has run or `limit` passes; true when it ran.
    [[nodiscard]] bool Wait(std::chrono::milliseconds limit = std::chrono::milliseconds(2000));
    // Polls `times` more, for tests that a callback does not come again.
    void PollMore(int times);

    int Calls() const { return _record->calls; }
    const engine::HttpResult& Result() const { return _record->result; }
    const engine::HttpRequestHandle& Handle() const { return _handle; }

private:
    engine::HttpClient& _client;
    std::shared_ptr<Record> _record = std::make_shared<Record>();
    engine::HttpRequestHandle _handle;
};

// A request of the given method and URL, with nothing else set.
engine::HttpRequest MakeRequest(engine::HttpMethod method, std::string url);

}  // namespace nettest
