/*
 * Simulates an HTTP client with replies fixed in advance and time counted in Polls. Start records
 * the request, picks its reply through ReplyFor and queues a Pending entry; Poll counts down the
 * delays and passes due entries through Outcome to CompleteAll. Even a request that fails at once
 * is reported by Poll, not by Start.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/net/StagedFile.h"

#include <algorithm>

namespace engine {

FakeReply FakeReply::Text(std::string_view text, int status) {
    FakeReply reply;
    reply.status = status;
    reply.body = ToBytes(text);
    return reply;
}

// Replacing in place keeps one route per method and URL, so the first match in ReplyFor is the
// only one.
void FakeHttpClient::Script(HttpMethod method, std::string url, FakeReply reply) {
    for (Route& route : _routes) {
        if (route.method == method && route.url == url) {
            route.reply = std::move(reply);
            return;
        }
    }
    _routes.push_back({method, std::move(url), std::move(reply)});
}

HttpRequestHandle FakeHttpClient::Start(HttpRequest request, HttpCallback onDone) {
    // The path is copied, since the request itself is moved into _requests below.
    Pending pending{detail::RequestTicket(std::move(onDone)), request.downloadPath, {}, {}, 0};
    HttpRequestHandle handle = pending.ticket.Handle();
    // A malformed request never reaches ReplyFor, so it uses up no queued reply.
    if (auto problem = RequestProblem(request)) {
        pending.failure = std::move(*problem);
    } else {
        pending.reply = ReplyFor(request);
        if (pending.reply) {
            // Poll waits for exactly 0, so a negative delay is raised to it; left negative, it
            // would count away from 0.
            pending.pollsLeft = std::max(0, pending.reply->delayPolls);
        } else {
            pending.failure = "no scripted reply for " + std::string(MethodName(request.method)) +
                              " " + request.url;
        }
    }
    _requests.push_back(std::move(request));
    _pending.push_back(std::move(pending));
    return handle;
}

// A script's reply is copied and can answer again, while a queued one is moved out and gone.
std::optional<FakeReply> FakeHttpClient::ReplyFor(const HttpRequest& request) {
    for (const Route& route : _routes) {
        if (route.method == request.method && route.url == request.url) return route.reply;
    }
    if (_handler) {
        if (auto reply = _handler(request)) return reply;
    }
    if (_queue.empty()) return std::nullopt;
    FakeReply reply = std::move(_queue.front());
    _queue.pop_front();
    return reply;
}

void FakeHttpClient::Poll() {
    std::vector<detail::EndedRequest> ended;
    std::vector<Pending> waiting;
    for (Pending& pending : _pending) {
        // Cancellation is tested before the delay, so a cancelled request ends at the next Poll
        // however long it had left.
        if (pending.ticket.CancelRequested()) {
            ended.push_back({std::move(pending.ticket), CancelledResult()});
        } else if (pending.pollsLeft == 0) {
            HttpResult result = Outcome(pending);
            ended.push_back({std::move(pending.ticket), std::move(result)});
        } else {
            // With a delay of 2, the first two Polls count down to 0 and the third completes the
            // request.
            --pending.pollsLeft;
            waiting.push_back(std::move(pending));
        }
    }
    // Set before CompleteAll, so a request started from there joins the new list instead of being
    // overwritten.
    _pending = std::move(waiting);
    detail::CompleteAll(std::move(ended));
}

HttpResult FakeHttpClient::Outcome(Pending& pending) {
    if (!pending.reply) return FailureResult(std::move(pending.failure));
    FakeReply& reply = *pending.reply;
    if (reply.connectionFailure) return FailureResult("connection failed (scripted)");
    if (!pending.downloadPath) {
        return ReplyResult(reply.status, std::move(reply.headers), std::move(reply.body));
    }
    // A download with another status writes no file.
    if (IsSuccessStatus(reply.status)) {
        std::string error;
        std::optional<StagedFile> file = StagedFile::Create(*pending.downloadPath, error);
        if (!file) return FailureResult(std::move(error));
        if (!file->Write(reply.body.data(), reply.body.size())) return FailureResult("cannot write");
        if (!file->Commit(error)) return FailureResult(std::move(error));
    }
    // The body is left empty for any download, as in CurlTransfer, where it goes to the file.
    return ReplyResult(reply.status, std::move(reply.headers), {});
}

}  // namespace engine
