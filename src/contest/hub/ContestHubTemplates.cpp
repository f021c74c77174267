/*
 * Builds the contest hub's screen, the contest cell and two pop-ups in code. A builder function
 * lays out panels, labels and buttons, then hands references to them to the component that runs
 * them. RegisterContestHubTemplates stores the four builders under their paths, from which
 * Resources::Instantiate makes objects later. BuildContestHub calls BuildList for both of its
 * tabs, and BuildMultiContestCell ends with BuildBanner. Click callbacks written out here hold an
 * engine::Ref and test it, so a tap does nothing once its component is gone.
 */
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/InfoPanelPopup.h"
#include "src/contest/hub/ContestsList.h"
#include "src/contest/hub/MultiContestCell.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/core/chrome/TutorialScreenScroll.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

using contest_parts::Action;
using contest_parts::Label;

// The tab takes the share of the parent's width between from and to, both 0 to 1, less 16 units.
// Neighbours therefore stand 16 apart, 8 taken from each side.
engine::Button& TabButton(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                          const std::string& label, float from, float to) {
    auto& button = b.Button(parent, name, label, engine::Anchored({from, 0}, {to, 1}, {0.5f, 0.5f}, {0, 0}, {-16, 0}));
    style::SecondaryButton(button);
    return button;
}

// One tab's list; the user's own has the three sub-tabs above it.
ContestsList& BuildList(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, EContestType type) {
    auto& root = b.Panel(parent, name, engine::Stretch());
    // Added before the parts, so that each can be stored in it as it is made. contestType later
    // decides which list is requested and whether the sub-tabs show.
    auto& list = root.AddComponent<ContestsList>();
    list.contestType = type;
    const bool mine = type == EContestType::MYCONTEST;
    // Made for both tabs; ContestsList::MarkSubTabs hides the bar when the type is not MYCONTEST.
    auto& subTabs = b.Panel(root, "SubTabs", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-80, 100}));
    list.subTabBar = engine::Ref(&subTabs);
    // The order matters: ContestsList takes index + 1 as the EContestSubType value, so a label
    // moved here alone would name a different list than its tab loads.
    const char* labels[] = {"UPCOMING", "LIVE", "COMPLETED"};
    for (int i = 0; i < 3; ++i) {
        // Each tab takes a third: for i = 1 the anchors run from 0.333 to 0.667. The divisor has
        // to be a float, as i / 3 in integers is 0 for all three.
        auto& tab = TabButton(b, subTabs, std::string(labels[i]) + "Tab", labels[i], i / 3.0f, (i + 1) / 3.0f);
        tab.onClick.Add([self = engine::Ref(&list), i] {
            if (self) self->SelectSubTab(i);
        });
        list.subTabs.emplace_back(&tab);
    }
    // Pinned to the bottom and 120 shorter than the panel, the user's own list leaves room for the
    // 100 high sub-tab bar and a gap of 20. The other list takes the full height.
    auto& scroll = b.ScrollList(root, "ContestList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {-40, mine ? -120.0f : 0.0f}));
    list.content = engine::Ref(&style::GrowingColumn(scroll.content->gameObject(), Theme::SpaceM));
    // The whole scroll view slides on a sub-tab change, not the column inside it, so the slide
    // does not touch the column's own scroll position.
    list.slider = engine::Ref(&scroll.transform());
    // The text is a child of this panel, so switching emptyState on or off takes the text along.
    auto& empty = b.Panel(root, "EmptyState", engine::Centered(900, 300));
    list.emptyState = engine::Ref(&empty);
    list.emptyText = engine::Ref(&Label(b, empty, "EmptyText", "", engine::Stretch(), FontRole::Heading));
    auto& loading = Label(b, root, "LoadingText", "LOADING...", engine::Centered(600, 100), FontRole::Body);
    loading.SetColor(Theme::TextMuted);
    list.loadingIndicator = engine::Ref(&loading.gameObject());
    loading.gameObject().SetActive(false);
    // Lists start hidden because ContestsList schedules its load in OnEnable: a tab requests its
    // contests when it is shown.
    root.SetActive(false);
    return list;
}

