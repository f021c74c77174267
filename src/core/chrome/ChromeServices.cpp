/*
 * Keeps one set of feature callbacks per world, while two of the questions are answered from the
 * back key's rows and need no callback.
 */
#include "src/core/chrome/ChromeServices.h"

#include "src/core/routing/BackKey.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {
engine::detail::PerWorld<ChromeServices>& All() {
    static engine::detail::PerWorld<ChromeServices> all;
    return all;
}
}  // namespace

ChromeServices::ChromeServices(engine::World&) {}

ChromeServices& ChromeServices::Current() { return All().Get(); }

bool ChromeServices::IsSpinWheelSpinning() { return BackKey::Applies(BackRow::SpinWheel); }

bool ChromeServices::IsPackwarTutorialPending() { return BackKey::Applies(BackRow::PackwarTutorial); }

void ChromeServices::BlockCardHunterTouches(bool block) {
    // The slot is empty while nobody has filled it; the call then does nothing.
    if (const auto& slot = Current().blockCardHunterTouches) slot(block);
}

}  // namespace game
