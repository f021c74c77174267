/*
 * Subscribes to the app's pause event and, on a return, fetches the server time for the restart
 * callback; the subscription lives in _pause until Release.
 */
#include "src/contest/ServerTimeOnResume.h"

#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"

#include "engine/core/Ref.h"
#include "engine/device/AppLifecycle.h"

namespace game {

void ServerTimeOnResume::Hold(const engine::Object& owner, std::function<bool()> wanted,
                              std::function<void(std::int64_t)> restart) {
    auto alive = engine::Ref<const engine::Object>(&owner);
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([alive, wanted = std::move(wanted),
                                                                 restart = std::move(restart)](bool paused) {
        if (paused || !alive || !wanted()) return;
        APIHandler* api = GameServices::Current().api();
        if (!api) return;
        // The owner is checked again because it can go while the request runs. restart is copied
        // rather than moved, as this handler serves later resumes too.
        api->GetServerTimeStamp([alive, restart](bool ok, std::int64_t serverMs) {
            if (ok && alive) restart(serverMs);
        });
    });
}

}  // namespace game
