/*
 * Swaps between a reward's sprite and its emoji, so exactly one of them is visible when both
 * targets exist.
 */
#include "src/home/spin/SpinRewardPicture.h"

#include "src/home/spin/SpinWheelRules.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ShowRewardPicture(engine::Image* image, engine::Text* glyph, std::shared_ptr<engine::Sprite> sprite,
                       CommonRewardType kind) {
    // Read before the move below, which leaves sprite null.
    const bool picture = sprite != nullptr;
    if (image) {
        if (picture) image->SetSprite(std::move(sprite));
        // Clear colour hides the empty image without deactivating it, which would hide its child
        // glyph too.
        image->SetColor(picture ? engine::Color::White() : engine::Color{1, 1, 1, 0});
    }
    if (!glyph) return;
    glyph->gameObject().SetActive(!picture);
    if (!picture) glyph->SetText(SpinWheelRules::RewardEmoji(kind));
}

}  // namespace game
