/*
 * Fills the pack and coin lists of the store pop-ups with text rows and closes those pop-ups. For
 * packs, SetData just stores the list and a separate UpdateGrid draws it; for coins, SetData does
 * both. Each drawing destroys the old rows and adds new ones placed by index. Closing plays a
 * sound through the hub, if there is one, and destroys the pop-up.
 */
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/store/StoreCoinsScrollView.h"
#include "src/store/StorePackScrollView.h"
#include "src/ui/Theme.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float ROW_HEIGHT = 120;

void ClearRows(engine::GameObject& content) {
    for (const auto& child : content.children()) engine::Destroy(*child);
}

void AddRow(engine::GameObject& content, int index, const std::string& text) {
    engine::TemplateBuilder b;
    // The row spans the content's width and hangs from its top edge: index 0 sits at 0, index 2 at
    // -240. Positions depend on the index alone, so old rows must be cleared first or the new ones
    // would cover them.
    engine::Text& row = b.Text(content, "Row" + std::to_string(index), text,
                               engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -ROW_HEIGHT * static_cast<float>(index)},
                                                {0, ROW_HEIGHT}));
    Theme::Apply(row, FontRole::Body);  // light on the pop-up's dark panel
}

void PlayHubSound(ESoundEffect effect) {
    if (GameManager* hub = GameManager::GetInstance()) hub->PlaySound(effect);
}

}  // namespace

void StorePackScrollView::SetData(std::vector<PackDetail> list, std::string from, SceneHandler* handler) {
    packs = std::move(list);
    drivenFrom = std::move(from);
    sceneHandler = handler;
}

void StorePackScrollView::UpdateGrid() {
    if (!content) return;
    ClearRows(*content);
    // The price is shown without decimals: a price of 99.6 reads as 100.
    for (std::size_t i = 0; i < packs.size(); ++i)
        AddRow(*content, static_cast<int>(i), fmt::format("{}  {:.0f}", packs[i].pack_name, packs[i].pack_price));
}

void StorePackScrollView::OnCloseButtonAction() {
    PlayHubSound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

void StoreCoinsScrollView::SetData(std::vector<CoinsBundle> list, std::string from, SceneHandler* handler,
                                   std::function<void()> callback) {
    bundles = std::move(list);
    drivenFrom = std::move(from);
    sceneHandler = handler;
    closeCallback = std::move(callback);
    // Without content the bundles and the close callback are still kept; just the drawing is
    // skipped.
    if (!content) return;
    ClearRows(*content);
    for (std::size_t i = 0; i < bundles.size(); ++i)
        AddRow(*content, static_cast<int>(i), fmt::format("{}  {}", bundles[i].name, bundles[i].coins));
}

void StoreCoinsScrollView::OnCloseButtonAction() {
    // Runs before the destroy, so the callback still finds the pop-up in place.
    if (closeCallback) closeCallback();
    PlayHubSound(ESoundEffect::button_tap);
    engine::Destroy(popUp ? popUp.get() : &gameObject());
}

// The handler captures a bare this, so the registration must not outlast the view; OnDisable
// releases it.
void StorePackScrollView::OnEnable() { _back = BackKey::Register(BackRow::PackListPopUp, [this] { OnCloseButtonAction(); }); }

void StorePackScrollView::OnDisable() { _back.Release(); }

}  // namespace game
