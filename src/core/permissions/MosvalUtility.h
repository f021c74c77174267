#pragma once

#include "engine/net/HttpClient.h"

#include <memory>
#include <string>

namespace game {

// A synchronous internet probe: fetches a known page and looks for a marker text in its start.
// It blocks the calling thread for up to PROBE_MILLISECONDS an attempt, so nothing on the
// main thread should call it; the app's own reachability check is NetworkCheck.
class MosvalUtility {
public:
    MosvalUtility() = delete;

    static constexpr int PROBE_MILLISECONDS = 10000;
    static constexpr int ATTEMPTS = 3;
    static constexpr std::size_t PREFIX_LENGTH = 80;

    // Up to ATTEMPTS probes; true at the first that finds the marker.
    static bool IsInternetAvailable();
    static bool IsInternetAvailableInLoop();
    // For a status from 200 to 298, the first PREFIX_LENGTH characters of the body; "" for
    // any other status or no reply.
    static std::string GetHtmlFromUri(const std::string& resource);

    // The page probed (empty: the settings' server-time address) and the text it starts with.
    static inline std::string probeUri;
    static inline std::string probeMarker = "\"status\"";
    // The client the probe uses; null: a libcurl client made for each probe.
    static void SetHttpClient(std::shared_ptr<engine::HttpClient> client);
};

}  // namespace game
