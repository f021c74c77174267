#pragma once

#include "src/core/chrome/AvatarPicture.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/Ref.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

// Pieces the contest templates share.
namespace game::contest_parts {

inline engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                           const std::string& text, const engine::Layout& at, FontRole role) {
    return style::TextLabel(b, parent, name, text, role, at);
}

// A button whose tap calls action on the view while the view lives.
template <typename View>
engine::Button& Action(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                       const std::string& label, const engine::Layout& at, View& view, void (View::*action)(),
                       bool primary = true) {
    auto& button = b.Button(parent, name, label, at);
    primary ? style::PrimaryButton(button) : style::SecondaryButton(button);
    button.onClick.Add([self = engine::Ref<View>(&view), action] {
        if (self) (self.get()->*action)();
    });
    return button;
}

// A list row template's root: full width, height tall in its column, on a panel.
inline engine::GameObject& RowRoot(engine::TemplateBuilder& b, const std::string& name, float height,
                                   engine::Color colour = Theme::Surface) {
    auto& root = b.Panel(name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}));
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, height);
    auto& ground = root.AddComponent<engine::Image>();
    ground.SetColor(colour);
    style::Panel(ground);
    return root;
}

// A pop-up's dimmed root and its framed panel of size.
inline engine::GameObject& PopUpFrame(engine::TemplateBuilder& b, engine::GameObject& root, engine::Vector2 size) {
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& frame = b.Image(root, "Frame", Theme::Surface, engine::Centered(size.x, size.y));
    style::Panel(frame);
    return frame.gameObject();
}

// A screen's background and its body between the top and bottom bars, less the header above
// it (the hub's title and tabs over a sub-screen beneath them).
inline engine::GameObject& ScreenBody(engine::TemplateBuilder& b, engine::GameObject& root, float header = 0) {
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    return b.Panel(root, "Body", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, Theme::BottomBarHeight},
                                                  {0, -Theme::TopBarHeight - Theme::BottomBarHeight - header}));
}

// A left-aligned label.
inline engine::Text& LeftLabel(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                               const engine::Layout& at, FontRole role) {
    auto& label = Label(b, parent, name, "", at, role);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

// A scroll list's content as a grid of cells of size, columns wide, growing with them.
inline engine::GameObject& Grid(engine::GameObject& content, engine::Vector2 cell, int columns) {
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({Theme::SpaceS, Theme::SpaceS});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                           engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

// A server picture on a raised ground that shows until it comes; the picture's image is the
// behaviour's raw image.
inline RemoteImageBehaviour& RemotePicture(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                           const engine::Layout& at) {
    auto& ground = b.Image(parent, name, Theme::SurfaceRaised, at);
    ground.SetRaycastTarget(false);
    auto& raw = ground.gameObject().AddComponent<engine::RawImage>();
    raw.SetRaycastTarget(false);
    auto& remote = ground.gameObject().AddComponent<RemoteImageBehaviour>();
    remote._RawImage = engine::Ref(&raw);
    return remote;
}

// A team logo's image, hidden until the logo comes (ContestPictures::ShowTeamLogo).
inline engine::Image& LogoSlot(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                               const engine::Layout& at) {
    auto& logo = b.Image(parent, name, engine::Color::White(), at);
    logo.SetRaycastTarget(false);
    logo.SetPreserveAspect(true);
    logo.gameObject().SetActive(false);
    return logo;
}

// A round avatar of side, with the person glyph until its picture comes (ContestPictures::ShowAvatar).
inline engine::Image& AvatarSlot(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                 const engine::Layout& at, float side) {
    auto& avatar = b.Image(parent, name, Theme::SurfaceRaised, at);
    avatar.SetRaycastTarget(false);
    MakeAvatarSlot(b, avatar, side);
    return avatar;
}

}  // namespace game::contest_parts