// The banner waits beyond the row's right edge, its button's two arrows at the edge; the list's
// viewport hides what is outside the row.
void BuildBanner(engine::TemplateBuilder& b, engine::GameObject& root, MultiContestCell& cell) {
    // The strip is 840 wide, 60 for the button and 780 for the picture, and starts 60 inside the
    // right edge. MultiContestCell slides it by BANNER_TRAVEL, also 780, so the picture's width
    // and that constant must change together.
    auto& strip = b.Panel(root, "BannerContent", engine::Anchored({1, 0}, {1, 1}, {0, 0.5f}, {-60, 10}, {840, -20}));
    cell.bannerContent = engine::Ref(&strip.transform());
    auto& button = b.Button(strip, "BannerButton", "", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 20}, {60, 90}));
    style::PrimaryButton(button);
    button.onClick.Add([self = engine::Ref(&cell)] {
        if (self) self->BannerAction();
    });
    // top is the upper edge of the arrow's band as a share of the button's height: 1 gives the
    // band 0.5 to 1, and 0.5 gives 0 to 0.5. Of the height of 90 each arrow gets 45.
    auto arrow = [&](const char* name, const char* glyph, float top) -> engine::Text& {
        auto& text = Label(b, button.gameObject(), name, glyph, engine::Anchored({0, top - 0.5f}, {1, top}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Icon);
        text.SetColor(Theme::TextDark);
        text.SetFontSize(44);  // two fit the button's height
        // The glyph lets the tap through to the button it is drawn on.
        text.SetRaycastTarget(false);
        return text;
    };
    cell.leftArrow = engine::Ref(&arrow("LeftArrow", icon::ChevronLeft, 1));
    cell.rightArrow = engine::Ref(&arrow("RightArrow", icon::ChevronRight, 0.5f));
    auto& banner = contest_parts::RemotePicture(b, strip, "BannerView", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {60, 0}, {780, 0}));
    // Shown, the banner takes the taps that would reach the row beneath it.
    if (auto* ground = banner.gameObject().GetComponent<engine::Image>()) ground->SetRaycastTarget(true);
    cell.bannerView = engine::Ref(&banner);
    // MultiContestCell::LoadBanner switches the strip on for a contest that has a banner picture.
    strip.SetActive(false);
}

// The sub-screens go in below the last two children, the title and the tab bar, which stay
// above them unless the screen hides them.
engine::GameObject& BuildContestHub(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MultiContestPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<MultiContestManager>();
    view.viewName = "MultiContestPanel";
    const float bars = Theme::TopBarHeight + Theme::BottomBarHeight;
    // Raised by the bottom bar and shortened by both bars and the header, the body has its top
    // edge TopBarHeight + HEADER_HEIGHT below the top of the screen. The title and the tabs have
    // to fit into that header.
    auto& body = b.Panel(root, "Body", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, Theme::BottomBarHeight},
                                                        {0, -bars - MultiContestManager::HEADER_HEIGHT}));
    // The lists must be added in the order of the tab buttons below, since a tap passes SelectTab
    // only the index.
    view.tabViews.emplace_back(&BuildList(b, body, "AllContestsList", EContestType::ALL));
    view.tabViews.emplace_back(&BuildList(b, body, "MyContestsList", EContestType::MYCONTEST));
    auto& title = Label(b, root, "TitleText", "CONTESTS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight}, {0, 110}), FontRole::Title);
    view.titleText = engine::Ref(&title);
    // Starts 120 below the title's top edge, which leaves a gap of 10 under the 110 high title.
    auto& tabs = b.Panel(root, "Tabs", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight - 120}, {-80, Theme::ButtonHeight}));
    view.tabBar = engine::Ref<engine::GameObject>(&tabs);
    const char* labels[] = {"ALL CONTESTS", "MY CONTESTS"};
    const char* names[] = {"AllContestsTab", "MyContestsTab"};
    for (int i = 0; i < 2; ++i) {
        auto& tab = TabButton(b, tabs, names[i], labels[i], i * 0.5f, (i + 1) * 0.5f);
        tab.onClick.Add([self = engine::Ref(&view), i] {
            if (self) self->SelectTab(i);
        });
        view.tabs.emplace_back(&tab);
    }
    // The anchor 0.25 is the middle of the first tab, which spans 0 to 0.5. With its pivot on the
    // upper edge, the marker hangs 4 below the bar.
    auto& marker = b.Image(tabs, "TabMarker", Theme::Primary, engine::Anchored({0.25f, 0}, {0.25f, 0}, {0.5f, 1}, {0, -4}, {300, 8}));
    view.tabMarker = engine::Ref(&marker.gameObject());
    return root;
}

