#include "src/cardhunter/StoreComboScrollView.h"

#include "src/core/GameServices.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float ROW_HEIGHT = 120;

engine::GameObject& BuildStoreComboPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StoreComboPopUPPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& view = root.AddComponent<StoreComboScrollView>();
    view.m_FrameBG = &b.Image(root, "FrameBG", engine::Color::FromBytes(20, 40, 80), engine::Centered(940, 1342)).gameObject();
    view.m_Frame = &b.Panel(root, "Frame", engine::Centered(940, 1342));
    view.m_FramePattern = &b.Panel(*view.m_Frame, "FramePattern", engine::Stretch());
    view.titleText = &b.Text(*view.m_Frame, "TitleText", "", engine::TopBand(120));
    auto& scroll = b.ScrollList(*view.m_Frame, "Scroll", engine::Centered(940, 1290));
    view.m_Scroll = &scroll.gameObject();
    view.content = &scroll.content->gameObject();
    auto& close = b.Button(*view.m_Frame, "CloseButton", "X", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {120, 120}));
    const engine::Ref<StoreComboScrollView> self(&view);
    close.onClick.Add([self] { if (self) self->OnCloseButtonAction(); });
    return root;
}

}  // namespace

void StoreComboScrollView::SetData(std::vector<ComboDetail> list, std::string from, std::function<void()> callback) {
    combos = std::move(list);
    drivenFrom = std::move(from);
    closeCallback = std::move(callback);
}

void StoreComboScrollView::UpdateGrid() {
    if (!content) return;
    for (const auto& child : content->children()) engine::Destroy(*child);
    engine::TemplateBuilder b;
    for (std::size_t i = 0; i < combos.size(); ++i) {
        b.Text(*content, "Row" + std::to_string(i),
               fmt::format("{}  SLEEVES {}  HARD COVERS {}", combos[i].name, combos[i].b_cvrs, combos[i].i_cvrs),
               engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -ROW_HEIGHT * static_cast<float>(i)}, {0, ROW_HEIGHT}));
    }
}

void StoreComboScrollView::OnCloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (closeCallback) closeCallback();
    engine::Destroy(gameObject());
}

void RegisterStoreComboTemplate() { engine::Resources::RegisterTemplate(StoreComboScrollView::TEMPLATE_PATH, BuildStoreComboPopUp); }

}  // namespace game
