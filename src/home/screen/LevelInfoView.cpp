/*
 * Runs the level pop-up: SetView writes the player's level and the missing XP, while Start fetches
 * the XP list and adds a cell per entry. The close button and the back key both end in
 * OnCloseAction, and the back key is held only while the pop-up is enabled. The spinner raised in
 * Start is stopped by the reply, or by OnDestroy if the pop-up goes first.
 */
#include "src/home/screen/LevelInfoView.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/chrome/ChromeQueries.h"
#include "src/core/services/PopUps.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <cctype>

namespace game {

void LevelInfoView::Start() {
    _spinner.Start(PopUps::Current().Parent());
    APIHandler* api = GameServices::Current().api();
    // The spinner is already up here, so it has to be taken down before leaving.
    if (!api) return _spinner.Stop();
    HomeAPI(api).GetXPInfo([self = engine::Ref<LevelInfoView>(this)](bool ok, std::vector<XPInfoModel> list) {
        if (!self) return;
        if (ok) self->SetXPInfoView(list);
        self->_spinner.Stop();
    });
}

void LevelInfoView::SetView(int need) {
    xpNeed = need;
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // Without a user the template's text stays, while the XP line below is still written.
    if (nickNameText && user)
        nickNameText->SetText("<color=#FFDB2BFF>" + ToUpper(user->nick_name) + "</color> YOU ARE AT LEVEL <color=#FFDB2BFF>" +
                              std::to_string(user->score.level) + "</color>");
    if (xpNeedText)
        xpNeedText->SetText("YOU NEED <color=#FFDB2BFF>" + std::to_string(need) +
                            "</color> MORE XP\nTO GET TO THE NEXT LEVEL");
}

void LevelInfoView::SetXPInfoView(const std::vector<XPInfoModel>& list) {
    if (!content) return;
    // Cells are added after those already there; nothing here clears content, so the list is meant
    // to be filled once.
    for (const XPInfoModel& line : list) {
        engine::GameObject* cell = engine::Resources::Instantiate(XP_INFO_CELL_PATH, content.get());
        // The rows share one template, so if it cannot be built the rest are not tried.
        if (!cell) return;
        if (auto* view = cell->GetComponent<XPInfoCellView>()) view->SetView(line);
    }
}

void LevelInfoView::OnCloseAction() {
    ChromeQueries::BlockCardHunterTouches(false);
    engine::Destroy(gameObject());
}

void LevelInfoView::OnEnable() { _back = BackKey::Register(BackRow::LevelInfoPopUp, [this] { OnCloseAction(); }); }

void LevelInfoView::OnDisable() { _back.Release(); }

// The spinner this pop-up raised goes with it.
void LevelInfoView::OnDestroy() { _spinner.StopAll(); }

void XPInfoCellView::SetView(const XPInfoModel& line) {
    if (descriptionText) descriptionText->SetText(ToUpper(line.a_name));
    if (xpValueText) xpValueText->SetText(std::to_string(line.count));
}

}  // namespace game
