/*
 * Builds the auction tile, the searchable list, the coin wheel and the auction details screen out
 * of shared UI parts. Each builder creates the objects, stores pointers to them in the component
 * that drives them, and routes taps to that component through checked references. Items meant for
 * copying sit under an inactive Templates object, so they aren't drawn themselves. The list and
 * the wheel are also used by other builders, while the details screen is reached through its
 * registered path.
 */
#include "src/market/MarketFilter.h"
#include "src/market/MarketTemplates.h"
#include "src/market/auction/AuctionBidsView.h"
#include "src/market/auction/AuctionCell.h"
#include "src/market/auction/AuctionCoinScroll.h"
#include "src/market/auction/AuctionListView.h"
#include "src/market/auction/AuctionTemplates.h"
#include "src/market/auction/AuctionTemplateParts.h"
#include "src/market/auction/AuctionViewController.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>

namespace game {

namespace {

constexpr float AUCTION_TILE_W = 500, AUCTION_TILE_H = 720;

using market::Band;
using market::Label;

// The person glyph lies under the picture and serves as the placeholder wherever no picture covers
// it. The caller gets the remote image component, which is the part that needs an address to load
// from.
RemoteImageBehaviour& Avatar(engine::TemplateBuilder& b, engine::GameObject& parent, const engine::Layout& layout) {
    auto& frame = b.Image(parent, "Avatar", Theme::SurfaceRaised, layout);
    style::Pill(frame);
    Label(b, frame.gameObject(), "Glyph", icon::Person, engine::Stretch(), FontRole::Icon).SetColor(Theme::TextMuted);
    auto& picture = b.Panel(frame.gameObject(), "Picture", engine::Stretch());
    auto& raw = picture.AddComponent<engine::RawImage>();
    // The picture ignores pointer hits, so a tap on it can reach the control around it, such as
    // the tile's button.
    raw.SetRaycastTarget(false);
    auto& remote = picture.AddComponent<RemoteImageBehaviour>();
    remote._RawImage = &raw;
    return remote;
}

// A glyph at the left of a bid strip's entry, shrunk to the strip's height.
void BidGlyph(engine::TemplateBuilder& b, engine::GameObject& entry, const char* glyph) {
    engine::Text& mark = Label(b, entry, "Icon", glyph, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {44, 0}), FontRole::Icon);
    mark.SetColor(Theme::TextMuted);
    mark.SetResizeTextForBestFit(true);
}

// A row of the tile: its caption at the left, the price (the returned label) at the right.
engine::Text& PriceRow(engine::TemplateBuilder& b, engine::GameObject& tile, const std::string& name, const char* caption, float top) {
    // Caption and price take the same band and stay apart only by their left and right alignment.
    market::Line(b, tile, name + "Title", caption, FontRole::Caption, Band(top, 60), Theme::TextMuted, engine::TextAnchor::MiddleLeft);
    return market::Line(b, tile, name, "", FontRole::Number, Band(top, 60), Theme::Text, engine::TextAnchor::MiddleRight);
}

// The tile is laid out by fixed offsets from its top. The avatar ends at 380 + 64 = 444, the price
// rows run from 456 to 516 and 526 to 586, the timer from 600 to 656 and the bids from 664 to 712,
// which leaves 8 of the 720 free. A taller row has to push down all that follows.
engine::GameObject& BuildAuctionTile(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& button = b.Button(parent, "AuctionCell", "", engine::Centered(AUCTION_TILE_W, AUCTION_TILE_H));
    auto& tile = button.gameObject();
    auto& cell = tile.AddComponent<AuctionCell>();
    // The button's own image is the tile's background, so the cell recolours the tile through it.
    // The next line dereferences it, so the button must carry an Image.
    cell.background = tile.GetComponent<engine::Image>();
    style::Panel(*cell.background);
    // The cell gets its colours from here, so a theme change for tile or timer states is made in
    // this block.
    cell.normalColor = Theme::Surface;
    cell.myAuctionColor = Theme::Secondary;
    cell.normalTimerColor = Theme::Accent;
    cell.expiredTimerColor = Theme::Danger;
    cell.completedTimerColor = Theme::Success;
    cell.validatingTimerColor = Theme::PrimaryDeep;
    button.onClick.Add([self = engine::Ref(&cell)] { if (self) self->OnTapAction(); });
    cell.card = &BuildCardCell(b, tile, "Card", AUCTION_TILE_W / 2, 190, 240, 340);
    cell.featureBGObject = &Label(b, tile, "Featured", icon::Star, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS, -Theme::SpaceS}, {64, 64}), FontRole::Icon).gameObject();
    // NEED and OWNED share the top left corner, so showing both at once would draw one over the
    // other.
    cell.needObject = &Label(b, tile, "Need", "NEED", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {Theme::SpaceS, -Theme::SpaceS}, {120, 50}), FontRole::Caption).gameObject();
    cell.gotObject = &Label(b, tile, "Got", "OWNED", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {Theme::SpaceS, -Theme::SpaceS}, {120, 50}), FontRole::Caption).gameObject();
    cell.icon = &Avatar(b, tile, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {Theme::SpaceS, -380}, {64, 64}));
    // The name starts at 96, past the avatar. It is 112 narrower than the tile, so it is 500 - 112
    // = 388 wide and ends at 484, 16 short of the right edge.
    cell.nameText = &Label(b, tile, "Name", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {96, -380}, {-112, 64}), FontRole::Heading);
    cell.topBidPriceText = &PriceRow(b, tile, "TopBid", "TOP BID", 456);
    cell.sellPriceText = &PriceRow(b, tile, "BuyNow", "BUY NOW", 526);
    auto& timer = b.Image(tile, "TimerPanel", Theme::Accent, Band(600, 56));
    style::Pill(timer);
    cell.timerbackground = &timer;
    cell.timerPanel = &timer.gameObject();
    cell.timerText = &Label(b, timer.gameObject(), "Timer", "", engine::Stretch(), FontRole::Number);
    cell.timerText->SetColor(Theme::TextDark);
    // The status text takes the same band as the timer pill, as one stands in for the other.
    cell.statusText = &Label(b, tile, "Status", "", Band(600, 56), FontRole::Button);
    // The number of bids beside the bidders' glyph, then each bid's amount beside its bidder's.
    auto& bids = b.Panel(tile, "Bids", Band(664, 48));
    auto& count = b.Panel(bids, "BidCountPanel", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {110, 0}));
    BidGlyph(b, count, icon::Social);
    cell.bidCountPanel = &count;
    // The number starts at 52, just past the glyph's 44, and has the remaining 110 - 52 = 58 of
    // the panel.
    cell.bidsCountText = &market::Line(b, count, "BidCount", "", FontRole::Caption, engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {52, 0}, {-52, 0}),
                                       Theme::Text, engine::TextAnchor::MiddleLeft);
    // This text covers the whole bids band, including the places of the count and the strip.
    cell.noBidObject = &Label(b, bids, "NoBids", "NO BIDS YET", engine::Stretch(), FontRole::Caption).gameObject();
    // The strip begins 10 past the count panel's width of 110. Its width is reduced by the same
    // 120, so it ends at the tile's band edge.
    auto& strip = b.Panel(bids, "Strip", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {120, 0}, {-120, 0}));
    strip.AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(Theme::SpaceXS);
    cell.bidsContent = &strip;
    auto& templates = b.Object(tile, "Templates");
    templates.SetActive(false);
    // The size matches the strip's height of 48. The amount starts 4 past the glyph's width of 44.
    auto& bid = b.Panel(templates, "BidItem", engine::Centered(120, 48));
    BidGlyph(b, bid, icon::Person);
    market::Line(b, bid, "Coins", "", FontRole::Caption, engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {48, 0}, {-48, 0}), Theme::Coin,
                 engine::TextAnchor::MiddleLeft);
    cell.bidCache = &bid;
    return tile;
}

}  // namespace

