/*
 * Builds a full-size overlay with a centred card and closes it from either of two buttons.
 * RegisterTemplate ties the builder to PATH; the builder adds the VipAlertView component, fills
 * its text references and connects the buttons to its handlers. Both handlers end in Close, which
 * plays the tap sound and destroys the object.
 */
#include "src/store/vip/VipAlertView.h"

#include "src/core/GameServices.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace game {

namespace {

engine::GameObject& BuildVipAlertView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("VipAlertView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& view = root.AddComponent<VipAlertView>();
    // The button handlers capture this reference by value and test it before each call, so they
    // hold no bare pointer to the view.
    const engine::Ref<VipAlertView> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(900, 760));
    style::Panel(card);
    auto& panel = card.gameObject();
    auto& close = b.Button(panel, "CloseButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS, -Theme::SpaceS}, {96, 96}));
    style::IconButton(close, icon::Close);
    close.onClick.Add([self] { if (self) self->OnTapAction(); });
    b.Image(panel, "Emblem", engine::Color::White(), engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Theme::SpaceL}, {180, 180}))
        .SetArt(art::Emblem());
    view.TimerText = &b.Text(panel, "TimerText", "VIP ACCESS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -240}, {0, 120}));
    style::Label(*view.TimerText, FontRole::Title);
    // Kept on the view, like TimerText, so that code holding the view can reach the text later.
    view.DescritionText = &b.Text(panel, "DescritionText", "VIP MEMBERS GET THIS FIRST. MAKE A COIN PURCHASE IN THE STORE TO BECOME ONE !",
                                  engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-2 * Theme::SpaceL, -440}));
    style::Label(*view.DescritionText, FontRole::Body);
    auto& store = b.Button(panel, "StoreButton", "STORE",
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(store);
    store.onClick.Add([self] { if (self) self->OnStoreButtonAction(); });
    return root;
}

}  // namespace

void VipAlertView::OnTapAction() { Close(); }

void VipAlertView::OnStoreButtonAction() { Close(); }

void VipAlertView::Close() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The component sits on the root, so this removes the whole notice with its overlay, not just
    // the card.
    engine::Destroy(&gameObject());
}

// Must run before PATH is asked for, since it is what links the path to the builder.
void VipAlertView::RegisterTemplate() { engine::Resources::RegisterTemplate(PATH, BuildVipAlertView); }

}  // namespace game
