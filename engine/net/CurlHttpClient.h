#pragma once

#include "engine/net/CurlTransfer.h"
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <vector>

namespace engine {

// The HTTP client on libcurl's multi interface. Poll never waits: it lets libcurl do what its
// sockets allow at once, then hands out the results. TLS certificates and host names are checked.
// Redirects are followed only when the request asks for it.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestHandle Start(HttpRequest request, HttpCallback onDone) override;
    void Poll() override;
    // Transfers in flight across every client of the process.
    static int TransfersInFlight();

private:
    struct InFlight {
        detail::RequestTicket ticket;
        std::unique_ptr<CurlTransfer> transfer;
    };
    // Whether a socket is ready or a libcurl timer (a time limit among them) has come due.
    bool WorkIsDue();
    void TakeCancelled(std::vector<detail::EndedRequest>& ended);
    void TakeFinished(std::vector<detail::EndedRequest>& ended);
    // Removes the entry at `index` from libcurl and from the list, giving back its ticket.
    detail::RequestTicket Remove(std::size_t index);

    CURLM* _multi = nullptr;
    std::vector<InFlight> _inFlight;
    std::vector<detail::EndedRequest> _rejected;  // could not be sent; reported at the next Poll
};

}  // namespace engine