// The gaps widen with the price, from 50 at the low end to 2500 at the top. The list is returned
// by value, so each screen holds its own copy.
std::vector<int> AuctionCoinValues() {
    return {50, 100, 150, 200, 250, 300, 400, 500, 750, 1000, 1500, 2000, 3000, 5000, 7500, 10000};
}

AuctionListView& BuildAuctionList(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                  EAuctionType type, float top) {
    auto& panel = b.Panel(parent, name, engine::BelowTop(top));
    auto& view = panel.AddComponent<AuctionListView>();
    // Set before anything can call Model(), which reads the type only once.
    view.auction_type = type;
    // The bar and the closed filter panel both lie over the foot of the screen, so their heights
    // are passed together as one sum.
    const market::SearchGrid grid = market::BuildSearchGrid(
        b, panel, "NO AUCTIONS FOUND", {AUCTION_TILE_W, AUCTION_TILE_H}, 2, Theme::BottomBarHeight + CLOSED_FILTER_HEIGHT,
        [self = engine::Ref(&view)](const std::string& value) { if (self) self->OnSearchValue(value); });
    view.searchInputField = grid.search;
    // AuctionListView::Reload copies this tile for each auction it lacks one for, and switches the
    // copy on. The references in the tile's component have to hold for such copies too.
    view.cellCache = &BuildAuctionTile(b, *grid.templates);
    view.noAuctionObject = &grid.empty->gameObject();
    // Only the vertical part matters to paging; it runs from 1 at the top to 0 at the end.
    grid.scroll->onValueChanged.Add([self = engine::Ref(&view)](engine::Vector2 position) { if (self) self->OnScrolled(position.y); });
    view.scrollRect = grid.scroll;
    view.content = grid.content;
    return view;
}

