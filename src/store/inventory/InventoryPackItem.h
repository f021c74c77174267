#pragma once

#include "src/model/Card.h"
#include "src/model/PackDetail.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class InventoryPackTableView;
class SceneHandler;

// A cell of the owned packs: the pack's picture, name and description, and OPEN, which opens
// it on the server and reveals its cards.
class InventoryPackItem : public TableViewCell {
public:
    void Load(const PackDetail& item, int index, SceneHandler* handler);
    // The OPEN button.
    void TapAction();

    // Set by the template.
    engine::Ref<InventoryPackTableView> tableView;
    engine::Ref<engine::Text> packName, description, indexCountText;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::GameObject> shineObject;  // the loading shine
    engine::Ref<engine::GameObject> packIcon;

    int Index = 0;
    PackDetail Item;
    std::vector<std::string> pack_ids;
    engine::Ref<SceneHandler> _sceneHandler;

protected:
    // OPEN is heard here, not in the template: the grid's cells are copies of the template's.
    void Awake() override;

private:
    void OnOpened(bool success, std::vector<Card> cards);

    engine::detail::NotCopied<engine::Subscription> _open;
};

}  // namespace game
