/*
 * Builds the widget tree of one covers cell in code and wires it to a StoreComboItem, then loads
 * its picture on request. BuildComboCell lays out a picture on the left and two faces over the
 * cell, and stores the widgets in the component's fields, through which the component later fills
 * them. The child names are a contract as well, because LoadComboPicture finds the picture and the
 * shine by path.
 */
#include "src/cardhunter/covers/ComboCellTemplate.h"

#include "src/cardhunter/covers/StoreComboItem.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"

namespace game {

namespace {

constexpr float PICTURE_SIDE = 280;

// Places by the parent's top left corner, so a y further down is more negative.
engine::Layout TopLeft(float x, float y, float w, float h) { return engine::Anchored({0, 1}, {0, 1}, {0, 1}, {x, y}, {w, h}); }

}  // namespace

StoreComboItem& BuildComboCell(engine::TemplateBuilder& b, engine::GameObject& parent, int index) {
    // Rows are placed by index alone: index 2 starts at -440 * 2 = -880. The height is SpaceS less
    // than the row step, which leaves the gap between cells.
    auto& face = b.Image(parent, "ComboCell" + std::to_string(index), Theme::SurfaceRaised,
                         engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -COMBO_CELL_HEIGHT * static_cast<float>(index)},
                                          {-Theme::SpaceL, COMBO_CELL_HEIGHT - Theme::SpaceS}));
    face.SetCornerRadius(Theme::RadiusMedium);
    auto& root = face.gameObject();
    auto& cell = root.AddComponent<StoreComboItem>();
    // The click handlers hold this Ref rather than the plain reference, and each tests it before
    // calling the cell.
    const engine::Ref<StoreComboItem> self(&cell);

    auto& icon = b.Panel(root, "Icon", TopLeft(Theme::SpaceS, -Theme::SpaceS, PICTURE_SIDE, PICTURE_SIDE));
    auto& flipPanel = b.Panel(icon, "FlipPanel", engine::Stretch());
    auto& glyph = style::TextLabel(b, flipPanel, "Glyph", icon::Cards, FontRole::Icon, engine::Stretch());
    glyph.SetFontSize(160);
    glyph.SetColor(Theme::Line);
    // This inner "Icon" is a different object from the outer one. Renaming either, or the
    // FlipPanel between them, breaks the lookup in LoadComboPicture.
    auto& picture = b.Panel(flipPanel, "Icon", engine::Stretch());
    picture.AddComponent<engine::RawImage>();
    picture.AddComponent<RemoteImageBehaviour>();
    auto& shine = b.Image(icon, "Shine", Theme::Line, engine::Stretch());
    shine.SetCornerRadius(Theme::RadiusSmall);
    // The shine covers the whole picture, so it is kept from taking touches.
    shine.SetRaycastTarget(false);

    // The text column starts to the right of the picture. Both faces use it, so the picture stays
    // visible whichever face is shown.
    const float textX = PICTURE_SIDE + Theme::SpaceL;
    auto& front = b.Panel(root, "FrontFace", engine::Stretch());
    cell.flipObject = &front;
    cell.nameText = &style::TextLabel(b, front, "NameText", "", FontRole::Heading, TopLeft(textX, -Theme::SpaceS, 500, 70));
    cell.countText = &style::TextLabel(b, front, "CountText", "", FontRole::Number, TopLeft(textX, -90, 140, 80));
    cell.wordText = &style::TextLabel(b, front, "WordText", "", FontRole::Body, TopLeft(textX + 150, -90, 340, 80));
    auto& coins = b.Image(front, "CoinPanel", Theme::Surface, TopLeft(textX, -180, 260, 80));
    style::Pill(coins);
    cell.coinPanel = &coins.gameObject();
    b.Image(coins.gameObject(), "CoinArt", engine::Color::White(), TopLeft(Theme::SpaceS, -12, 56, 56)).SetArt(art::Coin());
    cell.priceText = &style::TextLabel(b, coins.gameObject(), "PriceText", "0", FontRole::Number, TopLeft(80, 0, 170, 80));
    // Offsets from textX in this row: minus covers 0 to 96, the quantity 100 to 190, plus 194 to
    // 290 and buy 310 to 530. Widening one means moving those after it.
    cell.minus = &b.Button(front, "MinusButton", "-", TopLeft(textX, -280, 96, 96));
    style::SecondaryButton(*cell.minus);
    cell.quatityText = &style::TextLabel(b, front, "QuantityText", "1", FontRole::Number, TopLeft(textX + 100, -280, 90, 96));
    cell.plus = &b.Button(front, "PlusButton", "", TopLeft(textX + 194, -280, 96, 96));
    style::IconButton(*cell.plus, icon::Add);
    cell.buyButton = &b.Button(front, "BuyButton", "BUY", TopLeft(textX + 310, -270, 220, 110));
    style::PrimaryButton(*cell.buyButton);
    auto& info = b.Button(front, "InfoButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS, -Theme::SpaceS}, {96, 96}));
    style::IconButton(info, icon::Info);

    auto& back = b.Panel(root, "BackFace", engine::Stretch());
    cell.flipBackObject = &back;
    cell.descriptionText = &style::TextLabel(b, back, "DescriptionText", "", FontRole::Body,
                                  TopLeft(textX, -Theme::SpaceS, 520, COMBO_CELL_HEIGHT - 3 * Theme::SpaceL));
    auto& turn = b.Button(back, "FlipBackButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS, -Theme::SpaceS}, {96, 96}));
    style::IconButton(turn, icon::ChevronLeft);
    // A new cell starts on its front. SetDataForCombos later sets both faces from the bundle's
    // isFlipped.
    back.SetActive(false);

    auto& popup = b.Image(root, "Popup", Theme::Surface, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceS}, {-Theme::SpaceL, 72}));
    popup.SetCornerRadius(Theme::RadiusSmall);
    popup.SetRaycastTarget(false);
    cell.popup = &popup.gameObject();
    cell.popupText = &style::TextLabel(b, popup.gameObject(), "PopupText", "", FontRole::Caption, engine::Stretch());
    // Hidden until ShowStepper finds a message to show.
    popup.gameObject().SetActive(false);

    cell.plus->onClick.Add([self] { if (self) self->OnPlusAction(); });
    cell.minus->onClick.Add([self] { if (self) self->OnMinusAction(); });
    cell.buyButton->onClick.Add([self] { if (self) self->BuyAreanaButtonAction(); });
    // Info and the back arrow share one action, which picks the direction from isFlipped.
    info.onClick.Add([self] { if (self) self->FlipButtonAction(); });
    turn.onClick.Add([self] { if (self) self->FlipButtonAction(); });
    return cell;
}

void LoadComboPicture(StoreComboItem& cell, const std::string& url) {
    engine::GameObject* picture = cell.gameObject().FindChild("Icon/FlipPanel/Icon");
    engine::GameObject* shine = cell.gameObject().FindChild("Icon/Shine");
    auto* loader = picture ? picture->GetComponent<RemoteImageBehaviour>() : nullptr;
    // With nothing to load no callback would come, so the shine is hidden here.
    if (!loader || url.empty()) {
        if (shine) shine->SetActive(false);
        return;
    }
    // The callback ignores its arguments, so the shine goes whatever result the loader reports.
    // Its Ref is tested because the cell may have been removed during the load.
    loader->Load(url, true, [shine = engine::Ref<engine::GameObject>(shine)](auto&&...) {
        if (shine) shine->SetActive(false);
    });
}

}  // namespace game
