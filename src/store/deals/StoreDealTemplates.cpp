/*
 * Builds the object trees behind the store's deal grid, the home deal tile and two dialogs.
 * BuildDealsPanel makes one deal cell under an inactive holder, hands it to the grid as the model
 * for its cells, and links the grid and the StoreDealsScrollView to each other. The builders also
 * fill the component fields, such as texts and switchable objects, and tie button clicks to
 * component methods. Object names count as much as fields, because GridStoreDealsTable addresses
 * the pictures by path. The home tile and the dialogs are only registered here, as builder
 * functions under resource paths.
 */
#include "src/store/deals/StoreDealTemplates.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/store/deals/DealItem.h"
#include "src/store/deals/DealStock.h"
#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/deals/StoreDealsScrollView.h"
#include "src/ui/Icons.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr int DEAL_CELL_HEIGHT = 1120;
constexpr float TITLE_HEIGHT = 120;  // the panel's own title above the grid
constexpr float STORE_DEAL_PICTURE_HEIGHT = 380;

// Makes two siblings that share one layout: a gift glyph whose name ends in Glyph, then the
// picture panel. The panel is what comes back, so children added to the result, such as the deal
// cell's FlipPanel, hang under the picture and not under the glyph.
engine::GameObject& RemotePicture(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                  const engine::Layout& layout) {
    auto& glyph = style::TextLabel(b, parent, name + "Glyph", icon::Gift, FontRole::Icon, layout);
    glyph.SetFontSize(160);
    glyph.SetColor(Theme::Line);
    auto& picture = b.Panel(parent, name, layout);
    picture.AddComponent<engine::RawImage>();
    picture.AddComponent<RemoteImageBehaviour>();
    return picture;
}

