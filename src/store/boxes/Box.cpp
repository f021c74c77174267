/*
 * Runs the opening of a bought or reward box, from its pictures to its removal. Awake ties the
 * animation clips' events to methods here, and Start triggers the opening and sets a time limit.
 * One of the SetView methods supplies the contents; the clips then drive the steps, such as
 * EndAnim, which leads to BoxClose and the flying packs. Every route ends in DestroyBox, which
 * takes effect once however many events or timers call it.
 */
#include "src/store/boxes/Box.h"

#include "src/base/UrlFileName.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/store/boxes/BoxPurchaseRules.h"
#include "src/store/boxes/PackAnimationHelper.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/format.h>

namespace game {

void Box::OpenBought(std::vector<PackDetail> packs, std::string color, int expireTime, const std::string& pictureUrl) {
    Spinner::Current().StartOnTop();
    // The packs and colour are moved into the function because it may run after this method has
    // returned, when the download ends. The picture may be null.
    auto open = [packs = std::move(packs), color = std::move(color), expireTime](std::shared_ptr<engine::Sprite> picture) {
        Spinner::Current().Stop();
        // Looked up now and not before the download, since the scene may have changed meanwhile.
        // The spinner has already stopped, so leaving early here does not keep it on screen.
        SceneHandler* where = NavigationServices::Current().GetSceneHandler();
        if (!where || !where->topCanvas) return;
        GameServices::Current().PlaySound(ESoundEffect::box_Opening);
        engine::GameObject* object = engine::Resources::Instantiate(PATH, where->topCanvas.get());
        if (Box* opening = object ? object->GetComponent<Box>() : nullptr)
            opening->SetView(packs, color, expireTime, std::move(picture));
    };
    // An address with no file name gives nothing to download, so the box opens at once with the
    // template's picture.
    const std::string name = FileNameOf(pictureUrl);
    if (name.empty()) open(nullptr);
    else MediaCache::Current().DownloadFile(pictureUrl, engine::DeviceFolders::TemporaryCache(), name, nullptr, open);
}

namespace {

constexpr char DESTROY_BOX[] = "DestroyBox";
constexpr char BOX_CLOSE[] = "BoxClose";
constexpr float LABEL_GROW_SECONDS = 0.7f;
constexpr float LABEL_HOLD_SECONDS = 2;
constexpr float LABEL_SHRINK_SECONDS = 0.5f;

// Gives the canvas's group, adding one when it has none, because interaction is switched through
// that component. Null means there is no canvas.
engine::CanvasGroup* GroupOf(const engine::Ref<engine::GameObject>& canvas) {
    if (!canvas) return nullptr;
    auto* group = canvas->GetComponent<engine::CanvasGroup>();
    return group ? group : &canvas->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void Box::Awake() {
    if (!boxAnimator) return;
    // The returned subscriptions are kept in _events for as long as the box lives. Their handlers
    // capture a bare this, so they must not be moved anywhere that outlives it.
    auto on = [this](const char* name, std::function<void(const engine::AnimationEvent&)> handler) {
        _events.value.push_back(boxAnimator->RegisterEvent(name, std::move(handler)));
    };
    // The names must match the events in the clips letter for letter, including the lower-case
    // "coinAnimation".
    on("SetPackEvent", [this](const engine::AnimationEvent&) { SetPackEvent(); });
    on("PowerUpCount", [this](const engine::AnimationEvent& event) { PowerUpCount(event.intParameter); });
    on("coinAnimation", [this](const engine::AnimationEvent&) { coinAnimation(); });
    on("EndAnim", [this](const engine::AnimationEvent&) { EndAnim(); });
    on("CheckAnimation", [this](const engine::AnimationEvent&) { CheckAnimation(); });
    on("DestroyBox", [this](const engine::AnimationEvent&) { DestroyBox(); });
}

void Box::Start() {
    if (boxAnimator) boxAnimator->SetTrigger("BoxOpen");
    // Without an end from its clips the box still gives the screen back.
    engine::Invoke(*this, DESTROY_BOX, TIME_LIMIT_SECONDS, [this] { DestroyBox(); });
}

// The scene is looked up on each call, so locking and unlocking each act on the scene that is
// current at that moment.
void Box::SetCanvasesInteractable(bool on) const {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    if (!scene) return;
    if (auto* group = GroupOf(scene->mainCanvas)) group->SetInteractable(on);
    if (auto* group = GroupOf(scene->topCanvas)) group->SetInteractable(on);
}

void Box::SetColours(const std::string& color, bool lidOnly) {
    // A colour that cannot be parsed leaves the template's colours as they are.
    const auto parsed = BoxPurchaseRules::HexToColor(color);
    if (!parsed) return;
    if (topMesh) topMesh->SetColor(*parsed);
    if (bottomMesh && !lidOnly) bottomMesh->SetColor(*parsed);
}

void Box::SetView(const std::vector<PackDetail>& packs, const std::string& color, int expireTime,
                  std::shared_ptr<engine::Sprite> box_image) {
    SetCanvasesInteractable(false);
    ShowPicture(topPicture, box_image);
    SetColours(color, false);
    _expireTime = expireTime;
    // The first pack is shown inside the box, so 5 packs leave 4 to fly out. An empty list gives
    // -1, and the loop in BoxClose then runs no times.
    remaingPacks = static_cast<int>(packs.size()) - 1;
    if (packCountText) packCountText->SetText(fmt::format("{} PACKS ADDED", packs.size()));
    if (!packs.empty()) DownloadPack(packs.front().abs_pack_thumb_image_url);
}

void Box::SetViewForBox(CommonRewardType type, std::shared_ptr<engine::Sprite> image, std::function<void()> callback) {
    // Kept for later: SetPackEvent chooses its trigger by this type when the clip asks for it.
    mType = type;
    switch (type) {
        case CommonRewardType::Pack:
        case CommonRewardType::Box: {
            // The given picture wins; packAndBoxSprite is used when there is none. The two cover
            // types below ignore the given picture and use their own sprites.
            const std::shared_ptr<engine::Sprite>& cover = image ? image : packAndBoxSprite;
            ShowPicture(coverImage, cover);
            ShowPicture(downCoverImage, cover);
            if (mBottomBox) mBottomBox->SetActive(false);
            break;
        }
        case CommonRewardType::HardCovers:
            ShowPicture(coverImage, insertCoverSprite);
            ShowPicture(downCoverImage, insertCoverSprite);
            break;
        case CommonRewardType::Sleeves:
            ShowPicture(coverImage, baseCoverSprite);
            ShowPicture(downCoverImage, baseCoverSprite);
            break;
        // Other reward types keep the covers the template came with.
        default: break;
    }
    for (const auto& part : insideBox)
        if (part) part->SetColor(woodTexture);
    // An empty callback does not clear one that was set earlier.
    if (callback) mCallBack = std::move(callback);
}

void Box::SetViewForCombo(const std::string& color, std::shared_ptr<engine::Sprite> box_img) {
    ShowPicture(topPicture, box_img);
    SetColours(color, false);
    // A combo box goes straight to the single animation, which also moves the end of the box to
    // suit that clip.
    CheckAnimation();
}

void Box::SetViewForDyanamic(const std::string& abs_pack_thumb_image_url, int dynamic) {
    // The value 1 makes DestroyBox show the cards-added label; other values have no effect here.
    _dynamic = dynamic;
    DownloadPack(abs_pack_thumb_image_url);
}

void Box::ShowPicture(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    // With no picture the template's look stays, its glyph included.
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    // An image's colour tints its sprite, so a template colour left in place would discolour the
    // picture.
    image->SetColor(engine::Color::White());
    for (const auto& child : image->gameObject().children())
        if (child->name().ends_with("Glyph")) child->SetActive(false);
}

void Box::DownloadPack(const std::string& url) {
    const std::string name = FileNameOf(url);
    if (name.empty()) return;
    MediaCache::Current().DownloadFile(url, engine::DeviceFolders::TemporaryCache(), name, nullptr,
                      [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
                          if (!self || !sprite) return;
                          self->packSprite = sprite;
                          ShowPicture(self->packImageMeshRenderer, sprite);
                      });
}

void Box::SetPackEvent() {
    const bool pack = mType == CommonRewardType::Pack || mType == CommonRewardType::Box;
    // The type starts as XP, so unless it has been set to Pack or Box the trigger is "nonpack".
    if (boxAnimator) boxAnimator->SetTrigger(pack ? "pack" : "nonpack");
}

void Box::PowerUpCount(int powerUpNumber) { powerUpsCount = powerUpNumber; }

void Box::coinAnimation() {
    engine::GameObject* coin = gameObject().FindChild("PowerUp_Coin");
    if (!coinexist) {
        if (coin) coin->SetActive(false);
        return;
    }
    // The coin takes the place of one power-up's icon: a count of 3 hides
    // "PowerUp_3/PowerUp/Icon". PowerUpCount must therefore have come before this event.
    if (engine::GameObject* icon = gameObject().FindChild(fmt::format("PowerUp_{}/PowerUp/Icon", powerUpsCount))) icon->SetActive(false);
    if (coin) coin->SetActive(true);
}

// Closing waits CLOSE_DELAY, 1.5 seconds, after the clip's end event.
void Box::EndAnim() { engine::Invoke(*this, BOX_CLOSE, CLOSE_DELAY, [this] { BoxClose(); }); }

void Box::BoxClose() {
    if (boxAnimator) boxAnimator->SetTrigger("BoxClose");
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    if (!scene || !scene->topCanvas) return;
    // The packs are placed on the top canvas and not under the box, so they do not go with it. The
    // order tells each helper its place among them, from 0.
    for (int i = 0; i < remaingPacks; ++i) {
        engine::GameObject* pack = engine::Resources::Instantiate(PACK_PATH, scene->topCanvas.get());
        auto* helper = pack ? pack->GetComponent<PackAnimationHelper>() : nullptr;
        if (!helper) continue;
        helper->order = i;
        // Every flying pack gets the first pack's picture, the one that was downloaded; it is null
        // if the download has not finished.
        helper->SetView(packSprite);
    }
}

void Box::CheckAnimation() {
    if (boxAnimator) boxAnimator->SetTrigger("single");
    float length = 0;
    if (boxAnimator && boxAnimator->controller()) {
        const auto& states = boxAnimator->controller()->states();
        // Takes the length of the state the animator reports now. An unknown state leaves the
        // length at 0, so the box ends after 2.2 seconds; a clip of 1.8 seconds gives 4.
        const int current = boxAnimator->controller()->FindState(boxAnimator->GetCurrentStateName());
        if (current >= 0) length = states[static_cast<std::size_t>(current)].length;
    }
    // The earlier time limit goes first, or it could end the box before a long clip is over.
    engine::CancelInvoke(*this, DESTROY_BOX);
    engine::Invoke(*this, DESTROY_BOX, length + SINGLE_EXTRA_SECONDS, [this] { DestroyBox(); });
}

void Box::DestroyBox() {
    // The clip event and the timer can both arrive. Without this guard the VIP time would be
    // granted twice.
    if (_ended) return;
    _ended = true;
    engine::CancelInvoke(*this, DESTROY_BOX);
    // Moved out before the call, so the member is already empty if the callback reaches this box
    // again.
    std::function<void()> callback = std::move(mCallBack);
    mCallBack = nullptr;
    if (callback) callback();
    if (_expireTime > 0) Session::Current().EnableVIP(_expireTime);
    // The object stays for 3 seconds, and ShowTextOnBottom relies on that: its label grows for 0.7
    // seconds and holds for 2, both timed on this box. A removal before 2.7 seconds would leave
    // the label unshrunk.
    engine::Destroy(gameObject(), REMOVE_SECONDS);
    // The user gets the screen back now, while the box is still waiting to be removed. This also
    // runs for reward boxes, which did not lock the canvases.
    SetCanvasesInteractable(true);
    if (_dynamic == 1) ShowTextOnBottom();
}

void Box::ShowTextOnBottom() {
    TopPanel* top = engine::GameObject::FindObjectOfType<TopPanel>();
    if (!top || !top->m_CardsAdded) return;
    engine::Ref<engine::GameObject> label = top->m_CardsAdded;
    label->SetActive(true);
    engine::Tweens::Scale(label->transform(), scale, LABEL_GROW_SECONDS).OnComplete([self = engine::Ref(this), label] {
        if (!self) return;
        // Runs on the box, which goes after the label has begun to shrink; the shrink ends by itself.
        engine::StartCoroutine(*self, [](engine::Ref<engine::GameObject> shown) -> engine::Task {
            co_await engine::Seconds{LABEL_HOLD_SECONDS};
            if (shown) engine::Tweens::Scale(shown->transform(), {0, 0, 0}, LABEL_SHRINK_SECONDS);
        }(label));
    });
}

}  // namespace game
