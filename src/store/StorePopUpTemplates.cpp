/*
 * Builds three pop-ups in code and registers them by path: the pack list, the coin bundle list and
 * the VIP notice. Each has a stretched root with a darkening image, and a centred panel with a
 * button that closes it. The two list pop-ups hand their scroll content to a view component, which
 * later fills it with rows and also handles the close. The VIP notice has no view, so its button
 * destroys the root directly.
 */
#include "src/store/StorePopUpTemplates.h"

#include "src/store/StoreCoinsScrollView.h"
#include "src/store/StorePackScrollView.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

const engine::Color DIM{0, 0, 0, 0.6f};
const engine::Color FRAME = engine::Color::FromBytes(20, 40, 80);
constexpr float COIN_SIDE = 96;

// A text of the coins pop-up in the role's look.
engine::Text& Themed(engine::Text& text, FontRole role) {
    // The text is returned so that a caller can go on to its object, as VipText does to hide
    // itself.
    style::Label(text, role);
    return text;
}

engine::GameObject& BuildStorePopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StorePopUPPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(DIM);
    auto& view = root.AddComponent<StorePackScrollView>();
    // FrameBG and Frame are siblings of one size: the first carries the colour, the second the
    // title, list and button. They must be resized together.
    view.m_FrameBG = &b.Image(root, "FrameBG", FRAME, engine::Centered(940, 1342)).gameObject();
    view.m_Frame = &b.Panel(root, "Frame", engine::Centered(940, 1342));
    view.m_FramePattern = &b.Panel(*view.m_Frame, "FramePattern", engine::Stretch());
    b.Text(*view.m_Frame, "TitleText", "PACKS", engine::TopBand(120));
    auto& scroll = b.ScrollList(*view.m_Frame, "Scroll", engine::Centered(940, 1290));
    view.m_Scroll = &scroll.gameObject();
    // UpdateGrid puts its rows under this object and draws nothing while it is unset.
    view.content = &scroll.content->gameObject();
    auto& close = b.Button(*view.m_Frame, "CloseButton", "X", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {120, 120}));
    const engine::Ref<StorePackScrollView> self(&view);
    // The handler tests a Ref instead of holding a bare pointer, so a click that comes after the
    // view has gone does nothing.
    close.onClick.Add([self] { if (self) self->OnCloseButtonAction(); });
    return root;
}

engine::GameObject& BuildCoinsPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("CoinsPopUpPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& card = b.Image(root, "Panel", engine::Color::White(), engine::Centered(940, 1500));
    style::Panel(card);
    auto& panel = card.gameObject();
    Themed(b.Text(panel, "TitleText", "", engine::TopBand(120)), FontRole::Heading);
    Themed(b.Text(root, "Text", "", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 560}, {900, 160})), FontRole::Body);
    // VipText lies on exactly the same spot as Text, 560 above the centre, and starts hidden.
    // Showing one calls for hiding the other, or the two overlap.
    Themed(b.Text(root, "VipText", "BUY ANY COIN BUNDLE TO UNLOCK VIP ACCESS",
                  engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 560}, {900, 160})),
           FontRole::Body)
        .gameObject()
        .SetActive(false);
    auto& scroll = b.ScrollList(root, "CoinsScrollPanel", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {940, 1100}));
    // The view sits on the scroll list, not on the root. It needs popUp to remove the whole pop-up
    // on closing; without it only the list would go.
    auto& view = scroll.gameObject().AddComponent<StoreCoinsScrollView>();
    view.popUp = &root;
    view.content = &scroll.content->gameObject();
    // The back key component is on the root, which is active while the list that holds the view is
    // still hidden.
    root.AddComponent<StoreCoinsPopUpBackKey>().view = &view;
    // The list and NetworkText both start hidden, so a new pop-up shows neither bundles nor the
    // connection notice until something turns one of them on.
    scroll.gameObject().SetActive(false);
    Themed(b.Text(root, "NetworkText", "NO INTERNET CONNECTION", engine::Centered(900, 160)), FontRole::Body).gameObject().SetActive(false);
    auto& close = b.Button(panel, "CloseButton", "X",
                           engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS, -Theme::SpaceS}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(close, icon::Close);
    // The coin beside the title: drawing only, nothing looks it up.
    b.Image(panel, "CoinArt", engine::Color::White(), engine::Anchored({0, 1}, {0, 1}, {0, 1}, {Theme::SpaceM, -Theme::SpaceS}, {COIN_SIDE, COIN_SIDE}))
        .SetArt(art::Coin());
    const engine::Ref<StoreCoinsScrollView> self(&view);
    const engine::Ref<engine::GameObject> popUp(&root);
    // With the view alive, the close runs its callback and sound before the pop-up goes. If the
    // view has gone but the root remains, the root is destroyed without either, so the button
    // still closes the pop-up.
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
    root.AddComponent<engine::Image>().SetColor(DIM);
    auto& panel = b.Image(root, "Panel", FRAME, engine::Centered(900, 700)).gameObject();
    b.Text(panel, "TitleText", "YOU ARE NOW A VIP", engine::TopBand(160));
    auto& ok = b.Button(panel, "OkButton", "OK", engine::BottomBand(140));
    const engine::Ref<engine::GameObject> self(&root);
    ok.onClick.Add([self] { if (self) engine::Destroy(self.get()); });
    return root;
}

}  // namespace

void RegisterStorePopUpTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/Views/StorePopUPPanel", BuildStorePopUp);
    engine::Resources::RegisterTemplate("Prefabs/Store/CoinsPopUpPanel", BuildCoinsPopUp);
    engine::Resources::RegisterTemplate("Prefabs/DailyBonus/VIPPopUp", BuildVIPPopUp);
}

}  // namespace game
