/*
 * Loads the leaderboard in pages and turns each new row into a cell. FetchPage sends a request,
 * its reply crosses to the main thread, and OnPage adds the rows and creates cells for the new
 * ones alone. _Fetching keeps one request out at a time, and noLeaders ends the paging after the
 * last page. Each cell keeps its row, so a tap can fill the pop-up without another request.
 */
#include "src/packwars/leaderboard/PackWarLeaderBoard.h"

#include "src/base/MainThreadQueue.h"
#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/packwars/PackWarsAPI.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/ScreenPlaces.h"
#include "src/packwars/leaderboard/LeaderBoardAlertView.h"
#include "src/packwars/leaderboard/LeaderboardRules.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

void LeaderBoardCell::SetDataForBPLeaderBoard(const BPLeader& row, bool highlight, bool percent) {
    gameObject().SetName(row.user_id);
    bpLeader = row;
    const engine::Color tint = highlight ? colorSELECT : engine::Color::White();
    for (const auto& label : {LeaderName, LeaderWin, LeaderPoints}) {
        if (label) label->SetColor(tint);
    }
    // Percent mode shows w_p and blanks the wins; otherwise rank and wins show. A negative w_p or
    // rnk counts as absent and leaves the label's text alone, while 0 is shown.
    if (percent) {
        if (LeaderPoints && row.battle.w_p >= 0) LeaderPoints->SetText(std::to_string(row.battle.w_p) + "%");
        if (LeaderWin) LeaderWin->SetText("");
    } else if (row.battle.rnk >= 0) {
        if (LeaderPoints) LeaderPoints->SetText(std::to_string(row.battle.rnk));
        if (LeaderWin) LeaderWin->SetText(std::to_string(row.battle.wins));
    }
    if (LeaderName && !row.nick_name.empty()) LeaderName->SetPlainText(ToUpper(row.nick_name));
}

void LeaderBoardCell::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::GameObject* parent = packwars_places::TopCanvas(gameObject());
    engine::GameObject* popUp = parent ? packwars_places::Open(LeaderBoardAlertView::TEMPLATE_PATH, *parent) : nullptr;
    // Without a canvas or a registered template no pop-up opens, and the tap only makes its sound.
    if (auto* view = popUp ? popUp->GetComponent<LeaderBoardAlertView>() : nullptr) view->Load(bpLeader);
}

void PackWarLeaderBoard_TableView::Start() { AnalyticsManager::FirePage("PackBattle_Leaderboard_Win", ""); }

// While no rows are held, this is the one call that gets a page, since Update waits for usersData
// to be filled.
void PackWarLeaderBoard_TableView::OnEnable() { FetchPage(); }

void PackWarLeaderBoard_TableView::Update() {
    // Near the end of the rows held: the next page.
    if (list && !usersData.empty() && !noLeaders && !_Fetching && list->verticalNormalizedPosition() <= 0.05f) FetchPage();
}

void PackWarLeaderBoard_TableView::FetchPage() {
    if (noLeaders || _Fetching || !gameObject().activeInHierarchy()) return;
    _Fetching = true;
    PackWarsAPI(GameServices::Current().api())
        .LeaderBoardBP(startIntervel, leaderboard::PAGE_SIZE, [self = engine::Ref(this)](bool ok, LeaderBoardBP reply) {
            // The view may be gone by the time the queue runs this, so self is tested here and not
            // when the reply comes in.
            MainThreadQueue::Enqueue([self, ok, rows = std::move(reply.data)] {
                if (self) self->OnPage(ok, rows);
            });
        });
}

void PackWarLeaderBoard_TableView::OnPage(bool ok, const std::vector<BPLeader>& page) {
    _Fetching = false;
    if (!ok) return;  // the same page is asked again next time
    // Counts pages, not rows: 0, 1, 2. It moves on only after a good reply.
    ++startIntervel;
    noLeaders = leaderboard::IsLastPage(page);
    const auto& scene = PackwarsViewController::instance;
    // Rows held before the page already have cells. With a ranked user and 50 rows the first page
    // makes cells 0 to 50, the user's at 0; a second page of 20 starts at 51 and ends the paging.
    const std::size_t before = usersData.size();
    usersData = leaderboard::AddPage(std::move(usersData), page, scene ? scene->userL : BPLeader{}, added);
    if (!content) return;
    for (std::size_t i = before; i < usersData.size(); ++i) {
        engine::GameObject* cell = engine::Resources::Instantiate(CELL_PATH, content.get());
        if (auto* row = cell ? cell->GetComponent<LeaderBoardCell>() : nullptr)
            row->SetDataForBPLeaderBoard(usersData[i], i == 0 && added, false);
    }
}

}  // namespace game
