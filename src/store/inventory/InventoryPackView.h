#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/model/PackDetail.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// The album's INVENTORY tab: the user's unopened packs, first page at start.
class InventoryPackView : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = StoreTemplates::INVENTORY;

    void OnAPICall();

    // Set by the template: the object that carries the list.
    engine::Ref<engine::GameObject> inventoryPackPanel;
    std::vector<PackDetail> packs;

protected:
    void Start() override;

private:
    void OnFirstPage(bool success, std::vector<PackDetail> list, bool isTimeout);
};

}  // namespace game
