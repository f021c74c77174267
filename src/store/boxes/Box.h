#pragma once

#include "src/core/routing/BackKey.h"
#include "src/model/CommonRewardType.h"
#include "src/model/PackDetail.h"

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// The box opening: a bought box (its lid and base in the box's colours, the first pack inside,
// the other packs flying out) or a reward box (its covers showing the reward). Its clips raise
// the event operations below; at its end the box runs its callback once, grants its VIP time,
// gives the screen back and goes. The back key does nothing meanwhile.
class Box : public BackKeyHold<BackRow::BoxOpening> {
public:
    static constexpr const char* PATH = "Prefabs/Store/Box";
    static constexpr const char* REWARD_PATH = "Prefabs/Store/BoxCoverOpen_Anim";
    static constexpr const char* PACK_PATH = "Prefabs/Store/Pack";
    // The opening ends by this time even when its clips never raise its end.
    static constexpr float TIME_LIMIT_SECONDS = 8;
    static constexpr float REMOVE_SECONDS = 3;
    static constexpr float CLOSE_DELAY = 1.5f;
    static constexpr float SINGLE_EXTRA_SECONDS = 2.2f;

    // A bought box opened over the current scene's top canvas, once its picture (at pictureUrl)
    // has come; the spinner shows meanwhile.
    static void OpenBought(std::vector<PackDetail> packs, std::string color, int expireTime, const std::string& pictureUrl);
    // A bought box: locks the scene's canvases until DestroyBox.
    void SetView(const std::vector<PackDetail>& packs, const std::string& color, int expireTime,
                 std::shared_ptr<engine::Sprite> box_image);
    // A reward box; it leaves the canvases as they are.
    void SetViewForBox(CommonRewardType type, std::shared_ptr<engine::Sprite> image, std::function<void()> callback);
    void SetViewForCombo(const std::string& color, std::shared_ptr<engine::Sprite> box_img);
    void SetViewForDyanamic(const std::string& abs_pack_thumb_image_url, int dynamic);

    // Event operations, raised by the clips.
    void SetPackEvent();
    void PowerUpCount(int powerUpNumber);
    void coinAnimation();
    void EndAnim();
    void BoxClose();
    void CheckAnimation();
    void DestroyBox();
    void ShowTextOnBottom();
    // A picture (when given) in place of the template's look: its stand-in glyph goes.
    static void ShowPicture(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite);

    // Set by the template.
    engine::Ref<engine::Animator> boxAnimator;
    engine::Ref<engine::Image> packImageMeshRenderer;  // the pack inside the bought box
    engine::Ref<engine::Image> topMesh, topPicture;    // the lid's colour and its picture
    engine::Ref<engine::Image> bottomMesh;             // the base
    engine::Ref<engine::Image> coverImage, downCoverImage;
    std::shared_ptr<engine::Sprite> baseCoverSprite, insertCoverSprite, packAndBoxSprite;
    std::vector<engine::Ref<engine::Image>> insideBox;
    engine::Color woodTexture{1, 1, 1, 1};  // laid on every inner part of the reward box
    engine::Ref<engine::GameObject> mBottomBox;
    engine::Ref<engine::Text> packCountText;
    bool coinexist = false;
    engine::Vector3 scale{0.8f, 0.8f, 0.8f};

    int remaingPacks = 0;
    int powerUpsCount = 0;
    std::shared_ptr<engine::Sprite> packSprite;
    CommonRewardType mType = CommonRewardType::XP;
    std::function<void()> mCallBack;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetCanvasesInteractable(bool on) const;
    void SetColours(const std::string& color, bool lidOnly);
    void DownloadPack(const std::string& url);

    int _expireTime = 0;
    int _dynamic = 0;
    bool _ended = false;
    engine::detail::NotCopied<std::vector<engine::Subscription>> _events;
};

void RegisterBoxTemplates();

}  // namespace game
