/*
 * Builds three full-screen pop-ups in code (the pack list, the coins list and the VIP notice) and
 * registers each builder under the path its pop-up is instantiated by. Each builder stretches a
 * root over its parent, tints it with the overlay colour and centres a card on it. The two list
 * pop-ups also keep a cell under an inactive object, and their grid is built from it. Object names
 * and nesting are part of the contract, since the code that opens the coins pop-up finds its texts
 * and list by path.
 */
#include "src/store/popups/StorePopUpTemplates.h"

#include "src/store/boxes/Box.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/cells/StoreGrids.h"
#include "src/store/packs/StorePackScrollView.h"
#include "src/store/vip/VIPBannerItemTemplate.h"
#include "src/store/vip/VipAlertView.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float COIN_SIDE = 96;
// Shared by the title bands of both list pop-ups and by the top inset of the pack grid, so the
// grid begins where the title ends.
constexpr float STORE_POP_UP_TITLE_HEIGHT = 120;

// A text of a pop-up in the role's look.
engine::Text& Themed(engine::Text& text, FontRole role) {
    // The text is handed back so that a caller can go on to its gameObject(), as the texts that
    // start hidden do.
    style::Label(text, role);
    return text;
}

// Anchors and pivot are all the parent's top right corner, so the negative offsets move the button
// inwards.
engine::Layout CloseCorner() {
    return engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS, -Theme::SpaceS}, {Theme::IconButtonSide, Theme::IconButtonSide});
}

// The frame and its background are siblings of equal size, not parent and child, so a resize has
// to reach both. The title, grid, notice and close button belong to the frame and follow it.
engine::GameObject& BuildStorePopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StorePopUPPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& templates = b.Object(root, "Templates");
    // The cell is only a pattern for the grid, so its holder is inactive and the cell itself is
    // not displayed.
    templates.SetActive(false);
    auto& cell = storeui::BuildPackCell(b, templates);
    auto& view = root.AddComponent<StorePackScrollView>();
    auto& frameBG = b.Image(root, "FrameBG", Theme::Surface, engine::Centered(1040, 1342));
    style::Panel(frameBG);
    view.m_FrameBG = &frameBG.gameObject();
    view.m_Frame = &b.Panel(root, "Frame", engine::Centered(1040, 1342));
    auto& pattern = b.Image(*view.m_Frame, "FramePattern", Theme::SurfaceRaised, engine::TopBand(STORE_POP_UP_TITLE_HEIGHT));
    pattern.SetCornerRadius(Theme::RadiusLarge);
    view.m_FramePattern = &pattern.gameObject();
    Themed(b.Text(*view.m_Frame, "TitleText", "PACKS", engine::TopBand(STORE_POP_UP_TITLE_HEIGHT)), FontRole::Heading);
    auto& list = storeui::BuildGrid(b, *view.m_Frame, "Scroll", storeui::Inset(STORE_POP_UP_TITLE_HEIGHT, Theme::SpaceS), cell,
                                    storeui::PACK_CELL_HEIGHT);
    auto& grid = list.AddComponent<GridStorePack>();
    // The link runs both ways: the grid takes the view as its data object, and the view keeps the
    // grid it refreshes.
    grid.adataObject = &view;
    view.grid = &grid;
    view.m_Scroll = &list;
    list.SetActive(true);
    view.wipText = &storeui::Notice(b, *view.m_Frame, "WipText");
    auto& close = b.Button(*view.m_Frame, "CloseButton", "", CloseCorner());
    style::IconButton(close, icon::Close);
    view.m_CloseButton = &close.gameObject();
    // The click handler keeps a Ref and tests it, so a click does nothing once the view is gone.
    const engine::Ref<StorePackScrollView> self(&view);
    close.onClick.Add([self] { if (self) self->OnCloseButtonAction(); });
    return root;
}

