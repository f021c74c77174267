/*
 * Builds the promo code, terms and referral panels in code and registers each under the path by
 * which SettingsTableView opens it. Each builder makes an inactive root, adds the view, creates
 * the widgets, stores references to them in the view and switches the root on last. Taps travel
 * the other way: a button's callback holds a Ref to the view and calls its action only while that
 * Ref still holds. The texts of the referral panel start empty and are filled by the opener.
 */
#include "src/home/settings/PromoCodeView.h"
#include "src/home/settings/SettingsReferFriendView.h"
#include "src/home/settings/SettingsTableView.h"
#include "src/home/settings/SettingsTermsView.h"
#include "src/home/settings/SettingsView.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr char TERMS_TEXT[] =
    "By playing you agree to play fair: one account per person, no automated play, no trading of accounts and "
    "respect for other fans in every chat. Coins, cards and packs have no cash value and stay in the game. "
    "We may suspend accounts that break these rules. The FAQ answers the common questions; the privacy policy "
    "says what we keep about you and why.";

// The terms' box on the 1080-wide canvas, inside the side margins.
constexpr float TERMS_WIDTH = 1080 - 2 * Theme::SpaceL;

engine::Text& Title(engine::TemplateBuilder& b, engine::GameObject& root, const std::string& title) {
    // Offsets from a top anchor are negative downwards. The title takes the 150 units from 40 to
    // 190 below the top bar, so content under it has to start at 190 or lower.
    auto& text = b.Text(root, "TitleText", title, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight - 40}, {0, 150}));
    style::Label(text, FontRole::Title);
    return text;
}

engine::Text& Paragraph(engine::TemplateBuilder& b, engine::GameObject& root, const std::string& name, const std::string& text,
                        float top, float height) {
    // The anchors span the parent's width, so the negative width is a margin: the label is two
    // SpaceL narrower than the parent, one on each side. The caller's top is a positive distance
    // down.
    auto& label = b.Text(root, name, text, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::SpaceL, height}));
    style::Label(label, FontRole::Body);
    return label;
}

engine::GameObject& BuildPromoCodePanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PromoCodePanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    // The root is inactive before the view is added, so that the view does not become active while
    // its field and text references are still unset. Keep new references above the final
    // SetActive(true).
    root.SetActive(false);
    auto& view = root.AddComponent<PromoCodeView>();
    const engine::Ref<PromoCodeView> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 680));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "REDEEM PROMO CODE", engine::TopBand(130)), FontRole::Heading);
    // The field runs from 170 to 290 below the card's top edge and the error line starts at 310,
    // which leaves a gap of 20.
    auto& field = b.InputField(panel, "PromoCodeField", "Enter your code", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170}, {760, 120}));
    view.promoCodeField = &field;
    // The cast leaves this reference null when the placeholder is missing or is not a Text, so
    // users of it have to allow for null.
    view.promoplaceHolderText = dynamic_cast<engine::Text*>(field.placeholder.get());
    auto& error = b.Text(panel, "ErrorMessageText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -310}, {-80, 80}));
    style::Label(error, FontRole::Caption);
    error.SetColor(Theme::Danger);
    view.errorMessageText = &error;
    // The two buttons are 380 wide and centred at -210 and 210, so they cover -400 to -20 and 20
    // to 400: a gap of 40 inside the 920-wide card.
    auto& cancel = b.Button(panel, "CancelButton", "CANCEL", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-210, 50}, {380, Theme::ButtonHeight}));
    style::SecondaryButton(cancel);
    cancel.onClick.Add([self] { if (self) self->OnCancelAction(); });
    auto& redeem = b.Button(panel, "RedeemButton", "REDEEM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {210, 50}, {380, Theme::ButtonHeight}));
    style::PrimaryButton(redeem);
    redeem.onClick.Add([self] { if (self) self->OnRedeemAction(); });
    root.SetActive(true);
    return root;
}

