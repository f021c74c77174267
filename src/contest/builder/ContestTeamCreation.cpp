/*
 * Builds a contest team position by position while keeping the picks, the multiplier budget, the
 * slot tiles and the indicators in step. The carousel calls GetUserCards to switch position, the
 * grid's picks hold the chosen cards across switches, and PlaceCards and RemoveCard both go
 * through SetSelectionInfo to change the totals. A countdown on server time runs alongside and
 * blocks CreateTeam once it ends. CreateTeam hands the finished body to the captain screen.
 */
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/model/CardPositions.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestScreens.h"
#include "src/contest/ContestUser.h"
#include "src/contest/InfoPanelPopup.h"
#include "src/contest/builder/CardFlight.h"
#include "src/contest/builder/ContestCardCell.h"
#include "src/contest/builder/ContestPositionScroll.h"
#include "src/contest/builder/TeamSlots.h"
#include "src/contest/captain/ContestCaptainSelection.h"
#include "src/contest/grid/ContestCardTile.h"
#include "src/contest/grid/ContestCardsTableView.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/contest/tutorial/ContestTutorial.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/ui/Theme.h"

#include "engine/anim/Tweens.h"
#include "engine/device/Preferences.h"
#include "engine/tasks/TaskScheduler.h"

#include <vector>

