#include "engine/services/StandInCrashPush.h"

#include <utility>

namespace engine {

void StandInCrashPush::Create(const CrashPushOptions& options) {
    ++_created;
    _hasKey = !options.apiKey.empty();
    _options = options;
    _options.apiKey.clear();
}

void StandInCrashPush::CheckDependencies(std::function<void(DependencyStatus)> done) {
    ++_checks;
    if (!done) return;
    if (_hold) {
        _waiting.push_back(std::move(done));
        return;
    }
    done(_status);
}

void StandInCrashPush::CompleteChecks() {
    // An answer may start another check, which then waits for the next call.
    auto due = std::exchange(_waiting, {});
    for (auto& done : due) done(_status);
}

}  // namespace engine
