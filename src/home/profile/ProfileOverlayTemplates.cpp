/*
 * Builds the showcase row, the team list item, the favourite-team panel and the nick-name panel in
 * code, and registers each builder under the path constant its view declares. A builder creates
 * the objects, adds the behaviour that drives them and stores the parts in that behaviour's
 * fields, so a part left out here stays null there. Button handlers reach the behaviour through an
 * engine::Ref and do nothing once it is gone.
 */
#include "src/home/profile/ProfileNickNamePanel.h"
#include "src/home/profile/ProfileRows.h"
#include "src/home/profile/ProfileTeamEditPanel.h"
#include "src/home/profile/ProfileView.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Leaves 15 above and 15 below the 190-high picture frame, which is centred in the row.
constexpr float SHOWCASE_ROW = 220;

// The text starts empty. The alignment is set after the style call, so it holds whatever the style
// does.
engine::Text& LeftLabel(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                        const engine::Layout& layout, FontRole role) {
    auto& text = style::TextLabel(b, parent, name, "", role, layout);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

// A row's box: anchored to the top of its list, placed by the list.
engine::GameObject& RowBox(engine::TemplateBuilder& b, const std::string& name, float height) {
    auto& row = b.Panel(name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}));
    auto& box = b.Image(row, "Box", Theme::Surface, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::SpaceS}));
    style::Panel(box);
    return row;
}

engine::GameObject& BuildShowcaseRow(engine::TemplateBuilder& b) {
    auto& row = RowBox(b, "ShowcaseRow", SHOWCASE_ROW);
    auto& cell = row.AddComponent<ProfileShowcaseRow>();
    auto& frame = b.Image(row, "PictureFrame", Theme::SurfaceRaised, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {140, 190}));
    auto& picture = b.Panel(frame.gameObject(), "Picture", engine::Stretch());
    auto& raw = picture.AddComponent<engine::RawImage>();
    // The loader sits on the same object as the RawImage and is handed it explicitly; the cell
    // keeps the loader, not the image.
    cell.picture = &picture.AddComponent<RemoteImageBehaviour>();
    cell.picture->_RawImage = &raw;
    // The label starts 200 from the left, clear of the picture, and is 240 narrower than the row,
    // which leaves 40 at the right: in a 1000-wide row it runs from 200 to 960.
    cell.nameText = &LeftLabel(b, row, "NameText", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {200, 0}, {-240, 0}), FontRole::Body);
    return row;
}

engine::GameObject& BuildTeamItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TeamItem", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TeamEditPanelView::TEAM_ROW}));
    // The root keeps the full TEAM_ROW height for the list, while the visible button is SpaceXS
    // lower and centred in it, so stacked items show a gap between them.
    auto& button = b.Button(root, "Panel", "", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::SpaceXS}));
    button.GetComponent<engine::Image>()->SetColor(Theme::Surface);
    auto& cell = root.AddComponent<TeamCell>();
    const engine::Ref<TeamCell> self(&cell);
    button.onClick.Add([self] { if (self) self->TapAction(); });
    auto& row = button.gameObject();
    cell.logo = &b.Image(row, "Logo", Theme::SurfaceRaised, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {110, 110}));
    // Starts at 160, past the logo, and ends 140 before the right edge, where the check mark goes.
    cell.nameText = &LeftLabel(b, row, "NameText", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {160, 0}, {-300, 0}), FontRole::Body);
    auto& mark = b.Text(row, "Selected", icon::Check, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceM, 0}, {110, 110}));
    // The check is a character and not a picture, so it needs the icon font role to show as one.
    style::Label(mark, FontRole::Icon);
    mark.SetColor(Theme::Primary);
    cell.selected = &mark.gameObject();
    return root;
}

engine::GameObject& BuildTeamEditPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TeamEditPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    // Off while the parts are added and on again at the end, so that the view does not go live
    // with content and saveButton still unset.
    root.SetActive(false);
    auto& view = root.AddComponent<TeamEditPanelView>();
    const engine::Ref<TeamEditPanelView> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(960, 1500));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "FAVOURITE TEAM", engine::TopBand(130)), FontRole::Heading);
    // In the 960 by 1500 card the list is 900 by 1140. Shifted up by 20, it leaves 160 at the top,
    // 30 more than the title band, and 200 at the bottom for the buttons.
    auto& scroll = b.ScrollList(panel, "List", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-60, -360}));
    view.content = &scroll.content->gameObject();
    // The buttons are 400 wide with centres 220 either side of the middle: this one spans -420 to
    // -20 and SAVE 20 to 420, a gap of 40.
    auto& cancel = b.Button(panel, "CancelButton", "CANCEL", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-220, 40}, {400, Theme::ButtonHeight}));
    style::SecondaryButton(cancel);
    cancel.onClick.Add([self] { if (self) self->OnCancelAction(); });
    auto& save = b.Button(panel, "SaveButton", "SAVE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {220, 40}, {400, Theme::ButtonHeight}));
    style::PrimaryButton(save);
    save.onClick.Add([self] { if (self) self->OnSaveAction(); });
    view.saveButton = &save;
    root.SetActive(true);
    return root;
}

engine::GameObject& BuildNickNamePanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("NickNamePanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    // Inactive until the fields are filled: ChangeNickName::Awake hides warningText and outline
    // and remembers the field's hint, and it would skip all three if it ran while they were null.
    root.SetActive(false);
    auto& view = root.AddComponent<ChangeNickName>();
    const engine::Ref<ChangeNickName> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 720));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "CHOOSE A NEW NICK NAME", engine::TopBand(130)), FontRole::Heading);
    style::Label(b.Text(panel, "MessageText", "Your nick name is no longer allowed. Please pick another one.",
                        engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {-80, 120})),
                 FontRole::Body);
    // A filled box 16 wider and higher than the field and starting 8 above it, so an 8-wide rim
    // shows all round. It is added before the field so that the field lies on top; the other order
    // would cover the input.
    auto& outline = b.Image(panel, "Outline", Theme::Danger, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -272}, {776, 136}));
    view.outline = &outline.gameObject();
    view.nickNameField = &b.InputField(panel, "NickNameField", "Nick name", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -280}, {760, 120}));
    // The field ends 280 + 120 = 400 below the card's top, so the warning begins 20 under it.
    // SaveButtonAction supplies the text.
    auto& warning = b.Text(panel, "WarningText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -420}, {-80, 70}));
    style::Label(warning, FontRole::Caption);
    warning.SetColor(Theme::Danger);
    view.warningText = &warning;
    auto& save = b.Button(panel, "SaveButton", "SAVE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(save);
    save.onClick.Add([self] { if (self) self->SaveButtonAction(); });
    root.SetActive(true);
    return root;
}

}  // namespace

void RegisterProfileOverlayTemplates() {
    engine::Resources::RegisterTemplate(ProfileView::SHOWCASE_ROW_PATH, BuildShowcaseRow);
    engine::Resources::RegisterTemplate(TeamEditPanelView::TEAM_ITEM_PATH, BuildTeamItem);
    engine::Resources::RegisterTemplate(ProfileView::TEAM_EDIT_PATH, BuildTeamEditPanel);
    engine::Resources::RegisterTemplate(ChangeNickName::TEMPLATE_PATH, BuildNickNamePanel);
}

}  // namespace game
