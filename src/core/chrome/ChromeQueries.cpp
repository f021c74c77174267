/*
 * Passes the chrome's questions to other features: two read rows of the back key's registry, and
 * the touch block goes to an offered CardHunterTouches, or nowhere when none is offered.
 */
#include "src/core/chrome/ChromeQueries.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/routing/BackKey.h"
#include "src/core/seams/ScreenOffers.h"

namespace game {

bool ChromeQueries::IsSpinWheelSpinning() { return BackKey::Applies(BackRow::SpinWheel); }

bool ChromeQueries::IsPackwarTutorialPending() { return BackKey::Applies(BackRow::PackwarTutorial); }

void ChromeQueries::BlockCardHunterTouches(bool block) {
    if (CardHunterTouches* touches = Offered<CardHunterTouches>()) touches->BlockTouches(block);
}

}  // namespace game
