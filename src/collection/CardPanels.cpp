/*
 * Gives card screens their shared helpers: opening card panels on the top canvas, telling whether
 * the card-hunter world is showing, fetching logos and thumbnails, and supplying a request body
 * and the time. InstantiateBigCard and OpenDuplicateCards build at once and return null when the
 * object or its view is missing, whereas OpenBigCard fills its view once the template has loaded.
 * Images arrive through callbacks from MediaCache, so a receiver must cope with a late or null
 * sprite.
 */
#include "src/collection/CardPanels.h"

#include "src/base/FeatureRegistry.h"
#include "src/collection/CardClock.h"
#include "src/collection/bigcard/BigCardView.h"
#include "src/collection/duplicates/ConsolidatedCardsView.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/Theme.h"
#include "src/ui/art/CardArt.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <utility>

namespace game {

engine::GameObject* CardPanels::TopCanvas() {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene && scene->topCanvas ? scene->topCanvas.get() : nullptr;
}

// Asks the UI manager for the screen, while InCardHunterScene asks the scene controller for the
// scene; either answers false when its source is missing.
bool CardPanels::OnCardHunterScreen() {
    const UIManager* ui = UIManager::Instance();
    return ui && ui->GetCurrentScreenID() == ScreenId::CardHunterWorld;
}

bool CardPanels::InCardHunterScene() {
    const SceneController* scenes = NavigationServices::Current().sceneController();
    return scenes && scenes->CurrentScene == SceneType::CardHunterWorld;
}

BigCardView* CardPanels::InstantiateBigCard(engine::GameObject* parent) {
    engine::GameObject* root = engine::Resources::Instantiate(BigCardView::TEMPLATE_PATH, parent ? parent : TopCanvas());
    return root ? root->GetComponent<BigCardView>() : nullptr;
}

void CardPanels::OpenBigCard(Card card, bool bottomPanelHide, bool isInTrade, bool isFromShowcase,
                             std::function<void(Card&)> prepare) {
    // The lambda owns the card and prepare because loading can finish after the caller has
    // returned; it is mutable so that prepare can edit the stored card.
    auto open = [card = std::move(card), bottomPanelHide, isInTrade, isFromShowcase,
                 prepare = std::move(prepare)](const engine::Template* found) mutable {
        // Stopped before the checks, so a failed load doesn't leave the spinner turning.
        Spinner::Current().Stop();
        if (!found) return;
        // The canvas is looked up when the template arrives, so the view lands in the scene that
        // is current by then.
        auto* view = engine::Resources::Instantiate(*found, TopCanvas()).GetComponent<BigCardView>();
        if (!view) return;
        // Runs before SetData so that its edits reach the view; when no view could be made it
        // isn't called.
        if (prepare) prepare(card);
        view->SetData(card, bottomPanelHide, isInTrade, isFromShowcase);
    };
    PopUps::Current().LoadTemplateAsync(BigCardView::TEMPLATE_PATH, std::move(open));
    return;
    open(engine::Resources::Load(BigCardView::TEMPLATE_PATH));
}

ConsolidatedCardsView* CardPanels::OpenDuplicateCards() {
    engine::GameObject* root = engine::Resources::Instantiate(ConsolidatedCardsView::TEMPLATE_PATH, TopCanvas());
    return root ? root->GetComponentInChildren<ConsolidatedCardsView>(true) : nullptr;
}

void CardPanels::TeamLogo(int teamId, std::function<void(std::shared_ptr<engine::Sprite>)> done) {
    MediaCache::Current().GetTeamLogo(std::to_string(teamId), done);
}

void CardPanels::ShowTeamLogo(engine::Image& image, int teamId) {
    // The old sprite is cleared and a helmet drawn first, so a reused image doesn't keep another
    // team's logo while this one loads. If the load brings no sprite, the helmet stays.
    image.SetSprite(nullptr);
    image.SetArt(art::CardHelmet(), {Theme::TextMuted, Theme::Surface});
    TeamLogo(teamId, [logo = engine::Ref(&image)](std::shared_ptr<engine::Sprite> sprite) {
        if (!logo || !sprite) return;
        logo->SetArt(nullptr);
        logo->SetSprite(std::move(sprite));
    });
}

void CardPanels::DownloadThumbnail(const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> done) {
    const auto name = RemoteImageBehaviour::CacheFileName(url);
    // An address that gives no cache name is answered with null straight away, before this method
    // returns.
    if (!name) return done(nullptr);
    MediaCache::Current().DownloadFile(url, RemoteImageBehaviour::CacheFolder(), *name, nullptr, std::move(done));
}

std::string CardPanels::CardMetaBody(const std::string& card_meta_id) {
    // An id of abc gives {"attributes":{"card_meta_id":"abc"}}; the JSON library escapes quotes
    // and the like in the id.
    nlohmann::ordered_json body = {{"attributes", {{"card_meta_id", card_meta_id}}}};
    return body.dump();
}

std::int64_t CardPanels::Now() {
    // An offered clock takes precedence over the device's. The device time is cut to whole
    // seconds, so 12.9 seconds counts as 12.
    if (const CardClock* clock = Offered<CardClock>()) return clock->Now();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace game
