#include "src/base/HelperMethods.h"

#include <cmath>

namespace game {

engine::Task HelperMethods::CallAfter(float Seconds, std::function<void()> CallBack) {
    // NaN never compares as reached, so it would wait for ever.
    if (std::isnan(Seconds) || Seconds <= 0) {
        co_await engine::NextFrame{};
    } else {
        co_await engine::Seconds{Seconds};
    }
    if (CallBack) CallBack();
}

}  // namespace game
