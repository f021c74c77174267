#pragma once

#include "src/core/seams/PackReveal.h"
#include "src/model/FreePackRecords.h"
#include "src/store/packs/PackCountdown.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>

namespace game {

// The free-pack tile of the home screen's Rewards tab: a countdown to the next free pack, and
// the claim that opens it at once with the pack reveal.
class FreePackTimerHandler : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Home/FreePackTile";

    // (Re)starts the tile: the time left from the server, then the countdown or the claim.
    void SetFreePackTimer(FreePackTileHost host);
    // The claim button.
    void OnFreePackClaimed();

    // Set by the template.
    engine::Ref<engine::GameObject> animator;  // the glow, shown only while claimable
    engine::Ref<engine::Text> freePackTimer;
    engine::Ref<engine::Button> claimObject;

    bool canClaim = false;
    std::optional<RemainingTimerModel> timerModel;
    PackCountdown countdown;

protected:
    void OnDestroy() override;

private:
    void OnTimer(RemainingTimerModel timer);
    void ShowClaimable();
    void CountDown();
    void OnClaimReply(bool success, std::optional<FreePackModel> pack, bool isTimeout);
    // After a claim whose reply never came: the time left first, and a claim only while it is due.
    void ReloadClaim();
    void SetCanClaim(bool value);

    FreePackTileHost _host;
    engine::Subscription _pause;  // the resume restarts the countdown from the server's time
    bool _listening = false;
};

}  // namespace game
