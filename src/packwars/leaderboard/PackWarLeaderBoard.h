#pragma once

#include "src/packwars/BPLeader.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// A leaderboard row: rank, name and wins; the user's own row tinted. A tap opens the player's
// pop-up.
class LeaderBoardCell : public engine::Behaviour {
public:
    static constexpr engine::Color colorSELECT = {0, 1, 1, 1};

    void SetDataForBPLeaderBoard(const BPLeader& row, bool highlight, bool percent);
    void TapAction();

    // Set by the template.
    engine::Ref<engine::Text> LeaderName, LeaderWin, LeaderPoints;
    BPLeader bpLeader;
};

// The leaderboard tab: pages of 50 rows headed by the user's own, the next page asked as the
// list nears its end.
class PackWarLeaderBoard_TableView : public engine::Behaviour {
public:
    static constexpr const char* CELL_PATH = "Prefabs/PackWars/LeaderBoardCell";

    // Set by the template.
    engine::Ref<engine::ScrollRect> list;
    engine::Ref<engine::GameObject> content;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void FetchPage();
    void OnPage(bool ok, const std::vector<BPLeader>& page);

    std::vector<BPLeader> usersData;
    int startIntervel = 0;
    bool noLeaders = false;
    bool added = false;
    bool _Fetching = false;
};

}  // namespace game
