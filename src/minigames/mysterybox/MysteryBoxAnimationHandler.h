#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace game {

class MysteryGamePlay;

// One of the four boxes of the board: dealt a basket each yard, opened when tapped. Its
// animation's clip events call back here; the end of the opening tells the board.
class MysteryBoxAnimationHandler : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/MysteryBox/MysteryBox";

    void SetMysteryData(int _boxNumber, MysteryGamePlay* gamePlay, int levelType, const MysteryBasket& basket);
    void SelectedAnimation();
    void UnselectedAnimation();
    void DisappearAnimation();
    void OnClickedBox();
    // Clip events.
    void OnEndMysteryBoxAnimationEnd();
    void OnRewardReveal();
    void OnBoxOpen();
    void OnBoxClose();
    void OnComletionComboStartAnimation();

    // The box's state machine, with the states of every box number (the template's).
    static std::shared_ptr<const engine::AnimatorController> Controller();

    int boxNumber = 0;
    CommonRewardType rewardType = CommonRewardType::Coins;
    int prevLevelType = 0;
    // Set by the template.
    engine::Ref<engine::Animator> boxAnimator;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardGlyph;  // the kind's glyph while no picture is there
    engine::Ref<engine::Image> ringImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> lid;  // the box's top: the yard type's colours
    engine::Ref<engine::GameObject> content;

protected:
    void Awake() override;

private:
    void Play(const std::string& suffix);
    engine::Ref<MysteryGamePlay> _parent;
    engine::detail::NotCopied<std::vector<engine::Subscription>> _events;
};

}  // namespace game