namespace game {

void ContestTeamCreation::Start() {
    MosvalBase::Start();
    _started = true;
    std::vector<std::string> codes(TeamPicks::CODES.begin(), TeamPicks::CODES.end());
    // Selecting the first code here also leads, after the snap and its delay, to the first
    // GetUserCards call, so the grid's first load depends on it.
    if (carousel) carousel->ShiftContentToStartPosition(codes);
}

void ContestTeamCreation::OnEnable() {
    if (timerText) timerText->SetColor(Theme::Text);
    // OnDisable stopped the ticking, so the time left is worked out afresh from the server. A zero
    // freeze time means no contest has been set yet.
    if (contestData.freez_time != 0) StartCountdown();
}

void ContestTeamCreation::OnDisable() { engine::CancelInvoke(*this, "Tick"); }

void ContestTeamCreation::SetData(const ContestData& contest, const std::optional<TeamBody>& teamBody) {
    contestData = contest;
    MaxAllowedMultiplier = contest.total_multiplier;
    if (gamesText) gamesText->SetText(TeamSlots::GamesText(contest.c_games.size()));
    if (grid) grid->contest_data = contest;
    if (teamBody && grid) {
        // Each stored card reported by the load goes through SetSelectionInfo, so an edited team
        // gets its totals and indicators the same way as fresh picks.
        TeamSlots::Load(grid->picks, *teamBody, [this](const Card& card, const std::string& code) {
            SetSelectionInfo(true, card.multiplier, code);
        });
        isUpdate = true;
        team_id = teamBody->team_id;
    } else {
        isUpdate = false;
    }
    // An empty team never reaches SetSelectionInfo, so the full budget and the zero count have to
    // be shown from here.
    ShowCounters();
    PulseArrow(TotalPlayerSelected >= MIN_CARDS);
    StartCountdown();
    // The tutorial opens on each SetData until its completion key is stored.
    if (!engine::Preferences::Instance().HasKey(ContestsConst::CONTEST_TUTORIAL_COMPLETED)) {
        engine::GameObject* go = ContestHost::CreatePopUp(ContestTutorial::TEMPLATE_PATH);
        if (auto* tutorial = go ? go->GetComponent<ContestTutorial>() : nullptr)
            tutorial->SetStep1Values(MaxAllowedMultiplier - TotalMultiplier);
    }
}

void ContestTeamCreation::GetUserCards(const std::string& code) { engine::StartCoroutine(*this, SwitchPosition(code)); }

// The code is taken by value because the coroutine outlives the caller's string once it suspends.
engine::Task ContestTeamCreation::SwitchPosition(std::string code) {
    if (grid) grid->Clear();
    currentPosition = code;
    MaxAllowedCards = TeamPicks::MaxCardsOf(code);
    if (slotTiles[1]) slotTiles[1]->gameObject().SetActive(MaxAllowedCards == 2);
    if (instructionText) instructionText->SetText(TeamSlots::InstructionText(code));
    const std::vector<Card> cards = grid ? grid->picks.List(code) : std::vector<Card>{};
    for (std::size_t i = 0; i < slotTiles.size(); ++i) {
        if (!slotTiles[i]) continue;
        // Both tiles are emptied first, so a tile without a pick in the new position doesn't keep
        // the old position's card.
        slotTiles[i]->RemoveCard();
        if (i < cards.size()) {
            slotTiles[i]->LoadData(cards[i], this);
            slotTiles[i]->SetCardImage();
        }
    }
    // The count restarts from the picks already made here, so coming back to a position with one
    // card starts at 1.
    if (grid) grid->cardCount = static_cast<int>(cards.size());
    co_await engine::Seconds{0.2f};
    // The grid is checked again because it may have gone during the wait.
    if (!grid) co_return;
    ContestFilterBody body;
    auto& a = body.attributes;
    a.is_L_N = true;
    a.sortBy = 2;
    a.sortOrder = 2;
    a.level = ContestUserLevel();
    a.contest_id = contestData.contest_id;
    a.team_position = CardPositions::GetPositionString(code);
    a.page = 0;
    a.limit = EligibleCardList::PAGE_SIZE;
    a.team_id = team_id;
    // Once the grid has a filter body it fetches page 0 itself; before that, the first page is
    // requested here and Initialize hands the body over to the grid.
    if (grid->filterBody) {
        grid->filterBody = body;
        grid->GetUserCards(0, code);
        co_return;
    }
    if (!contestData.collections.empty()) a.collectionIds = contestData.collections;
    a.remaining_multiplier = RemainingMultiplier();
    CallContestCardsAPI(body);
}

void ContestTeamCreation::CallContestCardsAPI(const ContestFilterBody& body) {
    ContestHost::StartSpinner();
    ContestAPI(GameServices::Current().api())
        .GetAllEligibleCards(body, [self = engine::Ref(this), body](bool ok, std::vector<Card> cards, bool isTimeout) {
            // The spinner stops before the check on self, or it would keep turning when the
            // builder is closed during the request.
            ContestHost::StopSpinner();
            if (!self) return;
            if (ok) {
                for (Card& card : cards) card.haveIt = true;
                if (self->grid) self->grid->Initialize(std::move(cards), self->contestData, body);
                return;
            }
            // A timeout offers a retry with the same body; other failures leave the grid as it is.
            if (isTimeout) ContestHost::ShowSlowReplyAlert([self, body] {
                if (self) self->CallContestCardsAPI(body);
            });
        });
}

// The limits aren't checked again here, so the caller must have had the pick allowed first.
void ContestTeamCreation::PlaceCards(const Card& card, engine::GameObject* origin) {
    ContestHost::Tap();
    if (!grid) return;
    // The card joins the list before SetSelectionInfo, which picks the indicator by the list's
    // size.
    grid->picks.List(currentPosition).push_back(card);
    SetSelectionInfo(true, card.multiplier, currentPosition);
    ContestCardCell* target = slotTiles[0] && !slotTiles[0]->isCardLoaded ? slotTiles[0].get() : slotTiles[1].get();
    if (!target) return;
    target->LoadData(card, this);
    if (!origin) return target->SetCardImage();
    // The picture may arrive late, so the builder, the origin and the tile are each checked again.
    // Without an origin or a card area the picture simply appears; otherwise it stays hidden until
    // the flight lands.
    target->SetCardImage([self = engine::Ref(this), from = engine::Ref(origin), to = engine::Ref(target)] {
        if (!self || !to) return;
        engine::GameObject* area = self->CardArea();
        if (!from || !area) return to->ShowPicture();
        CardFlight::MoveCard(*area, *from, to->gameObject(), to->picture ? to->picture->texture() : nullptr, [to] {
            if (to) to->ShowPicture();
        });
    });
}

engine::GameObject* ContestTeamCreation::CardArea() const {
    engine::GameObject* scroll = grid ? &grid->gameObject() : nullptr;
    return scroll ? scroll->parent() : nullptr;
}

void ContestTeamCreation::RemoveCard(ContestCardCell& tile, const Card& card) {
    if (!grid) return;
    // Has to be worked out before the totals change. With 5 left and a card of 8 given back, the
    // budget grows to 13 and cards of 6 to 13 become affordable, so the grid is asked again; with
    // 8 or more left it is not.
    const bool refetch = RemainingMultiplier() < card.multiplier;
    // Runs while the position's list still holds the card, as SetSelectionInfo expects on removal.
    SetSelectionInfo(false, card.multiplier, currentPosition);
    grid->cardCount -= 1;
    // Taken before the tile is emptied, since that hides the picture. A picture still loading or
    // in flight is inactive and gives null, so the card goes back without a flight.
    std::shared_ptr<engine::Texture> picture = tile.picture && tile.picture->gameObject().activeSelf() ? tile.picture->texture() : nullptr;
    engine::Ref<engine::GameObject> from(&tile.gameObject());
    tile.RemoveCard();
    ContestCardTile* back = grid->RemoveCard(card);
    engine::GameObject* area = CardArea();
    // The refetch brings the cards the larger budget admits; it waits for the card's flight back.
    auto after = [self = engine::Ref(this), refetch] {
        if (self && refetch && self->grid) self->grid->GetUserCards(0, self->currentPosition);
    };
    if (!back || !picture || !area) return after();
    CardFlight::MoveCard(*area, *from, back->gameObject(), std::move(picture), after);
}

void ContestTeamCreation::UnpickFromSlots(const Card& card) {
    for (const auto& slot : slotTiles) {
        if (!slot || !slot->isCardLoaded) continue;
        // A slot card without a card_id is matched by its card_meta_id instead.
        const bool same = slot->card.card_id.empty() ? slot->card.card_meta_id == card.card_meta_id
                                                     : slot->card.card_id == card.card_id;
        if (same) return RemoveCard(*slot, slot->card);
    }
}

void ContestTeamCreation::SetSelectionInfo(bool added, int multiplier, const std::string& code) {
    if (auto found = indicators.find(code); found != indicators.end() && grid) {
        // The list counts the card being added or removed. In a two-card position the second pick
        // makes the size 2 and lights indicator 1; removing one of two dims indicator 1, and
        // removing the last dims indicator 0. One-card positions use indicator 0.
        const bool second = TeamPicks::MaxCardsOf(code) == 2 && grid->picks.List(code).size() != 1;
        if (auto& image = found->second[second ? 1 : 0]) image->SetColor(added ? selectionColor : normalColor);
    }
    TotalMultiplier += added ? multiplier : -multiplier;
    TotalPlayerSelected += added ? 1 : -1;
    ShowCounters();
    PulseArrow(TotalPlayerSelected >= MIN_CARDS);
}

void ContestTeamCreation::ShowCounters() {
    if (budgetText) budgetText->SetText(std::to_string(RemainingMultiplier()));
    if (countText) countText->SetText(std::to_string(TotalPlayerSelected));
}

void ContestTeamCreation::PulseArrow(bool on) {
    // A fifth card leaves the pulse running instead of restarting it.
    if (!nextArrow || on == _pulsing) return;
    _pulsing = on;
    engine::CancelInvoke(*this, "Pulse");
    // The pulse may be cancelled mid-swing, so the arrow goes back to its normal size.
    nextArrow->transform().SetLocalScale({1, 1, 1});
    if (!on) return;
    engine::InvokeRepeating(*this, "Pulse", 0, 1, [this] {
        if (!nextArrow) return;
        // Growing and shrinking take 0.8 s together, which fits within the one-second repeat.
        engine::Tweens::Scale(nextArrow->transform(), {1.25f, 1.25f, 1}, 0.4f).OnComplete([arrow = nextArrow] {
            if (arrow) engine::Tweens::Scale(arrow->transform(), {1, 1, 1}, 0.4f);
        });
    });
}

void ContestTeamCreation::StartCountdown() {
    APIHandler* api = GameServices::Current().api();
    if (!api || isTimeOver) return;
    api->GetServerTimeStamp([self = engine::Ref(this)](bool ok, std::int64_t milliseconds) {
        if (!self || !ok || self->isTimeOver) return;
        self->_countdown = EntryCountdown(EntryCountdown::SecondsBetween(milliseconds, self->contestData.freez_time));
        // SetData and OnEnable can both have a request under way; cancelling first keeps a single
        // tick per second.
        engine::CancelInvoke(*self, "Tick");
        engine::InvokeRepeating(*self, "Tick", 0, 1, [raw = self.get()] { raw->Tick(); });
    });
}

void ContestTeamCreation::Tick() {
    _countdown.Tick();
    if (_countdown.IsOver()) {
        engine::CancelInvoke(*this, "Tick");
        if (timerText) timerText->SetText("00:00:00");
        // From here on CreateTeam only shows the alert and StartCountdown does nothing.
        isTimeOver = true;
        return ShowTimeOverAlert();
    }
    if (!timerText) return;
    timerText->SetText(_countdown.Text());
    timerText->SetColor(_countdown.Blinks() ? Theme::Danger : Theme::Text);
}

void ContestTeamCreation::ShowTimeOverAlert() {
    const int tab = isUpdate ? 1 : 0;
    ContestHost::ShowInformation("INFORMATION", "TIME TO CREATE TEAM IS OVER", [tab] { ContestHost::DismissAllSubviews(tab); });
}

void ContestTeamCreation::CreateTeam() {
    ContestHost::Tap();
    // The time check comes first, so a late user is told about the deadline and not about missing
    // cards.
    if (isTimeOver) return ShowTimeOverAlert();
    if (TotalPlayerSelected < MIN_CARDS || !grid) {
        return ContestHost::ShowInformation(
            "INFORMATION", "YOU REQUIRE A MINIMUM OF 4 CARDS TO LOCK YOUR TEAM \n\nPLEASE FILL THE MINIMUM CARDS NEEDED");
    }
    TeamSlots::Owner owner{ContestUserId(), ContestUserNickName(), ContestUserPicture(), ContestUserIsVIP()};
    const CreateTeamBody body = TeamSlots::Lock(grid->picks, contestData, owner);
    engine::GameObject* screen = ContestHost::CreateSubScreen(CAPTAIN_PATH);
    // The captain screen also learns whether this is an edit, and of which team.
    if (auto* captain = screen ? screen->GetComponent<ContestCaptainSelection>() : nullptr)
        captain->SetData(body, contestData, isUpdate, team_id);
}

void ContestTeamCreation::ShowGamesInfo() { ContestScreens::OpenGamesOnServerTime(*this, contestData); }

void ContestTeamCreation::ShowContestInfo() {
    AnalyticsManager::FireAnalyticsEvent("ViewInfo", {{"Module", "Contest"}});
    ContestHost::Tap();
    const auto* hub = engine::GameObject::FindObjectOfType<MultiContestManager>();
    engine::GameObject* go = ContestHost::CreatePopUp(InfoPanelPopup::TEMPLATE_PATH);
    if (auto* popup = go ? go->GetComponent<InfoPanelPopup>() : nullptr) popup->SetInfo(hub ? hub->helpText : std::string());
}

}  // namespace game
