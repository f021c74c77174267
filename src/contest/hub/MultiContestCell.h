#pragma once

#include "src/contest/ServerTimeOnResume.h"
#include "src/contest/builder/EntryCountdown.h"
#include "src/contest/records/ContestRecords.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

namespace game {

// One contest of a list: its name, games, seats, entry fee or joined mark, the countdown to its
// freeze time on its skin, and the ways into the contest, its games, its rewards and its chat.
class MultiContestCell : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/MultiContestCell";
    enum class Skin { Silver, Gold, Blue };

    void Load(const ContestData& contest);
    // Server time in milliseconds; the countdown restarts from it.
    void SetTimer(std::int64_t serverMs);
    // The cell's main button: the builder for a new entry, else the details by status.
    void EnterContest();
    void GamesAction();
    void RewardsAction();
    void ChatAction();
    // The banner button: slides the banner in or out.
    void BannerAction();

    static Skin SkinOf(const ContestData& contest);
    bool isTimeOver() const { return _isTimeOver; }
    bool bannerShown() const { return _bannerShown; }

    ContestData data;
    Skin skin = Skin::Blue;
    // Set by the template.
    engine::Ref<engine::Text> nameText, gamesText, seatsText, priceText, feeText, timerText;
    engine::Ref<engine::GameObject> clockIcon, coinIcon, feeGroup, joinedMarker, chatMarker;
    engine::Ref<engine::Image> sideBar, teamLogo;
    // The banner: its picture and the strip that slides it in, with the button's two arrows.
    engine::Ref<RemoteImageBehaviour> bannerView;
    engine::Ref<engine::RectTransform> bannerContent;
    engine::Ref<engine::Text> leftArrow, rightArrow;
    engine::Ref<engine::Button> joinButton, gamesButton, rewardsButton, chatButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySkin();
    void LoadBanner();
    void DrawBanner(float duration);
    void Pulse();
    void Tick();

    EntryCountdown _countdown;
    bool _isTimeOver = false;
    bool _bannerEnabled = false;
    bool _bannerShown = false;
    std::optional<float> _bannerOrigin;
    ServerTimeOnResume _resume;
};

}  // namespace game
