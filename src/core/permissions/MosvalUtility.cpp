/*
 * Decides whether the internet is reachable by fetching a page and looking for a marker near its
 * start. Each attempt starts a request and polls the client on the calling thread until a reply or
 * a deadline. An empty string stands for failure throughout, so a missing address, a bad status
 * and a timeout all count as offline.
 */
#include "src/core/permissions/MosvalUtility.h"

#include "src/base/AppConfig.h"

#include "engine/net/CurlHttpClient.h"

#include <chrono>
#include <thread>

namespace game {

namespace {

std::shared_ptr<engine::HttpClient>& InjectedClient() {
    static std::shared_ptr<engine::HttpClient> client;
    return client;
}

std::string ProbeUri() {
    if (!MosvalUtility::probeUri.empty()) return MosvalUtility::probeUri;
    const AppConfig* config = AppConfig::Instance();
    return config ? config->remoteConfigURLFortimeStamp : std::string();
}

}  // namespace

void MosvalUtility::SetHttpClient(std::shared_ptr<engine::HttpClient> client) { InjectedClient() = std::move(client); }

bool MosvalUtility::IsInternetAvailable() {
    // Attempts follow each other without a pause; with a client that never answers, each waits
    // about 11 seconds, so the whole call can block for some 33.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
        if (IsInternetAvailableInLoop()) return true;
    return false;
}

bool MosvalUtility::IsInternetAvailableInLoop() {
    const std::string html = GetHtmlFromUri(ProbeUri());
    // Only the 80-character prefix is searched, so the default 8-character marker must begin at
    // offset 72 or earlier.
    return !html.empty() && html.find(probeMarker) != std::string::npos;
}

std::string MosvalUtility::GetHtmlFromUri(const std::string& resource) {
    if (resource.empty()) return {};
    std::shared_ptr<engine::HttpClient> client = InjectedClient();
    if (!client) client = std::make_shared<engine::CurlHttpClient>();

    engine::HttpRequest request;
    request.url = resource;
    // Dividing by 1000.0 keeps fractions of a second, which integer division would cut off; 10000
    // becomes 10 seconds.
    request.timeoutSeconds = PROBE_MILLISECONDS / 1000.0;
    bool done = false;
    engine::HttpResult result;
    client->Start(std::move(request), [&done, &result](engine::HttpResult reply) {
        result = std::move(reply);
        done = true;
    });
    // The client's own limit ends the request; this one only guards against a client that never answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PROBE_MILLISECONDS + 1000);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // The wait depends on polling to move the request along; the short sleep keeps the loop
        // from spinning at full speed and is skipped once the reply is in.
        client->Poll();
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!done || !result.replyReceived || result.status < 200 || result.status > 298) return {};
    // A shorter body is returned whole; an accepted reply with an empty body gives "" and so looks
    // like a failure to the caller.
    return result.text.substr(0, PREFIX_LENGTH);
}

}  // namespace game
