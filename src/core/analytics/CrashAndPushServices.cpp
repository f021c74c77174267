#include "src/core/analytics/CrashAndPushServices.h"

#include "engine/log/Log.h"


namespace game {

void CrashAndPushServices::StartCrashAndPushServices(const engine::CrashPushOptions& options) {
    auto& service = engine::CrashPushService::Current();
    service.Create(options);
    // The answer looks the service up again: a test may have replaced it meanwhile.
    service.CheckDependencies([](engine::DependencyStatus status) {
        if (status == engine::DependencyStatus::Available) {
            engine::CrashPushService::Current().UseDefaultInstance();
            return;
        }
        engine::Log::Error("CrashAndPushServices", std::string("could not resolve all dependencies: ") +
                                                     engine::DependencyStatusName(status));
    });
}

}  // namespace game
