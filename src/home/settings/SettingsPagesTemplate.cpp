/*
 * Builds the FAQ row, the FAQ list and the two web page panels in code and registers each builder
 * under its view's template path. Screen, Column and LeftText make the parts the panels share.
 * Each builder also wires the finished objects into the public fields of its view, and those
 * fields are what the view's methods work on. A panel's root is switched off while this goes on
 * and switched on at the end.
 */
#include "src/home/settings/FAQTableView.h"
#include "src/home/settings/SettingsPageViews.h"
#include "src/home/settings/SettingsView.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

// Both offsets start from the top bar. The title is 150 high and begins 40 below the bar, so it
// ends at 190, and the list at 200 starts 10 below it. A taller title needs a larger LIST_TOP.
constexpr float SETTINGS_PAGES_TITLE_TOP = Theme::TopBarHeight + 40;
constexpr float LIST_TOP = Theme::TopBarHeight + 200;
// Side of the row's square toggle button, also taken off the width of the question and the answer
// so that they end before it.
constexpr float GLYPH = 110;

// Copied into the view's items when the panel is built; the rows follow this order. Row heights
// are measured from the texts, so a longer answer needs no change to the layout.
const std::vector<FAQDataModel> FAQ_ITEMS = {
    {"How do I open a pack?", "Tap a pack in the store, confirm the price, and the cards are revealed one by one."},
    {"Where do my cards go?", "Every card you open or win goes into your collection, sorted by team and set."},
    {"How do I get more coins?", "Claim the daily coins at home, keep your login streak, finish quests and spin the wheel."},
    {"Can I trade a card back?", "No. A trade is final once both fans accept it, so check the cards before you confirm."},
    {"I lost my progress. What now?", "Sign in with the same account. If it is still missing, write to us from Contact Support."},
};

// The root fills its parent and has the background and the title; callers add their content below
// LIST_TOP.
engine::GameObject& Screen(engine::TemplateBuilder& b, const std::string& name, const std::string& title) {
    auto& root = b.Panel(name, engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& text = b.Text(root, "TitleText", title, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -SETTINGS_PAGES_TITLE_TOP}, {0, 150}));
    style::Label(text, FontRole::Title);
    return root;
}

// A vertical list whose content grows with its rows.
engine::ScrollRect& Column(engine::TemplateBuilder& b, engine::GameObject& parent, const engine::Layout& layout) {
    auto& list = b.ScrollList(parent, "List", layout);
    auto& column = list.content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    column.SetChildControl(true, true);
    // The content's height follows the preferred heights of its rows, so a FAQ row that opens
    // pushes the rows below it down and lengthens the scrolling area. The width is left to the
    // layout.
    list.content->gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(
        engine::ContentSizeFitter::FitMode::Unconstrained, engine::ContentSizeFitter::FitMode::PreferredSize);
    return list;
}

// The text starts empty and is filled by the view later. Upper-left alignment keeps the first line
// in place when the box's height changes, and with rich text off a decoded "<b>" from a page shows
// as those three characters instead of acting as markup.
engine::Text& LeftText(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, FontRole role,
                       const engine::Layout& layout) {
    auto& text = style::TextLabel(b, parent, name, "", role, layout);
    text.SetAlignment(engine::TextAnchor::UpperLeft);
    text.SetSupportRichText(false);
    return text;
}

engine::GameObject& BuildFAQCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("FAQCell", engine::TopBand(120));
    root.AddComponent<engine::Image>().SetColor(Theme::Surface);
    auto& cell = root.AddComponent<FAQCellItem>();
    cell.layoutElement = &root.AddComponent<engine::LayoutElement>();
    // A starting height only: SetView replaces it with the question's measured height plus its
    // margin.
    cell.layoutElement->SetPreferredSize(-1, 120);
    cell.questionText = &LeftText(b, root, "QuestionText", FontRole::Heading,
                                  engine::Anchored({0, 1}, {1, 1}, {0, 1}, {Theme::SpaceL, 0}, {-2 * Theme::SpaceL - GLYPH, 100}));
    auto& answer = LeftText(b, root, "AnswerText", FontRole::Body,
                            engine::Anchored({0, 1}, {1, 1}, {0, 1}, {Theme::SpaceL, -100}, {-2 * Theme::SpaceL - GLYPH, 100}));
    cell.answerText = &answer;
    // The text and its game object are both kept: the text is measured, and the object is switched
    // on and off and moved.
    cell.answer_rectTrans = &answer.gameObject();
    // Hidden to match isButtonClicked, which starts false; if the two disagreed, the first tap
    // would change the row's height the wrong way for what is seen.
    answer.gameObject().SetActive(false);
    auto& button = b.Button(root, "ToggleButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS, -Theme::SpaceS}, {GLYPH, GLYPH}));
    cell.onEnableSprite = icon::ExpandMore;
    cell.onDisableSprite = icon::ExpandLess;
    style::IconButton(button, cell.onEnableSprite);
    // ButtonAction swaps the glyph by setting this text, so the field has to point at the button's
    // own label.
    cell.buttonImage = button.gameObject().GetComponentInChildren<engine::Text>(true);
    button.onClick.Add([self = engine::Ref(&cell)] { if (self) self->ButtonAction(); });
    return root;
}

