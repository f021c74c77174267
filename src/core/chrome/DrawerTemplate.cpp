#include "src/core/chrome/ChromeTemplates.h"
#include "src/core/navigation/TopPanel.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutIntent.h"
#include "engine/ui/Text.h"

namespace game {

// The notifications-and-news drawer: a sheet that slides in from the right edge, headed by its
// bell and title, with a picture of an empty bell until the notifications screen puts its list in it.
engine::GameObject& BuildDrawer(engine::TemplateBuilder& b, engine::GameObject& root) {
    // Anchored at the right edge: the drawer's local x is 0 when open, 950 (off screen) when closed.
    auto& holder = b.Panel(root, "DrawerHolder", engine::Anchored({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}));
    auto& drawer = b.Image(holder, "TransNotificationsAndNews", Theme::Surface,
                           engine::Anchored({0.5f, 0}, {0.5f, 1}, {1, 0.5f}, {TopPanel::DRAWER_CLOSED_X, 0}, {950, 0}));
    drawer.SetShadow({Theme::ShadowColour, {-Theme::ShadowDrop, 0}, Theme::ShadowBlur});
    auto& sheet = drawer.gameObject();
    // Parked beside the screen while closed.
    engine::DeclareLayoutLeeway(sheet, engine::LayoutIntent::MayLeaveScreen);
    auto& header = b.Image(sheet, "Header", Theme::SurfaceRaised, engine::TopBand(Theme::TopBarHeight));
    header.SetRaycastTarget(false);
    constexpr float TITLE_X = Theme::SpaceL + Theme::IconButtonSide + Theme::SpaceS;
    auto& bell = b.Text(header.gameObject(), "Icon", icon::Notifications,
                        engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceL, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::Label(bell, FontRole::Icon);
    bell.SetColor(Theme::Primary);
    bell.SetRaycastTarget(false);
    auto& title = b.Text(header.gameObject(), "TitleText", "NOTIFICATIONS & NEWS",
                         engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {TITLE_X, 0}, {-(TITLE_X + Theme::SpaceL), 0}));
    style::Label(title, FontRole::Heading);
    title.SetAlignment(engine::TextAnchor::MiddleLeft);
    title.SetRaycastTarget(false);
    b.Image(header.gameObject(), "Divider", Theme::Line, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, Theme::StrokeWidth}))
        .SetRaycastTarget(false);
    // What shows until the notifications screen fills the drawer.
    auto& empty = b.Panel(sheet, "EmptyState", engine::Centered(800, 320));
    auto& picture = b.Text(empty, "Icon", icon::Notifications, engine::TopBand(200));
    style::Label(picture, FontRole::Icon);
    picture.SetFontSize(2 * Theme::Font(FontRole::Icon).size);
    picture.SetColor(Theme::Line);
    picture.SetRaycastTarget(false);
    auto& caption = b.Text(empty, "EmptyText", "NOTHING NEW YET", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}));
    style::Label(caption, FontRole::Body);
    caption.SetColor(Theme::TextMuted);
    caption.SetRaycastTarget(false);
    return sheet;
}

}  // namespace game