// The marks, the content and the value item belong to the object tree; the returned parts are
// plain pointers into it and are valid only as long as the wheel exists.
CoinWheelParts BuildCoinWheel(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                              const engine::Layout& layout) {
    auto& frame = b.Image(parent, name, Theme::SurfaceRaised, layout);
    style::Panel(frame);
    auto& root = frame.gameObject();
    auto& scroll = b.ScrollList(root, "Scroll", engine::Stretch());
    // Free movement lets the content go past its ends, so the scroll view itself doesn't stop the
    // first or last value from reaching the middle.
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto& wheel = root.AddComponent<AuctionCoinScroll>();
    wheel.scrollRect = &scroll;
    // The three marks have no size and serve only as positions. Upper and lower lie 100 from the
    // middle, which is the height of one value item, so they mark the neighbouring places.
    wheel.m_MidPosition = &b.Panel(root, "Mid", engine::Centered(0, 0));
    wheel.m_UpperPosition = &b.Panel(root, "Upper", engine::Centered(0, 0));
    wheel.m_UpperPosition->transform().SetAnchoredPosition({0, 100});
    wheel.m_LowerPosition = &b.Panel(root, "Lower", engine::Centered(0, 0));
    wheel.m_LowerPosition->transform().SetAnchoredPosition({0, -100});
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    auto& item = b.Button(templates, "CoinValue", "", engine::Centered(300, 100));
    // The image is made fully transparent rather than removed, so the button keeps its graphic
    // while only the number is seen.
    item.GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto& value = item.gameObject().AddComponent<AuctionCoinValueItem>();
    value.coinValueText = &Label(b, item.gameObject(), "Value", "0", engine::Stretch(), FontRole::Number);
    item.onClick.Add([self = engine::Ref(&value)] { if (self) self->OnTapAction(); });
    return {&wheel, &scroll.content->gameObject(), &item.gameObject()};
}

