/*
 * Builds the main settings screen and is the entry point that registers the settings templates.
 * The panel holds a title and a scroll list whose column stacks the sound row, the tappable rows
 * and the version line in the order they are created. SettingsTableView sits on the scroll object
 * and receives the row numbers. Rows whose visibility depends on the user are also stored in it,
 * so that SettingsView::Start can show or hide them.
 */
#include "src/home/settings/ChangePasswordView.h"
#include "src/home/settings/SettingsTableView.h"
#include "src/home/settings/SettingsView.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

constexpr float ROW_HEIGHT = 150;
constexpr float SETTINGS_TITLE_TOP = Theme::TopBarHeight + 40;
// The title is 150 high, so the list begins exactly at its lower edge.
constexpr float SETTINGS_LIST_TOP = SETTINGS_TITLE_TOP + 150;

// A row: its icon, its label and a chevron; a tap passes its number to the list.
engine::GameObject& SettingsRow(engine::TemplateBuilder& b, engine::GameObject& content, SettingsTableView& list,
                                const std::string& name, const std::string& label, const char* glyph, int row) {
    auto& button = b.Button(content, name, "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ROW_HEIGHT}));
    // This relies on the builder giving the button an Image, as the result is used without a
    // check.
    button.GetComponent<engine::Image>()->SetColor(Theme::Surface);
    // The -1 leaves the preferred width unset, so just the height is stated to the layout.
    button.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(-1, ROW_HEIGHT);
    const engine::Ref<SettingsTableView> self(&list);
    // The row number is copied into the callback, and the list is reached through a Ref that is
    // checked at the time of the tap.
    button.onClick.Add([self, row] { if (self) self->OnTapAction(row); });
    auto& go = button.gameObject();
    style::Label(b.Text(go, "Icon", glyph, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceL, 0}, {100, 100})), FontRole::Icon);
    // The label starts 180 from the left, past the icon, and is 300 narrower than the row. In a
    // row 1000 wide it runs from 180 to 880, which keeps the last 120 for the chevron's side.
    auto& text = b.Text(go, "Label", label, engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {180, 0}, {-300, 0}));
    style::Label(text, FontRole::Body);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& chevron = b.Text(go, "Chevron", icon::ChevronRight, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceL, 0}, {100, 100}));
    style::Label(chevron, FontRole::Icon);
    chevron.SetColor(Theme::TextMuted);
    return go;
}

engine::Toggle& SoundToggle(engine::TemplateBuilder& b, engine::GameObject& row, const std::string& name, const std::string& label,
                            float x) {
    // Both anchors sit at the fraction x, so the toggle keeps its 220 width and is centred on that
    // point. In a row 1000 wide, 0.62 and 0.85 give 510 to 730 and 740 to 960; a much narrower row
    // would make the pair overlap.
    auto& toggle = b.Toggle(row, name, label, engine::Anchored({x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 100}));
    // The child names are those the builder gives its toggles, and "Background" and "Label" have
    // to exist because they are used unchecked.
    engine::GameObject& box = *toggle.gameObject().FindChild("Background");
    engine::ApplyLayout(box.transform(), engine::Stretch());
    // The checkmark is hidden because SettingsTableView::PaintToggle shows the chosen side by
    // colour. Stretching the background and the label turns the whole toggle into a button-like
    // box.
    if (engine::GameObject* mark = box.FindChild("Checkmark")) mark->SetActive(false);
    auto* text = toggle.gameObject().FindChild("Label")->GetComponent<engine::Text>();
    engine::ApplyLayout(text->gameObject().transform(), engine::Stretch());
    style::Label(*text, FontRole::Button);
    return toggle;
}

