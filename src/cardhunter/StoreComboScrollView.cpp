/*
 * Builds the covers pop-up and fills it with one cell for each offer. The template function
 * creates the parts and stores them in the view's fields, which the methods then work on. SetData
 * only stores the offers and switches the empty text, so UpdateGrid has to follow it before the
 * cells match.
 */
#include "src/cardhunter/StoreComboScrollView.h"

#include "src/cardhunter/covers/ComboCellTemplate.h"
#include "src/cardhunter/covers/StoreComboItem.h"
#include "src/core/GameServices.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

engine::GameObject& BuildStoreComboPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StoreComboPopUPPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    // The view is added before the children so that each part can be stored in its field as it is
    // made.
    auto& view = root.AddComponent<StoreComboScrollView>();
    auto& frameBG = b.Image(root, "FrameBG", Theme::Surface, engine::Centered(940, 1342));
    style::Panel(frameBG);
    view.m_FrameBG = &frameBG.gameObject();
    view.m_Frame = &b.Panel(root, "Frame", engine::Centered(940, 1342));
    view.m_FramePattern = &b.Panel(*view.m_Frame, "FramePattern", engine::Stretch());
    view.titleText = &b.Text(*view.m_Frame, "TitleText", "", engine::TopBand(120));
    style::Label(*view.titleText, FontRole::Title);
    auto& scroll = b.ScrollList(*view.m_Frame, "Scroll", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {0, -140}));
    view.m_Scroll = &scroll.gameObject();
    view.content = &scroll.content->gameObject();
    view.emptyText = &b.Text(*view.m_Frame, "EmptyText", "Card Hunter Packs\nare not available", engine::Centered(800, 240));
    style::Label(*view.emptyText, FontRole::Heading);
    // Hidden until SetData receives an empty list.
    view.emptyText->gameObject().SetActive(false);
    auto& close = b.Button(*view.m_Frame, "CloseButton", "",
                           engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(close, icon::Close);
    // The click handler keeps a Ref and tests it, so a click that comes after the view has gone
    // does nothing.
    const engine::Ref<StoreComboScrollView> self(&view);
    close.onClick.Add([self] { if (self) self->OnCloseButtonAction(); });
    return root;
}

}  // namespace

void StoreComboScrollView::SetData(std::vector<ComboDetail> list, std::string from, std::function<void()> callback) {
    combos = std::move(list);
    drivenFrom = std::move(from);
    closeCallback = std::move(callback);
    // Set both ways, so a later call that brings offers hides the text again.
    if (emptyText) emptyText->gameObject().SetActive(combos.empty());
}

void StoreComboScrollView::UpdateGrid() {
    if (!content) return;
    // The old cells go first; otherwise a second call would add the same offers below them.
    for (const auto& child : content->children()) engine::Destroy(*child);
    engine::TemplateBuilder b;
    for (std::size_t i = 0; i < combos.size(); ++i) {
        StoreComboItem& cell = BuildComboCell(b, *content, static_cast<int>(i));
        cell.SetDataForCombos(combos[i], this);
        LoadComboPicture(cell, combos[i].a_img);
    }
    auto& list = content->transform();
    // The content is made as tall as its cells, so 3 offers give 3 times COMBO_CELL_HEIGHT and
    // none gives 0. The width is kept.
    list.SetSizeDelta({list.sizeDelta().x, COMBO_CELL_HEIGHT * static_cast<float>(combos.size())});
}

void StoreComboScrollView::FlipBackAll() {
    if (!content) return;
    // Each cell under the content is asked, whether it is flipped or not.
    for (StoreComboItem* cell : content->GetComponentsInChildren<StoreComboItem>()) cell->FlipBack();
}

void StoreComboScrollView::OnCloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
    if (closeCallback) closeCallback();
}

void RegisterStoreComboTemplate() { engine::Resources::RegisterTemplate(StoreComboScrollView::TEMPLATE_PATH, BuildStoreComboPopUp); }

}  // namespace game
