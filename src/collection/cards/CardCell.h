#pragma once

#include "src/model/Card.h"
#include "src/ui/ISelectCell.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

#include <memory>
#include <optional>

namespace game {

// The card cell of the trade composer and trade detail screens: the user's or the other
// side's card, an info cell, or an empty slot.
class CardCell : public TableViewCell {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Trade/CardCell";
    enum class ECardCellType { None = 0, UserCardCell = 1, ServerCardCell = 2, InfoCell = 3 };

    void Load(std::optional<Card> cardData, int index, ISelectCell* selectCell, ECardCellType cellType,
              bool canSetImage, bool canShowVideoIcon);
    void OnSelectedCell();
    void OnDoubleTapAction();
    // Fetches the thumbnail again.
    void SetCardImage(std::shared_ptr<engine::Sprite> sprite);
    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    void OnDeSelectedCell();
    void ToggleButton();
    void LockCard();

    std::optional<Card> cardData;
    int Index = 0;
    ECardCellType cellType = ECardCellType::None;
    bool isCellSelected = false;
    bool isLocked = false;

    // Set by the template.
    engine::Ref<engine::RawImage> cardImage;
    engine::Ref<engine::GameObject> selectionOverlay, addImage, lockPanel, contestLockPanel, videoIcon;
    engine::Ref<engine::Button> cardButton;

private:
    void DrawImage();
};

}  // namespace game
