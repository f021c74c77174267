#pragma once

#include "engine/services/AnalyticsService.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The analytics service in process: records what it is told and writes each event to the
// trace as {"analytics": {"event", "parameters"}}. The session's key is kept only to say
// whether one was given.
class StandInAnalytics : public AnalyticsService {
public:
    struct LoggedEvent {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    void StartSession(const AnalyticsSessionOptions& options) override;
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    int SessionsStarted() const { return _sessions; }
    bool HasApiKey() const { return _hasKey; }
    // The options of the last start, without the key.
    const AnalyticsSessionOptions& LastOptions() const { return _options; }
    const std::vector<LoggedEvent>& Events() const { return _events; }

    // Tests: called for every event after it is recorded.
    std::function<void(const LoggedEvent&)> onEvent;

private:
    int _sessions = 0;
    bool _hasKey = false;
    AnalyticsSessionOptions _options;
    std::vector<LoggedEvent> _events;
};

}  // namespace engine
