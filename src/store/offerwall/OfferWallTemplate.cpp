/*
 * Builds the earn-coins panel in code and registers the builder under OfferWallView's path. The
 * panel is a title above one card with an icon, a text and three buttons, and each button calls
 * one method of the OfferWallView on the root.
 */
#include "src/store/offerwall/OfferWallView.h"

#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

engine::GameObject& BuildOfferWallPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("OfferWallPanel", engine::BelowTop(Theme::TopBarHeight));
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<OfferWallView>();
    view.viewName = "OfferWallPanel";
    // The click handlers share this Ref and test it, so a click after the view has gone does
    // nothing.
    const engine::Ref<OfferWallView> self(&view);
    style::Label(b.Text(root, "TitleText", "EARN FREE COINS", engine::TopBand(140)), FontRole::Heading);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -180}, {920, 1080}));
    style::Panel(card);
    auto& panel = card.gameObject();
    auto& icon = b.Text(panel, "Icon", icon::Coins, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {220, 220}));
    style::Label(icon, FontRole::Icon);
    icon.SetFontSize(180);
    icon.SetColor(Theme::Coin);
    auto& body = b.Text(panel, "BodyText", "WATCH VIDEOS AND COMPLETE OFFERS TO EARN COINS, THEN CLAIM THEM HERE.",
                        engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -290}, {-100, 180}));
    style::Label(body, FontRole::Body);
    // Builds one button of the card, centred, with its top edge y from the card's top; negative
    // values go down. The first two rows are 160 apart and the claim button follows after 180,
    // which sets it off slightly. The lambda captures b and panel by reference, so it must not
    // outlive this function.
    const auto row = [&](const char* name, const char* label, float y) -> engine::Button& {
        return b.Button(panel, name, label, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    };
    auto& wall = row("OfferWallButton", "OFFER WALL", -520);
    style::SecondaryButton(wall);
    wall.onClick.Add([self] { if (self) self->ShowBanner(); });
    auto& video = row("VideoButton", "WATCH VIDEO", -680);
    style::SecondaryButton(video);
    video.onClick.Add([self] { if (self) self->ShowVideo(); });
    auto& claim = row("ClaimButton", "CLAIM COINS", -860);
    style::PrimaryButton(claim);
    claim.onClick.Add([self] { if (self) self->ClaimOfferWallCoins(); });
    return root;
}

}  // namespace

void RegisterOfferWallTemplate() { engine::Resources::RegisterTemplate(OfferWallView::TEMPLATE_PATH, BuildOfferWallPanel); }

}  // namespace game
