#pragma once

#include "src/market/auction/AuctionDisplayState.h"
#include "src/model/AuctionData.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Image.h"

namespace engine {
class Text;
}

namespace game {

class AuctionListView;
class RemoteImageBehaviour;
class TCCardCell;

// One auction tile: the card, the seller, the prices, the countdown or final state and the
// strip of bids; a tap opens the details.
class AuctionCell : public engine::Behaviour {
public:
    static constexpr const char* DETAILS_PATH = "Prefabs/Auction/AuctionBidPanel";

    void Load(const AuctionData& data, AuctionListView* listView);
    void OnTapAction();
    // The details of auction over the current screen, read from the server; list hears of a
    // deletion.
    static void OpenDetails(const AuctionData& auction, AuctionListView* list);
    // The countdown reached zero: the server decides now.
    void SetExpiredView();
    const AuctionData& Data() const { return auctionData; }

    engine::Ref<TCCardCell> card;  // set by the template
    engine::Ref<RemoteImageBehaviour> icon;
    engine::Ref<engine::Image> background, timerbackground;
    engine::Ref<engine::Text> topBidPriceText, sellPriceText, timerText, nameText, bidsCountText, statusText;
    engine::Ref<engine::GameObject> bidsContent, bidCache, timerPanel, bidCountPanel, noBidObject, featureBGObject,
        needObject, gotObject;
    engine::Color myAuctionColor, normalColor, expiredTimerColor, completedTimerColor, normalTimerColor,
        validatingTimerColor;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
    // The countdown from the server clock: running tiles tick, others show their state.
    void StartCountdown(int remaining);

    AuctionData auctionData;
    engine::Ref<AuctionListView> auctionListView;
    AuctionTime _time;
    engine::detail::NotCopied<engine::Subscription> _resume;
};

}  // namespace game