void SoundRow(engine::TemplateBuilder& b, engine::GameObject& content, SettingsTableView& list) {
    auto& row = b.Image(content, "SoundRow", Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ROW_HEIGHT}));
    row.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(-1, ROW_HEIGHT);
    auto& go = row.gameObject();
    auto& label = b.Text(go, "Label", "SOUND", engine::Anchored({0, 0}, {0.5f, 1}, {0, 0.5f}, {Theme::SpaceL, 0}, {0, 0}));
    style::Label(label, FontRole::Body);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    // Slot 1 is "on" and slot 0 is "off", as SettingsTableView reads them. Swapping them would
    // invert the saved preference.
    list.sound_toggles[1] = &SoundToggle(b, go, "SoundOnToggle", "ON", 0.62f);
    list.sound_toggles[0] = &SoundToggle(b, go, "SoundOffToggle", "OFF", 0.85f);
}

engine::GameObject& BuildSettingsPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SettingsPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // SettingsTableView::Awake uses the toggles and the version text, so the root stays inactive
    // until the rows are built and those references are set.
    root.SetActive(false);
    auto& view = root.AddComponent<SettingsView>();
    view.viewName = "SettingsPanel";
    style::Label(b.Text(root, "TitleText", "SETTINGS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -SETTINGS_TITLE_TOP}, {0, 150})),
                 FontRole::Title);
    auto& scroll = b.ScrollList(root, "SettingsTableView",
                                engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -SETTINGS_LIST_TOP}, {-2 * Theme::SpaceM, -SETTINGS_LIST_TOP - Theme::BottomBarHeight}));
    auto& list = scroll.gameObject().AddComponent<SettingsTableView>();
    view.settingsTableView = &list;
    engine::GameObject& content = scroll.content->gameObject();
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    // The column sets the widths and leaves the heights alone, which is why each child is created
    // with a height of its own.
    column.SetChildControl(true, false);
    // The content grows with its rows, so the scroll range follows the rows that are shown.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                             engine::ContentSizeFitter::FitMode::PreferredSize);
    SoundRow(b, content, list);
    SettingsRow(b, content, list, "ContactSupport", "CONTACT SUPPORT", icon::Mail, SettingsTableView::ContactSupport);
    // The returned object is kept because SettingsView::Start hides this row for some users; rows
    // that are always shown need no reference.
    list.changePasswordObject = &SettingsRow(b, content, list, "ChangePassword", "CHANGE PASSWORD", icon::Lock, SettingsTableView::ChangePassword);
    SettingsRow(b, content, list, "BlockedUsers", "BLOCKED USERS", icon::VisibilityOff, SettingsTableView::BlockedUsers);
    list.redeemPromoCodeObject = &SettingsRow(b, content, list, "RedeemPromoCode", "REDEEM PROMO CODE", icon::Gift, SettingsTableView::PromoCode);
    SettingsRow(b, content, list, "TermsOfService", "TERMS, FAQ AND PRIVACY", icon::Info, SettingsTableView::TermsOfService);
    list.referFriendObject = &SettingsRow(b, content, list, "ReferFriend", "REFER A FRIEND", icon::Person, SettingsTableView::ReferFriend);
    // This row and the next send the same number. OnTapAction decides between sign-up and log-out
    // by the session, and SettingsView::Start leaves one of the two visible.
    list.guestUser = &SettingsRow(b, content, list, "GuestUser", "SIGN UP AND KEEP YOUR PROGRESS", icon::Person, SettingsTableView::Account);
    list.accountObject = &SettingsRow(b, content, list, "Account", "LOG OUT", icon::Logout, SettingsTableView::Account);
    // Just the fixed word is set here; SettingsTableView::Awake appends the app version to it.
    auto& version = b.Text(content, "VersionText", "VERSION", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}));
    style::Label(version, FontRole::Caption);
    version.SetColor(Theme::TextMuted);
    version.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(-1, 100);
    list.versionText = &version;
    root.SetActive(true);
    return root;
}

}  // namespace

// Call this before the settings screen is opened, since its rows open templates by path. A new
// settings template needs its registration added here or in one of the functions called.
void RegisterSettingsTemplates() {
    engine::Resources::RegisterTemplate(SettingsView::TEMPLATE_PATH, BuildSettingsPanel);
    RegisterSettingsSubScreenTemplates();
    RegisterSettingsPageTemplates();
    RegisterContactSupportTemplate();
    RegisterChangePasswordTemplate();
}

}  // namespace game
