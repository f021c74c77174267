#pragma once

#include "src/model/Card.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/media/Texture.h"

#include <cstdint>
#include <memory>

#include <functional>
#include <string>
#include <vector>

namespace game {

class BigCardView;
class ConsolidatedCardsView;

// How the card views open one another over the current scene, and the hub's services they
// share. Without a hub (a bare test world) each step falls back to doing it at once.
struct CardPanels {
    // The current scene's top canvas; null when no scene frame is there.
    static engine::GameObject* TopCanvas();
    // Whether the card hunter's screen is the current one, and its scene the current scene.
    static bool OnCardHunterScreen();
    static bool InCardHunterScene();

    // The full card, loaded asynchronously, under the top canvas; prepare (may be empty) may
    // change the card before it is bound. Nothing opens when the template is missing.
    static void OpenBigCard(Card card, bool bottomPanelHide, bool isInTrade, bool isFromShowcase,
                            std::function<void(Card&)> prepare = {});
    // The full card at once, under parent (the top canvas when null).
    static BigCardView* InstantiateBigCard(engine::GameObject* parent = nullptr);
    // The duplicate-copy list under the top canvas; null when it cannot be made.
    static ConsolidatedCardsView* OpenDuplicateCards();

    // The team's logo sprite for the decimal text of teamId, through the hub's media cache;
    // done runs with null when there is none (or no hub).
    static void TeamLogo(int teamId, std::function<void(std::shared_ptr<engine::Sprite>)> done);
    // The team's logo on image: the helmet art in the theme's colours until the logo's sprite
    // arrives (none leaves the helmet).
    static void ShowTeamLogo(engine::Image& image, int teamId);
    // A picture into the temporary cache folder + "/TBImages" under the URL's file name.
    static void DownloadThumbnail(const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> done);

    // The copy lookup's body: {"attributes": {"card_meta_id": ...}}.
    static std::string CardMetaBody(const std::string& card_meta_id);

    // The offered clock's time (CardClock), else the device's local time now, in seconds
    // since 1970 UTC.
    static std::int64_t Now();
};

}  // namespace game
