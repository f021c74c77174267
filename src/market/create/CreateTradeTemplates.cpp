/*
 * Builds the create tab from a table: each entry becomes a panel with a title, a line of text, a
 * create button and a help button, stacked from top to bottom. The buttons call the
 * CreateTradeTabView placed on the tab itself, with the action and help id taken from the entry. A
 * hidden help panel is built last and handed to that view, which passes it the id of the tapped
 * kind.
 */
#include "src/market/MarketTemplates.h"
#include "src/market/create/CreateTradeTabView.h"
#include "src/market/create/CreateTradeTemplates.h"
#include "src/market/create/TradematchHelpInfo.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float KIND_HEIGHT = 320;
constexpr float KIND_WIDTH = 1032;

// The create action is a pointer to a member function, so one builder can wire every kind without
// a switch on its name.
struct Kind {
    const char* name;
    const char* title;
    const char* text;
    const char* button;
    int helpId;
    void (CreateTradeTabView::*create)();
};

// Entries appear on screen in this order. helpId is not the position in the table: it is the
// number OnClickInfo expects, so entries can be reordered as long as each keeps its own id.
constexpr Kind KINDS[] = {
    {"OpenTrade", "OPEN TRADE", "OFFER YOUR CARDS TO EVERY PLAYER", "CREATE OPEN TRADE", 2, &CreateTradeTabView::OnOpenTradeCreate},
    {"DirectTrade", "DIRECT TRADE", "TRADE WITH ONE OF YOUR FRIENDS", "TRADE WITH A FRIEND", 0, &CreateTradeTabView::OnDirectTradeCreate},
    {"TradeMatch", "TRADE MATCH", "FIND THE PLAYERS WHO OWN THE CARD YOU WANT", "CREATE TRADE MATCH", 1, &CreateTradeTabView::OnTradeMatchCreate},
};

// One kind of trade: its name and line, the create button and the help button.
void BuildKind(engine::TemplateBuilder& b, engine::GameObject& tab, CreateTradeTabView& view, const Kind& kind, float top) {
    auto& panel = b.Panel(tab, kind.name, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {KIND_WIDTH, KIND_HEIGHT}));
    style::Panel(panel.AddComponent<engine::Image>());
    // The title is narrower than the panel by the icon side plus two SpaceL, and its centre is
    // moved left by half an icon side. Its left edge therefore stays SpaceL from the panel's edge,
    // in line with the text below, while the right end leaves room for the info button.
    const engine::Layout titleLine = engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {-Theme::IconButtonSide / 2, -Theme::SpaceM},
                                                      {-Theme::IconButtonSide - 2 * Theme::SpaceL, 72});
    const engine::TextAnchor left = engine::TextAnchor::MiddleLeft;
    market::Line(b, panel, "TitleText", kind.title, FontRole::Heading, titleLine, Theme::Text, left);
    market::Line(b, panel, "Text", kind.text, FontRole::Caption,
                 engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -96}, {-2 * Theme::SpaceL, 50}), Theme::TextMuted, left);
    auto& info = b.Button(panel, "InfoButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceM, -Theme::SpaceM},
                                                                    {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(info, icon::Info);
    auto& create = b.Button(panel, "CreateButton", kind.button, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceM},
                                                                                  {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(create);
    // The handlers keep a Ref and test it before each call, because a button's callback must not
    // use a view that no longer exists.
    const engine::Ref<CreateTradeTabView> self(&view);
    create.onClick.Add([self, action = kind.create] { if (self) (self.get()->*action)(); });
    info.onClick.Add([self, id = kind.helpId] { if (self) self->OnClickInfo(id); });
}

// The overlay fills its parent and the inner panel is inset by SpaceM on each side. The texts are
// created empty and stored in the component, to be filled for the chosen kind, and the root is
// switched off before it is returned.
TradematchHelpInfo& BuildHelpPanel(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& root = b.Panel(parent, "TradematchHelpInfo", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& help = root.AddComponent<TradematchHelpInfo>();
    auto& panel = b.Panel(root, "Panel", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * Theme::SpaceM, -2 * Theme::SpaceM}));
    style::Panel(panel.AddComponent<engine::Image>());
    help.mTitle = &market::Label(b, panel, "TitleText", "", engine::TopBand(120), FontRole::Title);
    auto& message = market::Label(b, panel, "MessageText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {-2 * Theme::SpaceL, 230}),
                                  FontRole::Body);
    message.SetSupportRichText(true);
    message.SetResizeTextForBestFit(true);
    message.SetResizeTextRange(Theme::Font(FontRole::Caption).size, Theme::Font(FontRole::Body).size);
    help.mMessage = &message;
    // The vertical offsets depend on each other: the title takes 120, the message runs from 130 to
    // 360, and the steps start at 380. The steps' height also gives up the button height plus two
    // SpaceL, one below the OK button and one above it. Changing one of these sizes means
    // adjusting the others.
    auto& steps = market::Label(b, panel, "StepsText", "",
                                engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -380}, {-2 * Theme::SpaceL, -380 - Theme::ButtonHeight - 2 * Theme::SpaceL}),
                                FontRole::Caption);
    steps.SetSupportRichText(true);
    steps.SetAlignment(engine::TextAnchor::UpperLeft);
    steps.SetResizeTextForBestFit(true);
    steps.SetResizeTextRange(Theme::Font(FontRole::Caption).size / 2, Theme::Font(FontRole::Caption).size);
    help.mSteps = &steps;
    auto& ok = b.Button(panel, "OkButton", "OK", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL},
                                                                  {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(ok);
    ok.onClick.Add([self = engine::Ref(&help)] { if (self) self->OnClickOk(); });
    root.SetActive(false);
    return help;
}

}  // namespace

engine::GameObject& BuildCreateTradeTab(engine::TemplateBuilder& b, engine::GameObject& parent, float top) {
    auto& tab = b.Panel(parent, "CreateTradeTab", engine::BelowTop(top));
    auto& view = tab.AddComponent<CreateTradeTabView>();
    market::Label(b, tab, "TitleText", "CREATE A TRADE", engine::TopBand(120), FontRole::Title);
    // The first panel starts 10 below the title band of 120. Each further one moves down by the
    // panel height plus a gap: 130, then 450 plus SpaceM, then 770 plus two SpaceM.
    float y = 130;
    for (const Kind& kind : KINDS) {
        BuildKind(b, tab, view, kind, y);
        y += KIND_HEIGHT + Theme::SpaceM;
    }
    view.mTradematchHelpInfoInstance = &BuildHelpPanel(b, tab);
    return tab;
}

}  // namespace game
