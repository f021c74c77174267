/*
 * Fetches the quest list when the screen starts and builds one cell for each quest. The reply goes
 * through SetQuestView, which replaces the earlier cells, and the scene is then reported as
 * loaded.
 */
#include "src/home/quests/QuestMainView.h"

#include "src/home/quests/QuestCell.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace game {

void QuestMainView::Start() {
    MosvalBase::Start();
    APIHandler* api = GameServices::Current().api();
    if (api) {
        HomeAPI(api).GetQuestList([self = engine::Ref<QuestMainView>(this)](bool success, std::vector<QuestData> list, bool) {
            if (!self) return;
            if (success) self->SetQuestView(std::move(list));
            // Reported after a failed reply too, and below when there is no API handler, so that
            // loading does not wait for a list that will not come.
            if (self->SceneHandler) self->SceneHandler->OnSceneLoaded();
        });
    } else if (SceneHandler) {
        SceneHandler->OnSceneLoaded();
    }
    AnalyticsManager::FirePage("Daily Quest", "");
    AnalyticsManager::FireActivity("Quest");
}

void QuestMainView::SetQuestView(const std::optional<std::vector<QuestData>>& list) {
    if (!list) {
        if (noQuest) noQuest->SetActive(true);
        return;
    }
    _data = *list;
    // Set before the parent is checked, so the notice follows the list even when there is nowhere
    // to put cells.
    if (noQuest) noQuest->SetActive(_data.empty());
    if (!questCellParent) return;
    // The old cells go first, so a second call does not show quests twice.
    for (const auto& child : questCellParent->children()) engine::Destroy(*child);
    for (const QuestData& quest : _data) {
        engine::GameObject* cell = engine::Resources::Instantiate(questCellCache, questCellParent.get());
        if (!cell) continue;
        // The cell takes its own copy, so a claim made there does not alter _data.
        if (auto* view = cell->GetComponent<QuestCell>()) view->SetView(quest);
    }
}

}  // namespace game
