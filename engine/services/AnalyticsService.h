#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

// How the analytics session starts; the key is a deployment secret, never logged or traced.
struct AnalyticsSessionOptions {
    std::string apiKey;
    bool crashReporting = true;
    bool logging = false;
    bool verboseLogLevel = true;
    bool messaging = false;
};

// The hosted analytics service: named events with text parameters. The process has one
// current service, an in-process stand-in until another is set.
class AnalyticsService {
public:
    AnalyticsService() = default;
    virtual ~AnalyticsService() = default;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    static AnalyticsService& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<AnalyticsService> service);

    virtual void StartSession(const AnalyticsSessionOptions& options) = 0;
    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace engine
