#pragma once

#include "src/contest/builder/EntryCountdown.h"
#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace game {

// One of the user's teams in a contest; a tap opens its line-up with points.
class ContestTeamsCell : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestTeamsCell";

    void SetData(const ContestTeamData& team, const ContestData& contest, int totalMultiplier, bool canEdit);
    void OnEditTeamAction();

    ContestTeamData team;
    ContestData contest;
    bool canEdit = false;
    // Set by the template.
    engine::Ref<engine::Text> nameText, multiplierText, positionsText;
};

// One league game: "VS" and a countdown to kick-off, or the score with a winner tag a side.
class ContestGameCell : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestGameCell";

    void SetData(const ContestGame& game, std::int64_t serverMs);

    ContestGame game;
    // Set by the template.
    engine::Ref<engine::Text> homeText, awayText, centreText, countdownText, homeTag, awayTag;
    engine::Ref<engine::Image> homeLogo, awayLogo;
    engine::Ref<engine::GameObject> timer;

protected:
    void OnDisable() override;

private:
    void Tick();

    EntryCountdown _countdown;
};

}  // namespace game
