/*
 * Builds the auction scene's three screens in code: the hub with its fee text and entry buttons,
 * the browser with two tabbed lists, and the user's own list. RegisterAuctionSceneTemplates ties
 * each builder to the path AuctionViewController uses for it. The builders wire the controls to
 * the components, and the controllers then decide when a list is enabled and so loaded.
 */
#include "src/market/MarketTemplates.h"
#include "src/market/auction/AuctionListView.h"
#include "src/market/auction/AuctionTemplateParts.h"
#include "src/market/auction/AuctionViewController.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <array>

namespace game {

namespace {

constexpr float AUCTION_SCENE_TOP = Theme::TopBarHeight + Theme::SpaceM;
constexpr float TAB_HEIGHT = 110;
// The lists start under the tab bar. The user's own list has no tabs, but its title fills the same
// band, so the same top fits it.
constexpr float LIST_TOP = AUCTION_SCENE_TOP + TAB_HEIGHT + Theme::SpaceS;
constexpr float ENTRY_HEIGHT = 220;
constexpr std::array<const char*, 2> TAB_LABELS = {"FEATURED", "ALL AUCTIONS"};
// Paired by index with TAB_LABELS, and the index is also what SelectTab receives. The controller
// picks its page name by index 1 for all auctions, so a new order has to be changed there too.
constexpr std::array<EAuctionType, 2> TAB_TYPES = {EAuctionType::FeaturedAuction, EAuctionType::AllAuction};

using market::Band;
using market::Label;

engine::GameObject& Screen(engine::TemplateBuilder& b, const std::string& name) {
    auto& root = b.Panel(name, engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    return root;
}

// One of the hub's three entries: a wide button with an icon and a label.
engine::Button& Entry(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const char* glyph,
                      float top, bool primary) {
    // The name is used twice, as the object's name and as the caption on the button.
    auto& button = b.Button(parent, name, name, Band(top, ENTRY_HEIGHT));
    primary ? style::PrimaryButton(button) : style::SecondaryButton(button);
    auto& mark = Label(b, button.gameObject(), "Icon", glyph,
                       engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceL, 0}, {120, 120}), FontRole::Icon);
    mark.SetColor(primary ? Theme::TextDark : Theme::Text);
    return button;
}

engine::GameObject& BuildHub(engine::TemplateBuilder& b) {
    auto& root = Screen(b, "AuctionViewPanel");
    // The root stays off while its component is added and wired, so the screen goes live only
    // after its fields and buttons are set.
    root.SetActive(false);
    auto& screen = root.AddComponent<AuctionViewController>();
    screen.viewName = "AuctionViewPanel";
    auto& panel = b.Panel(root, "CreatePanel", engine::Stretch());
    screen.auctionCreatePanel = &panel;
    auto& fees = b.Image(panel, "Fees", Theme::Surface, Band(AUCTION_SCENE_TOP, 420));
    style::Panel(fees);
    // The text stretches over the fee panel with a margin of SpaceM on each side. It starts empty
    // and is filled when the controller's user refresh returns.
    screen.AuctionInfoText = &Label(b, fees.gameObject(), "InfoText", "", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * Theme::SpaceM, -2 * Theme::SpaceM}), FontRole::Body);
    // The first entry sits SpaceL below the fee panel, whose height of 420 is repeated here;
    // change both together. Each further entry is ENTRY_HEIGHT plus SpaceM lower.
    const float entries = AUCTION_SCENE_TOP + 420 + Theme::SpaceL;
    auto& create = Entry(b, panel, "CREATE AUCTION", icon::Add, entries, true);
    create.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnAuctionCreate(); });
    auto& all = Entry(b, panel, "ALL AUCTIONS", icon::Cards, entries + ENTRY_HEIGHT + Theme::SpaceM, false);
    all.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnViewAllAuction(); });
    auto& mine = Entry(b, panel, "MY AUCTIONS", icon::Person, entries + 2 * (ENTRY_HEIGHT + Theme::SpaceM), false);
    mine.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnViewMyAuction(); });
    root.SetActive(true);
    return root;
}

engine::GameObject& BuildBrowser(engine::TemplateBuilder& b) {
    auto& root = Screen(b, "Auction_Panel");
    // Kept off until both tabs and both lists are in place, since AuctionSubTabs works through
    // allTabs and tabViews as soon as it starts.
    root.SetActive(false);
    auto& tabs = root.AddComponent<AuctionSubTabs>();
    auto& bar = b.Panel(root, "TabBar", Band(AUCTION_SCENE_TOP, TAB_HEIGHT));
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    auto& lists = b.Panel(root, "Lists", engine::Stretch());
    for (std::size_t i = 0; i < TAB_LABELS.size(); ++i) {
        // The tabs are centred on the quarter points of the bar, one in the middle of each half.
        const float x = i == 0 ? 0.25f : 0.75f;
        auto& toggle = b.Toggle(bar, std::string(TAB_LABELS[i]) + "Tab", TAB_LABELS[i],
                                engine::Anchored({x, 0}, {x, 1}, {0.5f, 0.5f}, {0, 0}, {500, 0}));
        StyleTab(toggle);
        toggle.SetGroup(&group);
        // No tab is on at first; AuctionSubTabs::Start switches on the first one itself, after it
        // has hidden the lists.
        toggle.SetIsOnWithoutNotify(false);
        // The new value is ignored because SelectTab asks the toggle itself whether it is on. The
        // handler therefore may run for the tab going off as well.
        toggle.onValueChanged.Add([self = engine::Ref(&tabs), i](bool) { if (self) self->SelectTab(static_cast<int>(i)); });
        tabs.allTabs.emplace_back(&toggle);
        // Toggle and list are added in the same pass, so one index finds both.
        tabs.tabViews.emplace_back(&BuildAuctionList(b, lists, TAB_LABELS[i], TAB_TYPES[i], LIST_TOP));
    }
    root.SetActive(true);
    return root;
}

// This screen has no controller of its own. AuctionViewController::OnViewMyAuction finds the list
// among the children and prepares it, so the returned view isn't needed here.
engine::GameObject& BuildMyAuctions(engine::TemplateBuilder& b) {
    auto& root = Screen(b, "AuctionListPanel");
    Label(b, root, "TitleText", "MY AUCTIONS", Band(AUCTION_SCENE_TOP, TAB_HEIGHT), FontRole::Title);
    BuildAuctionList(b, root, "MyAuctions", EAuctionType::MyAuction, LIST_TOP);
    return root;
}

}  // namespace

// The builders are handed over as functions, so no screen is built by this call.
void RegisterAuctionSceneTemplates() {
    engine::Resources::RegisterTemplate(AuctionViewController::TEMPLATE_PATH, BuildHub);
    engine::Resources::RegisterTemplate(AuctionViewController::BROWSER_PATH, BuildBrowser);
    engine::Resources::RegisterTemplate(AuctionViewController::MY_AUCTIONS_PATH, BuildMyAuctions);
}

}  // namespace game
