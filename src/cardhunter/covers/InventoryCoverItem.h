#pragma once

#include "src/cardhunter/records/CoverRecords.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class TemplateBuilder;
}

namespace game {

// An inventory tile of the user's covers; its USE button opens card hunter.
class InventoryCoverItem : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/CardHunter/InventoryCoverItem";

    // The empty panel without covers, else the counts; a kind without covers hides its row.
    void SetData(const CoversDetails& covers);
    void UseButtonAction();

    engine::Ref<engine::GameObject> emptyPanel, countsPanel, sleeveRow, hardCoverRow;
    engine::Ref<engine::Text> sleeveCountText, hardCoverCountText;
};

void RegisterInventoryCoverTemplate();

}  // namespace game
