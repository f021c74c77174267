#include "src/core/navigation/TopPanel.h"

namespace game {

void TopPanel::SetImage(ButtonSide side, TopBarImages image) {
    const engine::Ref<engine::Image>& button = side == ButtonSide::Left ? leftButtonImage : rightButtonImage;
    if (!button) return;
    std::shared_ptr<engine::Sprite> sprite;
    switch (image) {
        case TopBarImages::Settings: sprite = settingsSprite; break;
        case TopBarImages::Next: sprite = nextSprite; break;
        case TopBarImages::Back: sprite = backSprite; break;
        case TopBarImages::Cancel: sprite = cancelSprite; break;
    }
    button->SetSprite(sprite);
    if (sprite) button->transform().SetSizeDelta(button->NativeSize());
}

}  // namespace game
