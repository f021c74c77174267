/*
 * Shows a contest's games as a list of rows and closes on its button or the back key. SetData
 * appends rows without clearing earlier ones, so it suits one call per pop-up; closing destroys
 * the whole object.
 */
#include "src/contest/ContestGamesPopup.h"

#include "src/base/TextCase.h"
#include "src/contest/details/DetailsCells.h"
#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace game {

void ContestGamesPopup::SetData(const std::vector<ContestGame>& games, const std::string& contestName, std::int64_t serverMs) {
    if (titleText) titleText->SetText(ToUpper(contestName));
    for (const ContestGame& game : games) {
        engine::GameObject* go = container ? engine::Resources::Instantiate(ContestGameCell::TEMPLATE_PATH, container.get()) : nullptr;
        auto* row = go ? go->GetComponent<ContestGameCell>() : nullptr;
        // Without a container or a template there is no row, and _rows then holds fewer entries
        // than games.
        if (!row) continue;
        row->SetData(game, serverMs);
        _rows.emplace_back(row);
    }
}

void ContestGamesPopup::CloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

// The back key is held just while the pop-up is enabled, and runs the same close as the button,
// sound included.
void ContestGamesPopup::OnEnable() { _back = BackKey::Register(BackRow::ContestGamesPopUp, [this] { CloseButtonAction(); }); }

void ContestGamesPopup::OnDisable() { _back.Release(); }

}  // namespace game
