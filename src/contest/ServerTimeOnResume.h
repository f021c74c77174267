#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace game {

// A contest countdown's way back from a pause: while held, each return of the app asks the
// server time again and hands it to restart (milliseconds), unless wanted says the countdown is
// done or the owner has gone by then.
class ServerTimeOnResume {
public:
    void Hold(const engine::Object& owner, std::function<bool()> wanted, std::function<void(std::int64_t)> restart);
    void Release() { _pause.Release(); }

private:
    engine::Subscription _pause;
};

}  // namespace game
