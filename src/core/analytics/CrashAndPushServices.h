#pragma once

#include "engine/services/CrashPushService.h"

namespace game {

// Starts the crash-report and push-messaging service at launch (GameManager forwards its
// StartCrashAndPushServices here with the four options from the settings).
class CrashAndPushServices {
public:
    CrashAndPushServices() = delete;

    // Configures and creates the service, then checks its dependencies: when the check finds
    // it available its default instance is taken up, otherwise the status is logged. The
    // check may answer on the service's own thread; the answer touches nothing of the app.
    static void StartCrashAndPushServices(const engine::CrashPushOptions& options);
};

}  // namespace game
