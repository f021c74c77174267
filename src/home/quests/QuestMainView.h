#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/home/quests/QuestData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The quest scene's main screen: one cell per quest, fetched once a visit.
class QuestMainView : public MosvalBase {
public:
    // The bottom menu asks before it leaves the module.
    MenuLeave LeaveForMenu(int) override { return MenuLeave::AskToExit("QUEST"); }
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/QuestPanel";
    static constexpr char CELL_PATH[] = "Prefabs/Common/QuestCell";

    // Rebuilds the list; nothing (no reply) or an empty list shows the notice.
    void SetQuestView(const std::optional<std::vector<QuestData>>& list);

    // Set by the template.
    engine::Ref<engine::GameObject> noQuest;
    std::string questCellCache = CELL_PATH;
    engine::Ref<engine::GameObject> questCellParent;

    std::vector<QuestData> _data;

protected:
    void Start() override;
};

}  // namespace game