// Lays out one row: the name on top, games, seats and entry in a line under it, the countdown at
// the bottom left and three buttons at the bottom right. Texts that depend on the contest start
// empty for MultiContestCell::Load and SetTimer to fill.
engine::GameObject& BuildMultiContestCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MultiContestCell", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 340}));
    // The height stands twice, in the rectangle above and here for the column that stacks the
    // cells; keep the two equal.
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, 340);
    auto& card = root.AddComponent<engine::Image>();
    card.SetColor(Theme::Surface);
    style::Panel(card);
    auto& cell = root.AddComponent<MultiContestCell>();
    cell.sideBar = engine::Ref(&b.Image(root, "SideBar", Theme::Accent, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {16, -40})));
    cell.nameText = engine::Ref(&Label(b, root, "NameText", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {40, -20}, {-80, 80}), FontRole::Heading));
    cell.nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    cell.gamesText = engine::Ref(&Label(b, root, "GamesText", "", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {40, -110}, {240, 60}), FontRole::Body));
    cell.seatsText = engine::Ref(&Label(b, root, "SeatsText", "", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {290, -110}, {180, 60}), FontRole::Number));
    // Holds two overlapping alternatives, the coin with its price or the word FREE, of which Load
    // shows at most one. The price starts at 70 to clear the 60 wide coin.
    auto& fee = b.Panel(root, "FeeGroup", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {480, -110}, {300, 60}));
    cell.feeGroup = engine::Ref(&fee);
    auto& coin = Label(b, fee, "CoinIcon", icon::Coins, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {60, 0}), FontRole::Icon);
    coin.SetColor(Theme::Coin);
    cell.coinIcon = engine::Ref(&coin.gameObject());
    cell.priceText = engine::Ref(&Label(b, fee, "PriceText", "", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {70, 0}, {-70, 0}), FontRole::Number));
    cell.priceText->SetColor(Theme::Coin);
    cell.feeText = engine::Ref(&Label(b, fee, "FeeText", "FREE", engine::Stretch(), FontRole::Number));
    cell.feeText->SetColor(Theme::Coin);
    // Lies exactly where the fee group does. That works because Load shows the marker for a joined
    // contest and the group for one not yet joined.
    auto& joined = Label(b, root, "JoinedMarker", "JOINED", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {480, -110}, {300, 60}), FontRole::Number);
    joined.SetColor(Theme::Accent);
    cell.joinedMarker = engine::Ref(&joined.gameObject());
    auto& chatMark = Label(b, root, "ChatMarker", icon::Mail, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-30, -20}, {70, 70}), FontRole::Icon);
    cell.chatMarker = engine::Ref(&chatMark.gameObject());
    auto& clock = Label(b, root, "ClockIcon", icon::Visibility, engine::Anchored({0, 0}, {0, 0}, {0, 0}, {30, 25}, {80, 80}), FontRole::Icon);
    cell.clockIcon = engine::Ref(&clock.gameObject());
    cell.timerText = engine::Ref(&Label(b, root, "TimerText", "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {120, 30}, {300, 70}), FontRole::Number));
    cell.timerText->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The buttons are 200 wide and their right edges step by 220, from -30 to -250 to -470, which
    // leaves 20 between them.
    auto at = [](float right) { return engine::Anchored({1, 0}, {1, 0}, {1, 0}, {right, 30}, {200, 100}); };
    cell.joinButton = engine::Ref(&Action(b, root, "JoinButton", "PLAY", at(-30), cell, &MultiContestCell::EnterContest));
    cell.rewardsButton = engine::Ref(&Action(b, root, "RewardsButton", "PRIZES", at(-250), cell, &MultiContestCell::RewardsAction, false));
    cell.gamesButton = engine::Ref(&Action(b, root, "GamesButton", "GAMES", at(-470), cell, &MultiContestCell::GamesAction, false));
    // Its right edge, 120 from the row's, keeps it clear of the chat marker, which covers 30 to
    // 100.
    cell.chatButton = engine::Ref(&Action(b, root, "ChatButton", "CHAT", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-120, -20}, {160, 80}),
                                          cell, &MultiContestCell::ChatAction, false));
    // Ends 90 from the right edge, beyond the 60 that the waiting banner button covers.
    cell.teamLogo = engine::Ref(&contest_parts::LogoSlot(b, root, "TeamLogo", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-90, 10}, {90, 90})));
    // Comes last so that the strip lies over the cell's other children; parts added after it would
    // show on top of the open banner.
    BuildBanner(b, root, cell);
    return root;
}

