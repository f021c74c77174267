/*
 * Drives many HTTP transfers from one thread through a libcurl multi handle. Start adds a transfer
 * to _inFlight, or to _rejected when it cannot be sent, and Poll moves whatever was cancelled,
 * rejected or finished into one list for CompleteAll. Nothing advances between calls to Poll.
 */
#include "engine/net/CurlHttpClient.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace engine {

namespace {

void InitCurlOnce() {
    // curl_global_init is meant to run once per process, before other libcurl calls, however many
    // clients are built.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    InitCurlOnce();
    _multi = curl_multi_init();
}

namespace {
std::atomic<int> g_transfersInFlight{0};
}

int CurlHttpClient::TransfersInFlight() { return g_transfersInFlight.load(); }

CurlHttpClient::~CurlHttpClient() {
    g_transfersInFlight -= static_cast<int>(_inFlight.size());
    // Each easy handle leaves the multi handle before clear() destroys it, and the multi handle
    // goes last, the order libcurl asks for.
    for (InFlight& entry : _inFlight) curl_multi_remove_handle(_multi, entry.transfer->Easy());
    _inFlight.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

HttpRequestHandle CurlHttpClient::Start(HttpRequest request, HttpCallback onDone) {
    detail::RequestTicket ticket(std::move(onDone));
    HttpRequestHandle handle = ticket.Handle();
    std::string error;
    std::unique_ptr<CurlTransfer> transfer = CurlTransfer::Create(std::move(request), error);
    if (transfer && (!_multi || curl_multi_add_handle(_multi, transfer->Easy()) != CURLM_OK)) {
        transfer.reset();
        error = "cannot start the request";
    }
    if (!transfer) {
        // The failure waits for Poll, so the caller has its handle before the outcome is reported.
        _rejected.push_back({std::move(ticket), FailureResult(std::move(error))});
        return handle;
    }
    _inFlight.push_back({std::move(ticket), std::move(transfer)});
    ++g_transfersInFlight;
    return handle;
}

void CurlHttpClient::Poll() {
    std::vector<detail::EndedRequest> ended = std::exchange(_rejected, {});
    for (detail::EndedRequest& entry : ended) {
        if (entry.ticket.CancelRequested()) entry.result = CancelledResult();
    }
    // Runs before libcurl does, so a request cancelled by now ends as cancelled even if its reply
    // is ready.
    TakeCancelled(ended);
    if (!_inFlight.empty() && WorkIsDue()) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        TakeFinished(ended);
    }
    // Ended requests have already left both member lists, so a Start made from here cannot disturb
    // a loop over them.
    detail::CompleteAll(std::move(ended));
}

bool CurlHttpClient::WorkIsDue() {
    long timeoutMs = -1;
    // A timeout of 0 means work is due now, as for a transfer just added; -1 means no timer is
    // set.
    if (curl_multi_timeout(_multi, &timeoutMs) == CURLM_OK && timeoutMs == 0) return true;
    // A zero wait: one poll over every socket instead of one per transfer inside perform.
    int ready = 0;
    return curl_multi_wait(_multi, nullptr, 0, 0, &ready) != CURLM_OK || ready > 0;
}

void CurlHttpClient::TakeCancelled(std::vector<detail::EndedRequest>& ended) {
    for (std::size_t i = 0; i < _inFlight.size();) {
        if (_inFlight[i].ticket.CancelRequested()) {
            // Remove puts the last entry at i, so i stays put to examine that one too.
            ended.push_back({Remove(i), CancelledResult()});
        } else {
            ++i;
        }
    }
}

void CurlHttpClient::TakeFinished(std::vector<detail::EndedRequest>& ended) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode code = message->data.result;
        for (std::size_t i = 0; i < _inFlight.size(); ++i) {
            if (_inFlight[i].transfer->Easy() != message->easy_handle) continue;
            // Finish needs the transfer, which Remove destroys. The message also dies with the
            // removal, hence the copy of its code and the break.
            HttpResult result = _inFlight[i].transfer->Finish(code);
            ended.push_back({Remove(i), std::move(result)});
            break;
        }
    }
}

detail::RequestTicket CurlHttpClient::Remove(std::size_t index) {
    // Must come first: overwriting or popping the entry below destroys the transfer and its easy
    // handle.
    curl_multi_remove_handle(_multi, _inFlight[index].transfer->Easy());
    detail::RequestTicket ticket = std::move(_inFlight[index].ticket);
    // Order among requests in flight does not matter; swap out rather than shift.
    if (index + 1 != _inFlight.size()) _inFlight[index] = std::move(_inFlight.back());
    _inFlight.pop_back();
    --g_transfersInFlight;
    return ticket;
}

}  // namespace engine
