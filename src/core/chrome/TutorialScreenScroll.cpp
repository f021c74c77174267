/*
 * Ends the tip overlays: each handler passes Close the preference key of its screen, or none, and
 * Close stores it, plays a tap sound and destroys the overlay.
 */
#include "src/core/chrome/TutorialScreenScroll.h"

#include "src/core/analytics/AnalyticsManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/navigation/NavigationServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"

namespace game {

void TutorialScreenScroll::OnTutorialDestroy() {
    CardHunterTouches* cardHunter = Offered<CardHunterTouches>();
    const bool cardHunterRuns = cardHunter != nullptr;
    if (cardHunter) cardHunter->BlockTouches(false);
    AnalyticsManager::FireAnalyticsEvent("CardHunterSwipeTips", nlohmann::ordered_json::object());
    Close(cardHunterRuns ? CARD_HUNTER_KEY : nullptr);
}

void TutorialScreenScroll::OnContestTutorialDestroy() { Close(CONTEST_KEY); }

void TutorialScreenScroll::OnTradeTutorialDestroy() { Close(TRADE_KEY); }

void TutorialScreenScroll::OnPackBattleTutorialDestroy() {
    Close(PACK_BATTLE_KEY);
}

void TutorialScreenScroll::Close(const char* key) {
    // A null key, as when no CardHunterTouches is on offer, leaves the preferences untouched; the
    // sound and the destruction still follow.
    if (key) engine::Preferences::Instance().SetString(key, "true");
    NavigationServices::Current().PlaySound(ESoundEffect::generic_tap);
    // Takes the whole object, not just this component.
    engine::Destroy(gameObject());
}

}  // namespace game