// The title lies inside the card, so its path is "Panel/TitleText", while the message, the list
// and the network notice hang directly on the root. Title and message start empty and are filled
// by the opener.
engine::GameObject& BuildCoinsPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("CoinsPopUpPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    auto& cell = storeui::BuildCoinsCell(b, templates);
    auto& card = b.Image(root, "Panel", engine::Color::White(), engine::Centered(1040, 1500));
    style::Panel(card);
    auto& panel = card.gameObject();
    Themed(b.Text(panel, "TitleText", "", engine::TopBand(STORE_POP_UP_TITLE_HEIGHT)), FontRole::Heading);
    Themed(b.Text(root, "Text", "", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 540}, {900, 160})), FontRole::Body);
    // Occupies the same rectangle as "Text", so whoever shows it must hide the other.
    Themed(b.Text(root, "VipText", "BUY ANY COIN BUNDLE TO UNLOCK VIP ACCESS",
                  engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 540}, {900, 160})),
           FontRole::Body)
        .gameObject()
        .SetActive(false);
    // Measured from the centre, the card reaches from -750 to 750, the title takes 630 to 750, the
    // message 460 to 620 and this list -650 to 450, so none of them overlap.
    auto& list = storeui::BuildGrid(b, root, "CoinsScrollPanel",
                                    engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {1020, 1100}),
                                    cell, storeui::COIN_CELL_HEIGHT);
    auto& view = list.AddComponent<StoreCoinsScrollView>();
    auto& grid = list.AddComponent<GridStoreCoins>();
    grid.adataObject = &view;
    view.grid = &grid;
    // The view sits on the list, not on the root, so it has to be told which object is the whole
    // pop-up.
    view.popUp = &root;
    root.AddComponent<StoreCoinsPopUpBackKey>().view = &view;
    Themed(b.Text(root, "NetworkText", "NO INTERNET CONNECTION", engine::Centered(900, 160)), FontRole::Body).gameObject().SetActive(false);
    auto& close = b.Button(panel, "CloseButton", "", CloseCorner());
    style::IconButton(close, icon::Close);
    // The coin beside the title: drawing only, nothing looks it up.
    b.Image(panel, "CoinArt", engine::Color::White(), engine::Anchored({0, 1}, {0, 1}, {0, 1}, {Theme::SpaceM, -Theme::SpaceS}, {COIN_SIDE, COIN_SIDE}))
        .SetArt(art::Coin());
    const engine::Ref<StoreCoinsScrollView> self(&view);
    const engine::Ref<engine::GameObject> popUp(&root);
    // If the view is gone but the pop-up is still there, the root is destroyed directly, so the
    // button still closes it.
    close.onClick.Add([self, popUp] {
        if (self) {
            self->OnCloseButtonAction();
        } else if (popUp) {
            engine::Destroy(popUp.get());
        }
    });
    return root;
}

engine::GameObject& BuildVIPPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("VIPPopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(900, 700));
    style::Panel(card);
    auto& panel = card.gameObject();
    b.Image(panel, "Emblem", engine::Color::White(), engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Theme::SpaceL}, {200, 200}))
        .SetArt(art::Emblem());
    // The anchors span the card's width and the width offset is 0, so the title is as wide as the
    // card, 900.
    Themed(b.Text(panel, "TitleText", "YOU ARE NOW A VIP", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {0, 160})),
           FontRole::Title);
    auto& ok = b.Button(panel, "OkButton", "OK",
                        engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(ok);
    const engine::Ref<engine::GameObject> self(&root);
    ok.onClick.Add([self] { if (self) engine::Destroy(self.get()); });
    return root;
}

}  // namespace

// Must run before a pop-up is instantiated by one of these paths. It also lets the pack reveal,
// the boxes, the VIP alert and the VIP banner item register theirs, so one call covers them.
void RegisterStorePopUpTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/Views/StorePopUPPanel", BuildStorePopUp);
    RegisterPackRevealTemplate();
    RegisterBoxTemplates();
    engine::Resources::RegisterTemplate("Prefabs/Store/CoinsPopUpPanel", BuildCoinsPopUp);
    engine::Resources::RegisterTemplate(StoreTemplates::VIP_POP_UP, BuildVIPPopUp);
    VipAlertView::RegisterTemplate();
    RegisterVIPBannerItemTemplate();
}

}  // namespace game
