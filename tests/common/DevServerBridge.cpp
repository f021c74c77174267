/*
 * Joins the fake HTTP client to the devserver without a socket, turning each request into a
 * DevRequest and the server's answer into the reply.
 */
#include "common/DevServerBridge.h"

#include "devserver/DevServer.h"
#include "engine/net/FakeHttpClient.h"

#include <optional>

namespace testing_support {

void AnswerFromDevServer(engine::FakeHttpClient& http, devserver::DevServer& server, const std::string& base) {
    // base is copied because the handler outlives this call; server is held by reference.
    http.SetHandler([&server, base](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
        if (!request.url.starts_with(base)) return engine::FakeReply::Text("not the devserver's address", 404);
        const std::string rest = request.url.substr(base.size());
        const auto mark = rest.find('?');
        devserver::DevRequest dev;
        dev.method = std::string(engine::MethodName(request.method));
        dev.path = rest.substr(0, mark);
        dev.query = mark == std::string::npos ? "" : rest.substr(mark + 1);
        for (const engine::HttpHeader& header : request.headers) dev.headers.emplace_back(header.name, header.value);
        if (request.body) dev.body.assign(request.body->begin(), request.body->end());
        const devserver::DevReply reply = server.Answer(dev);
        return engine::FakeReply::Text(reply.body, reply.status);
    });
}

}  // namespace testing_support