// A deal cell: the front (banner, name, timer, BUY) and the back (picture and description).
engine::GameObject& BuildDealCell(engine::TemplateBuilder& b, engine::GameObject& parent) {
    // The cell is SpaceS smaller each way than the CELL_WIDTH by DEAL_CELL_HEIGHT slot the grid is
    // built with, which leaves the gap between neighbours.
    auto& face = b.Image(parent, "StoreDealItem", Theme::Surface,
                         engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0},
                                          {storeui::CELL_WIDTH - Theme::SpaceS, DEAL_CELL_HEIGHT - Theme::SpaceS}));
    style::Panel(face);
    face.SetCornerRadius(Theme::RadiusMedium);
    auto& root = face.gameObject();
    root.AddComponent<LayoutAnchor>();
    root.AddComponent<Panel>();
    auto& cell = root.AddComponent<StoreDealItem>();
    const engine::Ref<StoreDealItem> self(&cell);
    auto& views = b.Panel(root, "Views", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceS, -Theme::SpaceS}));
    auto& frame = RemotePicture(b, views, "Icon", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, STORE_DEAL_PICTURE_HEIGHT}));
    // The nesting Icon, FlipPanel, Icon has to match GridStoreDealsTable::PicturePaths, which
    // lists Icon/FlipPanel/Icon and Icon. Renaming or moving one of these objects means changing
    // that list too.
    auto& flip = b.Panel(frame, "FlipPanel", engine::Stretch());
    RemotePicture(b, flip, "Icon", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceL, -Theme::SpaceL}));
    cell.flipBackObject = &flip;
    // The cell starts on its front side, so the back is hidden.
    flip.SetActive(false);
    auto& shine = b.Image(views, "Shine", Theme::SurfaceRaised, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, STORE_DEAL_PICTURE_HEIGHT}));
    shine.SetCornerRadius(Theme::RadiusSmall);
    // The shine lies over the whole picture strip; with raycasts off it does not take the taps
    // meant for what is beneath it.
    shine.SetRaycastTarget(false);
    cell.shineObject = &shine.gameObject();

    auto& front = b.Panel(views, "Front", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    cell.flipObject = &front;
    cell.dealTypeText = &style::TextLabel(b, front, "DealTypeText", "DEAL", FontRole::Heading,
                               engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -STORE_DEAL_PICTURE_HEIGHT - Theme::SpaceS}, {0, 72}));
    // Offsets run down from the top of Front. The description starts at 380 + 96 = 476 and is 90
    // high, so it ends at 566, and the badge follows from 576 to 946. The 72-high type text above
    // starts at 380 + SpaceS, so it stays clear of the description only while SpaceS is at most
    // 24.
    cell.descriptionText = &style::TextLabel(b, front, "DescriptionText", " ", FontRole::Caption,
                                  engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -STORE_DEAL_PICTURE_HEIGHT - 96}, {0, 90}));
    auto& badge = b.Image(front, "VipBadge", Theme::SurfaceRaised,
                          engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -STORE_DEAL_PICTURE_HEIGHT - 196}, {0, 370}));
    badge.SetCornerRadius(Theme::RadiusSmall);
    cell.vipBonusImage = &badge.gameObject();
    // The badge's text carries its own large sizes for the hours and the multiplier.
    cell.vipText = &style::TextLabel(b, badge.gameObject(), "VipText", " ", FontRole::Caption,
                          engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceM, -Theme::SpaceS}));
    cell.vipText->SetResizeTextForBestFit(false);
    cell.vipText->SetColor(Theme::Text);
    // Anchored by its centre to the badge's top right corner: 64 high, it stands half above the
    // edge, and 136 wide at offset -56 it reaches 12 past the right side.
    auto& multiplier = b.Image(badge.gameObject(), "Multiplier", Theme::Primary,
                               engine::Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {-56, 0}, {136, 64}));
    style::Pill(multiplier);
    // Set after the Pill style so that Primary is the colour that stays.
    multiplier.SetColor(Theme::Primary);
    cell.vipMultiplierText = &style::TextLabel(b, multiplier.gameObject(), "MultiplierText", "1x", FontRole::Button, engine::Stretch());
    cell.vipMultiplierText->SetColor(Theme::OnPrimary);
    badge.gameObject().SetActive(false);

    // The button covers 280 to 368 from the top, just inside the 380-high picture. It and BUY hang
    // from Views and not from Front, so hiding Front leaves both in place.
    auto& turn = b.Button(views, "FlipButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, -STORE_DEAL_PICTURE_HEIGHT + 100}, {88, 88}));
    style::IconButton(turn, icon::Trade);
    turn.onClick.Add([self] { if (self) self->FlipButtonAction(); });
    auto& buy = b.Button(views, "BuyButton", "$ 0", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceS},
                                                                     {360, Theme::ButtonHeight - 24}));
    style::PrimaryButton(buy);
    buy.onClick.Add([self] { if (self) self->OnBuyButtonAction(); });
    // Relies on the button's label being a child named Text.
    cell.priceText = buy.gameObject().FindChild("Text")->GetComponent<engine::Text>();

    // The timer and the one-time tag hang from the root, so they sit in its corners without the
    // inset of Views. They take opposite corners, and both start hidden.
    auto& timer = b.Image(root, "TimerPanel", Theme::Badge, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {260, 64}));
    timer.SetCornerRadius(Theme::RadiusSmall);
    cell.timerObject = &timer.gameObject();
    cell.dealTimerText = &style::TextLabel(b, timer.gameObject(), "TimerText", " ", FontRole::Caption, engine::Stretch());
    cell.dealTimerText->SetColor(Theme::Text);
    timer.gameObject().SetActive(false);
    auto& once = b.Image(root, "OneTimeOfferPanel", Theme::Secondary, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {260, 64}));
    once.SetCornerRadius(Theme::RadiusSmall);
    style::TextLabel(b, once.gameObject(), "OneTimeText", "ONE TIME OFFER", FontRole::Caption, engine::Stretch()).SetColor(Theme::Text);
    cell.oneTimeObject = &once.gameObject();
    once.gameObject().SetActive(false);
    return root;
}

