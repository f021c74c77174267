#pragma once

#include "src/core/navigation/MosvalBase.h"

#include "engine/media/Texture.h"
#include "engine/ui/Image.h"

#include <memory>

namespace game {

enum class ButtonSide { Left = 0, Right = 1 };
enum class TopBarImages { Settings = 0, Next = 1, Back = 2, Cancel = 3 };

// The scene's top bar. So far only the left and right button images that navigation switches.
class TopPanel : public MosvalBase {
public:
    // The button takes the sprite and its size.
    void SetImage(ButtonSide side, TopBarImages image);

    // Set by the template.
    engine::Ref<engine::Image> leftButtonImage;
    engine::Ref<engine::Image> rightButtonImage;
    std::shared_ptr<engine::Sprite> settingsSprite;
    std::shared_ptr<engine::Sprite> backSprite;
    std::shared_ptr<engine::Sprite> nextSprite;
    std::shared_ptr<engine::Sprite> cancelSprite;
};

}  // namespace game
