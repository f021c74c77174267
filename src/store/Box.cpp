/*
 * Runs the opening of a bought box and builds its template. SetView shuts off input on the main
 * and top canvases, dresses the box and starts a time limit; DestroyBox, reached through that
 * limit or a direct call, ends the opening once. Without a hub or scene handler the canvases are
 * left as they are. mCallBack has to be set before DestroyBox runs, or nothing is called.
 */
#include "src/store/Box.h"

#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/store/BoxPurchaseRules.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr char DESTROY_BOX[] = "DestroyBox";

// A canvas without a CanvasGroup gets one here, so null comes back only for an empty ref.
engine::CanvasGroup* GroupOf(const engine::Ref<engine::GameObject>& canvas) {
    if (!canvas) return nullptr;
    auto* group = canvas->GetComponent<engine::CanvasGroup>();
    return group ? group : &canvas->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void Box::SetCanvasesInteractable(bool on) const {
    GameManager* hub = GameManager::GetInstance();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    if (!scene) return;
    if (auto* group = GroupOf(scene->mainCanvas)) group->SetInteractable(on);
    if (auto* group = GroupOf(scene->topCanvas)) group->SetInteractable(on);
}

void Box::SetView(const std::vector<PackDetail>& packs, const std::string& color, int expireTime,
                  std::shared_ptr<engine::Sprite> box_image) {
    SetCanvasesInteractable(false);
    if (box_image && topMesh) topMesh->SetSprite(box_image);
    // A colour that does not parse leaves the template's colours in place.
    if (const auto parsed = BoxPurchaseRules::HexToColor(color)) {
        if (topMesh) topMesh->SetColor(*parsed);
        if (bottomMesh) bottomMesh->SetColor(*parsed);
    }
    _expireTime = expireTime;
    // Five packs give 4; an empty list gives -1.
    remaingPacks = static_cast<int>(packs.size()) - 1;
    if (packCountText) packCountText->SetText(fmt::format("{} PACKS ADDED", packs.size()));
    // Without an end from its animation the box still gives the screen back.
    engine::Invoke(*this, DESTROY_BOX, TIME_LIMIT_SECONDS, [this] { DestroyBox(); });
}

void Box::DestroyBox() {
    if (_ended) return;
    _ended = true;
    engine::CancelInvoke(*this, DESTROY_BOX);
    // Taken out of the member before the call, so the callback may set a new mCallBack; a
    // moved-from std::function has no defined content, hence the explicit nullptr.
    std::function<void()> callback = std::move(mCallBack);
    mCallBack = nullptr;
    if (callback) callback();
    if (GameManager* hub = GameManager::GetInstance(); hub && _expireTime > 0) hub->EnableVIP(_expireTime);
    // Removal waits REMOVE_SECONDS, while input returns at once on the next line.
    engine::Destroy(gameObject(), REMOVE_SECONDS);
    SetCanvasesInteractable(true);
}

namespace {

engine::GameObject& BuildBox(engine::TemplateBuilder& b) {
    auto& root = b.Panel("Box", engine::Stretch());
    auto& box = root.AddComponent<Box>();
    b.Image(root, "BgPanel", Theme::Overlay, engine::Stretch());
    auto& base = b.Image(root, "Base", Theme::Primary, engine::Centered(520, 380));
    base.SetCornerRadius(Theme::RadiusMedium);
    box.bottomMesh = &base;
    // The base is 380 high and centred, so its top edge is at 190; the lid has its pivot at its
    // bottom and rests there.
    auto& lid = b.Image(root, "Lid", Theme::Secondary, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 190}, {560, 140}));
    lid.SetCornerRadius(Theme::RadiusSmall);
    box.topMesh = &lid;
    auto& glyph = b.Text(base.gameObject(), "BoxGlyph", icon::Gift, engine::Stretch());
    style::Label(glyph, FontRole::Icon);
    auto& count = b.Text(root, "PackCountText", " ", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -240}, {0, 100}));
    style::Label(count, FontRole::Title);
    box.packCountText = &count;
    return root;
}

}  // namespace

void RegisterBoxTemplate() { engine::Resources::RegisterTemplate(Box::PATH, BuildBox); }

}  // namespace game
