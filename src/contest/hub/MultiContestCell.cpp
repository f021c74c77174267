/*
 * Draws one contest as a cell with a skin, a countdown and an optional sliding banner. Load must
 * come first: it copies the contest, clears the time-over mark, fills the texts and sets up skin
 * and banner. SetTimer then works out the time left from the server's time and starts the
 * one-second Tick, which ends itself when the countdown is over. The banner keeps its own state,
 * toggled by BannerAction and put on screen by DrawBanner.
 */
#include "src/contest/hub/MultiContestCell.h"

#include "src/base/TextCase.h"
#include "src/contest/ContestPictures.h"
#include "src/contest/ContestUser.h"
#include "src/contest/hub/CountdownLabel.h"
#include "src/ui/Theme.h"

#include "engine/anim/Tweens.h"
#include "engine/tasks/TaskScheduler.h"

#include <string>

namespace game {

namespace {

constexpr float BANNER_TRAVEL = 780;
// The arrow that points the way the banner can go is drawn full; the other dimmed, as far as
// still reads on the button.
constexpr float ARROW_ON = 1.0f;
// About 0.63.
constexpr float ARROW_DIM = 160 / 255.0f;

void SetAlpha(const engine::Ref<engine::Text>& text, float alpha) {
    if (!text) return;
    engine::Color colour = text->color();
    colour.a = alpha;
    text->SetColor(colour);
}

}  // namespace

MultiContestCell::Skin MultiContestCell::SkinOf(const ContestData& contest) {
    // Team contests are tested first, so one that is also VIP gets the Silver skin.
    if (contest.team_specific) return Skin::Silver;
    return contest.vip ? Skin::Gold : Skin::Blue;
}

void MultiContestCell::Load(const ContestData& contest) {
    data = contest;
    _isTimeOver = false;
    gameObject().SetName("MultiContestCell_" + contest.contest_id);
    if (nameText) nameText->SetText(ToUpper(contest.name));
    const std::size_t games = contest.c_games.size();
    if (gamesText) gamesText->SetText(games == 1 ? "1 GAME" : std::to_string(games) + " GAMES");
    if (seatsText) {
        // A contest without a seat total hides the text, which would otherwise read like 5/0.
        seatsText->gameObject().SetActive(contest.t_slots > 0);
        seatsText->SetText(std::to_string(contest.f_slots) + "/" + std::to_string(contest.t_slots));
    }
    // Everything about the fee is hidden first, so that nothing from an earlier contest stays when
    // the cell is loaded again. A joined contest then shows its marker alone.
    for (const auto* part : {&coinIcon, &feeGroup})
        if (*part) (*part)->SetActive(false);
    if (priceText) priceText->gameObject().SetActive(false);
    if (feeText) feeText->gameObject().SetActive(false);
    if (joinedMarker) joinedMarker->SetActive(contest.joined);
    if (!contest.joined && feeGroup) {
        feeGroup->SetActive(true);
        const auto mode = ParseEntryMode(contest.entry_mode);
        if (mode == ENTRYMODE::COINS && coinIcon && priceText) {
            coinIcon->SetActive(true);
            priceText->gameObject().SetActive(true);
            priceText->SetText(std::to_string(contest.coin_price));
        } else if (mode == ENTRYMODE::FREE && feeText) {
            feeText->gameObject().SetActive(true);
            feeText->SetText("FREE");
        }
    }
    // Chat shows just for a contest that has it, that the user joined and that is scheduled or
    // running.
    const bool open = contest.status == ContestsConst::SCHEDULED || contest.status == ContestsConst::RUNNING;
    if (chatMarker) chatMarker->SetActive(contest.chat && contest.joined && open);
    if (chatButton) chatButton->gameObject().SetActive(contest.chat && contest.joined && open);
    skin = SkinOf(contest);
    ApplySkin();
    LoadBanner();
}

void MultiContestCell::ApplySkin() {
    const engine::Color accent = skin == Skin::Gold ? Theme::Primary : skin == Skin::Silver ? Theme::TextMuted : Theme::Accent;
    if (sideBar) sideBar->SetColor(accent);
    if (skin != Skin::Silver) {
        if (teamLogo) teamLogo->gameObject().SetActive(false);
        return;
    }
    if (teamLogo) teamLogo->transform().SetSizeDelta({90, 90});
    // The id is copied because data may change before the logo arrives. The check turns false once
    // the cell is gone or holds another contest.
    const std::string id = data.contest_id;
    ContestPictures::ShowTeamLogo(teamLogo, ContestUserFavouriteTeam(), [self = engine::Ref(this), id] {
        return self && self->data.contest_id == id;
    });
}

void MultiContestCell::LoadBanner() {
    // Undoes what an earlier contest left behind: the pulse, a running slide and an open banner.
    engine::CancelInvoke(*this, "Pulse");
    _bannerEnabled = !data.banner_image.empty();
    _bannerShown = false;
    if (bannerContent) {
        engine::Tweens::Kill(*bannerContent);
        bannerContent->gameObject().SetActive(_bannerEnabled);
    }
    DrawBanner(0);
    if (!_bannerEnabled) return;
    // Only a cell with a banner pulses. Both fades take 1.6 s together, so each pulse is finished
    // before the next starts 2 s later.
    engine::InvokeRepeating(*this, "Pulse", 0, 2, [this] { Pulse(); });
    if (bannerView) bannerView->Load(data.banner_image);
}

void MultiContestCell::BannerAction() {
    if (!_bannerEnabled) return;
    _bannerShown = !_bannerShown;
    DrawBanner(0.5f);
}

void MultiContestCell::DrawBanner(float duration) {
    SetAlpha(rightArrow, _bannerShown ? ARROW_ON : ARROW_DIM);
    SetAlpha(leftArrow, _bannerShown ? ARROW_DIM : ARROW_ON);
    if (!bannerContent) return;
    // The resting x is read once and kept, since later reads could catch the strip open or in
    // motion. From -60 the open banner goes to -840, which puts the right end of the 840 wide
    // strip on the row's edge.
    if (!_bannerOrigin) _bannerOrigin = bannerContent->anchoredPosition().x;  // before its first move
    const engine::Vector2 to{*_bannerOrigin - (_bannerShown ? BANNER_TRAVEL : 0), bannerContent->anchoredPosition().y};
    engine::Tweens::Kill(*bannerContent);
    // Zero places the strip without a slide, as LoadBanner needs for a freshly filled cell.
    if (duration <= 0) return bannerContent->SetAnchoredPosition(to);
    engine::Tweens::MoveAnchored(*bannerContent, to, duration);
}

// The side bar dims to 0.6 and comes back, 0.8 s each way.
void MultiContestCell::Pulse() {
    if (!sideBar) return;
    engine::Ref<engine::Image> bar = sideBar;
    engine::Tweens::Fade(*sideBar, 0.6f, 0.8f).OnComplete([bar] {
        if (bar) engine::Tweens::Fade(*bar, 1.0f, 0.8f);
    });
}

void MultiContestCell::SetTimer(std::int64_t serverMs) {
    _countdown = EntryCountdown(EntryCountdown::SecondsBetween(serverMs, data.freez_time));
    engine::CancelInvoke(*this, "Tick");
    Tick();
    // The direct Tick may already find the time over. Its cancel comes before this repeat exists,
    // so the repeat must not be started then.
    if (!_isTimeOver) engine::InvokeRepeating(*this, "Tick", 1, 1, [this] { Tick(); });
}

void MultiContestCell::OnEnable() {
    // The condition is false before Load, while the contest id is empty, and after the countdown
    // has ended.
    _resume.Hold(*this, [this] { return !_isTimeOver && !data.contest_id.empty(); },
                 [this](std::int64_t serverMs) { SetTimer(serverMs); });
}

void MultiContestCell::OnDisable() {
    engine::CancelInvoke(*this, "Tick");
    _resume.Release();
}

void MultiContestCell::Tick() {
    _countdown.Tick();
    // Drawn before the check for the end, so that the last tick still puts up the status text and
    // hides the clock.
    DrawCountdown(_countdown, data.status, timerText.get(), clockIcon.get());
    if (!_countdown.IsOver()) return;
    engine::CancelInvoke(*this, "Tick");
    _isTimeOver = true;
}

}  // namespace game
