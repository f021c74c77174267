#pragma once

#include <string>

namespace devserver {
class DevServer;
}
namespace engine {
class FakeHttpClient;
}

namespace testing_support {

// Answers every request the fake client sends to an address under base ("http://dev") from the
// server's routes, in process: its method, the path and query after base, its headers and body.
// The server must outlive the client's requests.
void AnswerFromDevServer(engine::FakeHttpClient& http, devserver::DevServer& server, const std::string& base);

}  // namespace testing_support
