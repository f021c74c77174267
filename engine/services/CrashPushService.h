#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The four identities the crash-report and push-messaging service is configured with; all
// are deployment settings, the key a secret never logged or traced.
struct CrashPushOptions {
    std::string apiKey;
    std::string applicationId;
    std::string projectId;
    std::string storageBucket;
};

// What the service's dependency check finds.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The status's name, as a log line gives it ("UnavailableMissing").
const char* DependencyStatusName(DependencyStatus status);

// The hosted crash-report and push-messaging service. The process has one current service,
// an in-process stand-in until another is set.
class CrashPushService {
public:
    CrashPushService() = default;
    virtual ~CrashPushService() = default;
    CrashPushService(const CrashPushService&) = delete;
    CrashPushService& operator=(const CrashPushService&) = delete;

    static CrashPushService& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<CrashPushService> service);

    // Configures the service with the options and creates its app instance.
    virtual void Create(const CrashPushOptions& options) = 0;
    // Checks (and where it can, fixes) what the service needs on the device. The answer may
    // come on the service's own thread, later or at once.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Takes up the default instance; call once the check has found the service available.
    virtual void UseDefaultInstance() = 0;
};

}  // namespace engine
