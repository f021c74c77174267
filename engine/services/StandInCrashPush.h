#pragma once

#include "engine/services/CrashPushService.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The crash-report and push-messaging service in process. The dependency check answers at
// once with the status set (Available unless a test says otherwise), or, while answers are
// held, waits until CompleteChecks. The options are kept without the key.
class StandInCrashPush : public CrashPushService {
public:
    void Create(const CrashPushOptions& options) override;
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void UseDefaultInstance() override { ++_defaultTaken; }

    // Tests: the status the check finds, and whether its answers wait for CompleteChecks.
    void SetStatus(DependencyStatus status) { _status = status; }
    void HoldAnswers(bool hold) { _hold = hold; }
    // Gives every waiting check its answer.
    void CompleteChecks();

    int Created() const { return _created; }
    bool HasApiKey() const { return _hasKey; }
    const CrashPushOptions& LastOptions() const { return _options; }
    int ChecksStarted() const { return _checks; }
    int DefaultInstanceTaken() const { return _defaultTaken; }

private:
    DependencyStatus _status = DependencyStatus::Available;
    bool _hold = false;
    std::vector<std::function<void(DependencyStatus)>> _waiting;
    int _created = 0;
    bool _hasKey = false;
    CrashPushOptions _options;
    int _checks = 0;
    int _defaultTaken = 0;
};

}  // namespace engine