namespace {

// The label also names the object. The button is centred on the fraction x of the parent's width
// and stands on its bottom edge, so the parent's height decides where it lands.
engine::Button& ActionButton(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& label, float x, bool primary) {
    auto& button = b.Button(parent, label, label, engine::Anchored({x, 0}, {x, 0}, {0.5f, 0}, {0, 0}, {440, Theme::ButtonHeight}));
    primary ? style::PrimaryButton(button) : style::SecondaryButton(button);
    return button;
}

// Returns the label for the value, which starts empty. The title label is handed out only when the
// caller passes a place for it, so a fixed title needs no extra argument.
engine::Text& AuctionPrice(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& title, float x, engine::Text** titleText = nullptr) {
    auto& box = b.Panel(parent, title, engine::Anchored({x, 1}, {x, 1}, {0.5f, 1}, {0, 0}, {440, 120}));
    auto& label = Label(b, box, "Title", title, Band(0, 40), FontRole::Caption);
    if (titleText) *titleText = &label;
    // The title takes 0 to 40 and the value 44 to 114, inside the box's height of 120.
    auto& value = Label(b, box, "Value", "", Band(44, 70), FontRole::Number);
    value.SetColor(Theme::Coin);
    return value;
}

// The screen is placed by running offsets: a header, then a panel for the owner or for a bidder,
// then the bids down to the bottom bar. The header's right column is also stacked by hand, with
// the name from 0 to 96, the status from 130 to 220 and the need or own line from 240 to 300.
engine::GameObject& BuildDetails(engine::TemplateBuilder& b) {
    auto& root = b.Panel("AuctionBidPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& screen = root.AddComponent<AuctionBidsView>();
    // The wheel's choices come from the same list that auction prices are picked from.
    screen.bidPriceList = AuctionCoinValues();
    screen.normalColor = Theme::Accent;
    screen.expiredColor = Theme::Danger;
    screen.completedColor = Theme::Success;
    screen.validatingTimerColor = Theme::PrimaryDeep;
    const float top = Theme::TopBarHeight + Theme::SpaceM;
    auto& header = b.Panel(root, "Header", Band(top, 460));
    screen.card = &BuildCardCell(b, header, "Card", 160, 230, 300, 440);
    screen.userImage = &Avatar(b, header, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {340, 0}, {96, 96}));
    screen.userNameText = &Label(b, header, "Name", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {450, 0}, {-450, 96}), FontRole::Heading);
    // The pill starts at 340, right of the card, and is narrowed by the same 340, so it reaches
    // the header's right edge.
    auto& status = b.Image(header, "StatusBg", Theme::Accent, engine::Anchored({0, 1}, {1, 1}, {0, 1}, {340, -130}, {-340, 90}));
    style::Pill(status);
    screen.statusBg = &status;
    screen.statusText = &Label(b, status.gameObject(), "Status", "", engine::Stretch(), FontRole::Button);
    screen.statusText->SetColor(Theme::TextDark);
    // The countdown lies inside the status pill, over the status text. Both fill it completely, so
    // they would overlap if shown with text together.
    auto& timer = b.Panel(status.gameObject(), "TimerPanel", engine::Stretch());
    screen.timerPanel = &timer;
    screen.timeLeftText = &Label(b, timer, "TimeLeft", "", engine::Stretch(), FontRole::Number);
    screen.timeLeftText->SetColor(Theme::TextDark);
    screen.needObject = &Label(b, header, "Need", "YOU NEED THIS CARD", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {340, -240}, {-340, 60}), FontRole::Caption).gameObject();
    screen.gotObject = &Label(b, header, "Got", "YOU OWN THIS CARD", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {340, -240}, {-340, 60}), FontRole::Caption).gameObject();
    // One of the two shows once the auction is loaded; before, neither is drawn over the other.
    screen.needObject->SetActive(false);
    screen.gotObject->SetActive(false);

    // The header is 460 high, so 480 leaves a gap of 20 below it.
    const float panelTop = top + 480;
    // The owner's panel and the bidder's panel start at the same height and share their upper
    // part. The owner gets prices and a delete button; a bidder gets the wheel, a bid button and a
    // buy button.
    auto& mine = b.Panel(root, "MyAuctionPanel", Band(panelTop, 300));
    screen.myAuctionPanel = &mine;
    screen.currentPriceMyText = &AuctionPrice(b, mine, "CURRENT PRICE", 0.25f);
    screen.sellPriceMyText = &AuctionPrice(b, mine, "BUY NOW PRICE", 0.75f);
    auto& remove = ActionButton(b, mine, "DELETE", 0.5f, false);
    remove.onClick.Add([self = engine::Ref(&screen)] { if (self) self->DeleteAuction(); });
    screen.deleteButton = &remove.gameObject();

    auto& other = b.Panel(root, "PlaceBidPanel", Band(panelTop, 600));
    screen.placeBidPanel = &other;
    // This title is kept by the screen along with its price, unlike the other three, so its
    // wording can change after the build.
    engine::Text* currentTitle = nullptr;
    screen.currentPriceOtherText = &AuctionPrice(b, other, "MINIMUM BID", 0.2f, &currentTitle);
    screen.currentPriceTitleOtherText = currentTitle;
    screen.sellPriceOtherText = &AuctionPrice(b, other, "BUY NOW PRICE", 0.8f);
    // The wheel runs from 130 to 430 in a panel of 600. That is 10 below the price boxes, and the
    // buttons stand at the panel's foot.
    const CoinWheelParts wheel = BuildCoinWheel(b, other, "BidWheel", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -130}, {320, 300}));
    screen.bidScroll = wheel.wheel;
    screen.bidPriceContent = wheel.content;
    screen.coinValueCache = wheel.valueTemplate;
    auto& bid = ActionButton(b, other, "PLACE BID", 0.27f, true);
    bid.onClick.Add([self = engine::Ref(&screen)] { if (self) self->PlaceBid(); });
    screen.placeBidButton = &bid.gameObject();
    auto& buy = ActionButton(b, other, "BUY NOW", 0.73f, false);
    buy.onClick.Add([self = engine::Ref(&screen)] { if (self) self->BuyNow(); });
    screen.buyNowButton = &buy.gameObject();

    // Measured from the taller panel, 600 plus a gap of 20, so the bids stay in the same place
    // when the owner's panel of 300 is the one shown.
    const float bidsTop = panelTop + 620;
    screen.bidsTitle = &Label(b, root, "BidsTitle", "BIDS", Band(bidsTop, 70), FontRole::Heading);
    // Placed where the list begins, 80 below the bids title, so it fills the spot of the first
    // row.
    screen.noBidsObject = &Label(b, root, "NoBids", "NO BIDS YET", Band(bidsTop + 80, 80), FontRole::Body).gameObject();
    // The list hangs from its top edge, so the height loses both the space above and the bar
    // below. With a screen of 2400, bidsTop at 1300 and a bar of 200, it starts at 1380, is 2400 -
    // 1380 - 200 = 820 high and ends at 2200, right on the bar.
    auto& scroll = b.ScrollList(root, "Bids", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -bidsTop - 80}, {-2 * Theme::SpaceM, -bidsTop - 80 - Theme::BottomBarHeight}));
    auto& list = scroll.content->gameObject();
    auto& stack = list.AddComponent<engine::VerticalLayoutGroup>();
    stack.SetSpacing(Theme::SpaceXS);
    stack.SetChildControl(true, false);  // each row keeps its own height
    stack.SetChildForceExpand(true, false);
    screen.bidContent = &list;
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    // One row is made here as the pattern for the bids. Its width of 1000 is only a starting
    // value, since the stack controls the width of its children, while the height of 96 stays.
    auto& row = b.Image(templates, "BidRow", Theme::Surface, engine::Centered(1000, 96));
    style::Panel(row);
    // The columns split the row at one half and three quarters: name, coins and title. They are
    // anchored by fractions, so they follow the row's width.
    Label(b, row.gameObject(), "Name", "", engine::Anchored({0, 0}, {0.5f, 1}, {0, 0.5f}, {Theme::SpaceM, 0}, {0, 0}), FontRole::Body);
    Label(b, row.gameObject(), "Coins", "", engine::Anchored({0.5f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Number).SetColor(Theme::Coin);
    Label(b, row.gameObject(), "Title", "", engine::Anchored({0.75f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), FontRole::Caption);
    // A strip of 8 along the left edge, hidden in the pattern, so a copied row shows it only when
    // it is switched on.
    auto& outline = b.Image(row.gameObject(), "Outline", Theme::Accent, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {8, 0}));
    outline.gameObject().SetActive(false);
    screen.bidsCache = &row.gameObject();
    return root;
}

}  // namespace

// One call covers the scene, the creation screens and the details, so a caller needs no knowledge
// of the split. The details path is taken from AuctionCell, the same class that opens them.
void RegisterAuctionTemplates() {
    RegisterAuctionSceneTemplates();
    RegisterAuctionCreationTemplates();
    engine::Resources::RegisterTemplate(AuctionCell::DETAILS_PATH, BuildDetails);
}

}  // namespace game
