/*
 * Keeps analytics sessions and events in memory, copying each event to the trace before the
 * onEvent hook sees it.
 */
#include "engine/services/StandInAnalytics.h"

#include "engine/log/Trace.h"

#include <nlohmann/json.hpp>

namespace engine {

void StandInAnalytics::StartSession(const AnalyticsSessionOptions& options) {
    ++_sessions;
    _hasKey = !options.apiKey.empty();
    _options = options;
    // Clearing the copy keeps the key out of LastOptions; _hasKey has already noted whether it was
    // there.
    _options.apiKey.clear();
}

void StandInAnalytics::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    _events.push_back({name, parameters});
    nlohmann::json traced = nlohmann::json::object();
    traced["event"] = name;
    traced["parameters"] = parameters;
    Trace::Record("analytics", std::move(traced));
    if (onEvent) onEvent(_events.back());
}

}  // namespace engine