engine::GameObject& BuildHomeDealItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("DealItem", engine::Centered(920, 420));
    auto& tile = root.AddComponent<DealItem>();
    const engine::Ref<DealItem> self(&tile);
    auto& button = b.Button(root, "DealButton", "DEAL OF THE DAY", engine::Stretch());
    style::Panel(*button.gameObject().GetComponent<engine::Image>());
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>()) style::Label(*label, FontRole::Title);
    // The handler holds a Ref and tests it, so a click after the tile is gone does nothing.
    button.onClick.Add([self] { if (self) self->TapAction(); });
    auto& picture = b.Panel(button.gameObject(), "Icon", engine::Stretch());
    tile.icon = &picture.AddComponent<engine::RawImage>();
    tile.picture = &picture.AddComponent<RemoteImageBehaviour>();
    auto& popUp = b.Panel(root, "PopUpPicture", engine::Stretch());
    // The RawImage is disabled and its object inactive, so the tile itself does not draw this
    // picture; it only keeps the behaviour that belongs to it.
    popUp.AddComponent<engine::RawImage>().SetEnabled(false);
    tile.popUpPicture = &popUp.AddComponent<RemoteImageBehaviour>();
    popUp.SetActive(false);
    return root;
}

// The standard dialog under the deal dialogs' names.
template <const char* NAME>
engine::GameObject& BuildStandardAlert(engine::TemplateBuilder& b) {
    // The standard alert is looked up when a dialog is built, not when it is registered, so the
    // order of registration does not matter. Without it the caller still gets an object of the
    // right name, an empty stretched panel.
    if (const engine::Template* standard = engine::Resources::Load(AlertViewController::ALERT_VIEW_PATH)) {
        engine::GameObject& root = standard->build(b);
        root.SetName(NAME);
        return root;
    }
    return b.Panel(NAME, engine::Stretch());
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char PURCHASE_ALERT_NAME[] = "DealPurchaseAlertView";
constexpr char DEAL_ALERT_NAME[] = "DealAlertView";

}  // namespace

void BuildDealsPanel(engine::TemplateBuilder& b, engine::GameObject& panel) {
    auto& templates = b.Object(panel, "Templates");
    // The inactive parent keeps the model cell off the screen while the cell's own active flag
    // stays on.
    templates.SetActive(false);
    auto& cell = BuildDealCell(b, templates);
    auto& view = panel.AddComponent<StoreDealsScrollView>();
    // The grid is two cells wide. It is TITLE_HEIGHT shorter than the panel and moved down by half
    // of that, so only the top gives way: in a panel 2000 high it is 1880 high and runs from 120
    // down to 2000.
    auto& list = storeui::BuildGrid(b, panel, "Scroll",
                                    engine::Anchored({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, -TITLE_HEIGHT / 2},
                                                     {2.0f * storeui::CELL_WIDTH, -TITLE_HEIGHT}),
                                    cell, DEAL_CELL_HEIGHT);
    auto& grid = list.AddComponent<GridStoreDealsTable>();
    grid.adataObject = &view;
    view.dealTableView = &grid;
    // Switched on after both links are set, so the table has its deals' owner by the time it is
    // active.
    list.SetActive(true);
    view.wipText = &storeui::Notice(b, panel, "WipText");
}

void RegisterDealTemplates() {
    engine::Resources::RegisterTemplate(DealItem::TEMPLATE_PATH, BuildHomeDealItem);
    engine::Resources::RegisterTemplate(DealStock::PURCHASE_ALERT_PATH, BuildStandardAlert<PURCHASE_ALERT_NAME>);
    engine::Resources::RegisterTemplate(DealStock::DEAL_ALERT_PATH, BuildStandardAlert<DEAL_ALERT_NAME>);
}

}  // namespace game
