#include "src/core/chrome/ChromeQueries.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/routing/BackKey.h"
#include "src/core/seams/ScreenOffers.h"

namespace game {

bool ChromeQueries::IsScreenBusy() { return BackKey::Applies(BackRow::SpinWheel); }

bool ChromeQueries::IsNavigationHeld() { return BackKey::Applies(BackRow::PackwarTutorial); }

void ChromeQueries::BlockScreenTouches(bool block) {
    if (ScreenTouches* touches = Offered<ScreenTouches>()) touches->BlockTouches(block);
}

}  // namespace game