// In the 900 high frame the trophy covers 60 to 220 from the top, the title 240 to 340 and the
// body text 360 to 620. The labels are fixed, so no reference to them is kept.
engine::GameObject& BuildWelcomePanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestWelcomePanel", engine::Stretch());
    auto& frame = contest_parts::PopUpFrame(b, root, {900, 900});
    auto& tips = root.AddComponent<TutorialScreenScroll>();
    auto& trophy = Label(b, frame, "TrophyGlyph", icon::Trophy, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {160, 160}), FontRole::Icon);
    trophy.SetColor(Theme::Primary);
    Label(b, frame, "TitleText", "WELCOME TO CONTESTS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -240}, {-60, 100}), FontRole::Title);
    Label(b, frame, "BodyText", "BUILD A TEAM OF YOUR CARDS, PICK A CAPTAIN AND CLIMB THE LEADERBOARD FOR PRIZES",
          engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -40}, {-100, 260}), FontRole::Body);
    auto& close = b.Button(frame, "CloseButton", "LET'S GO",
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(close);
    close.onClick.Add([self = engine::Ref(&tips)] {
        if (self) self->OnContestTutorialDestroy();
    });
    return root;
}

engine::GameObject& BuildInfoPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("InfoPanel", engine::Stretch());
    auto& frame = contest_parts::PopUpFrame(b, root, {960, 1200});
    auto& popup = root.AddComponent<InfoPanelPopup>();
    Label(b, frame, "TitleText", "HOW TO PLAY", engine::TopBand(140), FontRole::Title);
    // Starts empty, for the pop-up to fill. In the 1200 high frame the text is 780 high and raised
    // by 40, so it leaves 170 at the top for the title band and 250 at the bottom for the button.
    popup.infoText = engine::Ref(&Label(b, frame, "InfoText", "", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {-80, -420}), FontRole::Body));
    Action(b, frame, "CloseButton", "CLOSE",
           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}), popup,
           &InfoPanelPopup::CloseButtonAction);
    return root;
}

}  // namespace

// Has to run before the first Instantiate with one of these paths, such as the one in
// ContestsList::Fill, which makes its cells from MultiContestCell::TEMPLATE_PATH.
void RegisterContestHubTemplates() {
    engine::Resources::RegisterTemplate(InfoPanelPopup::TEMPLATE_PATH, BuildInfoPanel);
    engine::Resources::RegisterTemplate(MultiContestManager::TEMPLATE_PATH, BuildContestHub);
    engine::Resources::RegisterTemplate(MultiContestCell::TEMPLATE_PATH, BuildMultiContestCell);
    engine::Resources::RegisterTemplate(MultiContestManager::WELCOME_PATH, BuildWelcomePanel);
}

}  // namespace game