engine::GameObject& BuildFAQPanel(engine::TemplateBuilder& b) {
    auto& root = Screen(b, "FAQPanel", "FAQ");
    root.SetActive(false);
    auto& view = root.AddComponent<FAQTableView>();
    // The items and the content have to be set before the view starts, since Start reads both just
    // once to make the rows.
    view.items = FAQ_ITEMS;
    // Room kept free under the list. The button stands SpaceL above the bottom bar and is
    // ButtonHeight tall, so the second SpaceL is the gap between its top and the list's lower
    // edge.
    const float bottom = Theme::BottomBarHeight + Theme::ButtonHeight + 2 * Theme::SpaceL;
    auto& list = Column(b, root, engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -LIST_TOP}, {-2 * Theme::SpaceL, -LIST_TOP - bottom}));
    view.content = list.content;
    auto& page = b.Button(root, "FAQPageButton", "MORE ANSWERS",
                          engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::SecondaryButton(page);
    page.onClick.Add([self = engine::Ref(&view)] { if (self) self->OnFAQPageAction(); });
    root.SetActive(true);
    return root;
}

// The page's box fades in over its scrolling text, the page's links under the text.
template <class View>
engine::GameObject& BuildPagePanel(engine::TemplateBuilder& b, const std::string& name, const std::string& title,
                                   engine::Ref<engine::GameObject> View::*holder) {
    auto& root = Screen(b, name, title);
    root.SetActive(false);
    auto& view = root.AddComponent<View>();
    auto& box = b.Panel(root, "PageBox", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -LIST_TOP}, {-2 * Theme::SpaceL, -LIST_TOP - Theme::BottomBarHeight}));
    // The pointer to member lets one builder serve both views, whose fields for the page's box
    // have different names.
    view.*holder = &box;
    view.box = &box.AddComponent<engine::CanvasGroup>();
    auto& list = Column(b, box, engine::Stretch());
    view.scroll = &list;
    auto& content = list.content->gameObject();
    auto& pageTitle = LeftText(b, content, "PageTitle", FontRole::Heading, engine::TopBand(100));
    // Show sizes the title and the text through a LayoutElement on each; without one, the measured
    // height would not be applied.
    pageTitle.gameObject().AddComponent<engine::LayoutElement>();
    view.pageTitle = &pageTitle;
    auto& pageText = LeftText(b, content, "PageText", FontRole::Body, engine::TopBand(100));
    pageText.gameObject().AddComponent<engine::LayoutElement>();
    view.pageText = &pageText;
    // Title and text were added to this same column before, so buttons added when the page arrives
    // come after them.
    auto& links = content;  // the link buttons follow the text
    view.links = &links;
    root.SetActive(true);
    return root;
}

}  // namespace

// Has to run before a panel is opened by its path, and before FAQTableView makes its rows, which
// it also finds by path.
void RegisterSettingsPageTemplates() {
    engine::Resources::RegisterTemplate(FAQCellItem::TEMPLATE_PATH, BuildFAQCell);
    engine::Resources::RegisterTemplate(FAQTableView::TEMPLATE_PATH, BuildFAQPanel);
    engine::Resources::RegisterTemplate(FAQWebView::TEMPLATE_PATH, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildPagePanel<FAQWebView>(b, "FAQWebPanel", "FAQ", &FAQWebView::faqTrans);
    });
    engine::Resources::RegisterTemplate(PrivacyPolicyView::TEMPLATE_PATH, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildPagePanel<PrivacyPolicyView>(b, "PrivacyPolicyPanel", "PRIVACY POLICY", &PrivacyPolicyView::privacyPolicyTrans);
    });
}

}  // namespace game