engine::GameObject& BuildTermsPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TOSViewPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    root.SetActive(false);
    auto& view = root.AddComponent<TermsOfUseView>();
    const engine::Ref<TermsOfUseView> self(&view);
    Title(b, root, "TERMS OF SERVICE");
    // The list starts 20 below the title's lower edge and has a fixed height of 760; longer text
    // scrolls.
    auto& scroll = b.ScrollList(root, "TermsScroll",
                                engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight - 210}, {-2 * Theme::SpaceL, 760}));
    engine::RectTransform& content = *scroll.content;
    // With both anchors at one corner the size delta is the absolute size.
    // TermsOfUseView::FitContent relies on this when it writes the measured width and height; the
    // zero height here lasts until then.
    content.SetAnchors({0, 1}, {0, 1});
    content.SetSizeDelta({TERMS_WIDTH, 0});
    view.textParentTrans = &content;
    // Laid out at twice the width and font size, drawn at half scale.
    auto& terms = b.Text(content.gameObject(), "TermsText", TERMS_TEXT,
                         engine::Anchored({0, 1}, {0, 1}, {0, 1}, {}, {TERMS_WIDTH / TermsOfUseView::TEXT_SCALE, 0}));
    Theme::Apply(terms, FontRole::Body);
    terms.SetAlignment(engine::TextAnchor::UpperLeft);
    // The role's font size is read back and doubled, so the style must be applied first: a size of
    // 40 becomes 80, which the half scale shows as 40 again.
    terms.SetFontSize(static_cast<int>(static_cast<float>(terms.fontSize()) / TermsOfUseView::TEXT_SCALE));
    // The pivot is the top left corner, so the shrunken text stays at the content's corner instead
    // of drifting towards the middle of its oversized box.
    terms.transform().SetLocalScale({TermsOfUseView::TEXT_SCALE, TermsOfUseView::TEXT_SCALE, 1});
    // Only the height follows the text. The width stays fixed, since it decides where the lines
    // wrap.
    terms.gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                                      engine::ContentSizeFitter::FitMode::PreferredSize);
    view.textTrans = &terms.transform();
    auto& faq = b.Button(root, "FAQButton", "FAQ", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + 200}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::SecondaryButton(faq);
    faq.onClick.Add([self] { if (self) self->OnFAQAction(); });
    auto& privacy = b.Button(root, "PrivacyPolicyButton", "PRIVACY POLICY",
                             engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + 40}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::SecondaryButton(privacy);
    privacy.onClick.Add([self] { if (self) self->OnPrivacyPolicyAction(); });
    root.SetActive(true);
    return root;
}

engine::GameObject& BuildReferPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ReferViewPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    root.SetActive(false);
    auto& view = root.AddComponent<ReferFriendView>();
    const engine::Ref<ReferFriendView> self(&view);
    Title(b, root, "REFER A FRIEND");
    // The three paragraphs are 220 high and start 260 apart, which leaves 40 between them.
    const float top = Theme::TopBarHeight + 240;
    // Left empty on purpose: SettingsTableView passes the bonus data to SetView once the panel has
    // been created.
    view.friendBonusText = &Paragraph(b, root, "FriendBonusText", "", top, 220);
    view.selfBonusText = &Paragraph(b, root, "SelfBonusText", "", top + 260, 220);
    view.minPurchaseText = &Paragraph(b, root, "MinPurchaseText", "", top + 520, 220);
    auto& invite = b.Button(root, "InviteButton", "INVITE A FRIEND",
                            engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + 60}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(invite);
    invite.onClick.Add([self] { if (self) self->OnInviteButtonAction(); });
    root.SetActive(true);
    return root;
}

}  // namespace

// The paths are the constants SettingsTableView opens, so both sides change together. Registration
// has to come before the first tap on these rows.
void RegisterSettingsSubScreenTemplates() {
    engine::Resources::RegisterTemplate(SettingsTableView::PROMO_CODE_PATH, BuildPromoCodePanel);
    engine::Resources::RegisterTemplate(SettingsTableView::TERMS_PATH, BuildTermsPanel);
    engine::Resources::RegisterTemplate(SettingsTableView::REFER_PATH, BuildReferPanel);
}

}  // namespace game
