#pragma once

#include "src/contest/builder/EntryCountdown.h"
#include "src/contest/records/ContestFilterBody.h"
#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/model/Card.h"

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace game {

class ContestCardCell;
class ContestCardsTableView;
class ContestPositionScroll;

// The team builder of one contest: a position carousel, the grid of eligible cards, the two
// slot tiles of the position, the budget and card counters, the entry countdown and the lock.
class ContestTeamCreation : public MosvalBase {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestTeamCreationPanel";
    static constexpr char CAPTAIN_PATH[] = "Prefabs/Contest/ContestCaptainSelectionPanel";
    static constexpr int MIN_CARDS = 4;

    // An empty team, or a stored one to edit.
    void SetData(const ContestData& contest, const std::optional<TeamBody>& teamBody);
    // Switches the grid and the slot tiles to the position of code.
    void GetUserCards(const std::string& code);
    void CallContestCardsAPI(const ContestFilterBody& body);
    // The grid allowed the pick: into the position's list and a free slot tile, its picture
    // flying there from origin (the grid tile) once it is in.
    void PlaceCards(const Card& card, engine::GameObject* origin = nullptr);
    // Out of the slot tile and the lists; a larger budget asks page 0 again.
    void RemoveCard(ContestCardCell& tile, const Card& card);
    // A tap on a grid tile whose copy is picked: the slot tile that holds it gives it back.
    void UnpickFromSlots(const Card& card);
    // The card area the pictures fly over: the grid's parent.
    engine::GameObject* CardArea() const;
    void CreateTeam();
    void ShowGamesInfo();
    void ShowContestInfo();

    int RemainingMultiplier() const { return MaxAllowedMultiplier - TotalMultiplier; }
    const EntryCountdown& countdown() const { return _countdown; }

    std::string currentPosition = "QB";
    int MaxAllowedCards = 1;
    int MaxAllowedMultiplier = 100;
    int TotalMultiplier = 0;
    int TotalPlayerSelected = 0;
    bool isUpdate = false;
    bool isTimeOver = false;
    std::string team_id;
    ContestData contestData;
    // Set by the template.
    engine::Ref<ContestCardsTableView> grid;
    engine::Ref<ContestPositionScroll> carousel;
    std::array<engine::Ref<ContestCardCell>, 2> slotTiles;
    engine::Ref<engine::Text> budgetText, countText, timerText, instructionText, gamesText;
    engine::Ref<engine::GameObject> nextArrow;
    std::map<std::string, std::array<engine::Ref<engine::Image>, 2>> indicators;
    engine::Color selectionColor;
    engine::Color normalColor;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task SwitchPosition(std::string code);
    void SetSelectionInfo(bool added, int multiplier, const std::string& code);
    void ShowCounters();
    void StartCountdown();
    void Tick();
    void ShowTimeOverAlert();
    void PulseArrow(bool on);

    EntryCountdown _countdown;
    bool _started = false;
    bool _pulsing = false;
};

}  // namespace game
