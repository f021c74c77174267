/*
 * Builds two object trees in code, the match selection screen and the confirmation popup, and
 * registers a builder for each under its class's template path. A builder adds the screen's
 * component to the root, creates the widgets below it and stores references to them in the
 * component's fields, which is how the component later reaches its widgets. Button handlers hold
 * an engine::Ref and test it before the call, so a tap does nothing once the component is gone.
 * Shared helpers make the round pictures, the match row and the card strips.
 */
#include "src/market/MarketTemplates.h"
#include "src/market/TradeMatchConfirmation.h"
#include "src/market/match/TradeMatchSelectMatches.h"
#include "src/market/trade/TCCardCell.h"
#include "src/market/trade/TradeTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

constexpr float MATCH_SELECT_HEADER_TOP = Theme::TopBarHeight + Theme::SpaceM;
constexpr float MATCH_SELECT_ROW_HEIGHT = 180;
constexpr float PICTURE = 140;

using market::Band;
using market::Label;

// A round picture over a person sign, shown until the picture comes.
engine::Image& Picture(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const engine::Layout& layout) {
    // The frame takes the layout, while the sign and the picture stretch over it. Callers get the
    // inner picture back, so they set a sprite on it without touching the frame.
    auto& frame = b.Image(parent, name + "Frame", Theme::SurfaceRaised, layout);
    style::Pill(frame);
    auto& sign = Label(b, frame.gameObject(), "Sign", icon::Person, engine::Stretch(), FontRole::Icon);
    sign.SetColor(Theme::TextMuted);
    // Alpha 0 keeps the picture invisible, so the sign beneath it stays in view.
    auto& picture = b.Image(frame.gameObject(), name, engine::Color{1, 1, 1, 0}, engine::Stretch());
    return picture;
}

// Makes one model row and stores it in screen.cell. It is not a list entry itself:
// TradeMatchSelectMatches::SetData copies it once for each matched user.
void BuildMatchRow(engine::TemplateBuilder& b, engine::GameObject& parent, TradeMatchSelectMatches& screen) {
    auto& row = b.Image(parent, "MatchItem", Theme::Surface, Band(0, MATCH_SELECT_ROW_HEIGHT));
    style::Panel(row);
    engine::GameObject& item = row.gameObject();
    auto& match = item.AddComponent<TradeMatchMatchItem>();
    match.mPlayerIcon = &Picture(b, item, "PlayerIcon", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {PICTURE, PICTURE}));
    // The left edge lies 100 right of the player picture's left edge (PICTURE - 40). That picture
    // is 140 wide, so the logo covers its last 40 units, and -40 moves it below the middle.
    match.mTeamIcon = &Picture(b, item, "TeamIcon", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM + PICTURE - 40, -40}, {64, 64}));
    // The name fills the upper half of the row and the card count the lower half. Both start at
    // 200 and are 420 narrower than the row, which leaves 220 free on the right for the check
    // mark.
    match.mPlayerName = &Label(b, item, "PlayerName", "", engine::Anchored({0, 0.5f}, {1, 1}, {0, 0.5f}, {200, 0}, {-420, 0}), FontRole::Heading);
    match.mPlayerCards = &Label(b, item, "PlayerCards", "", engine::Anchored({0, 0}, {1, 0.5f}, {0, 0.5f}, {200, 0}, {-420, 0}), FontRole::Body);
    auto& mark = Label(b, item, "CheckMark", icon::Check, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceL, 0}, {96, 96}), FontRole::Icon);
    mark.SetColor(Theme::Primary);
    // Hidden to agree with isSelected, which starts as false. OnClickSelected changes the two
    // together.
    mark.gameObject().SetActive(false);
    match.checkMark = &mark.gameObject();
    auto& tap = item.AddComponent<engine::Button>();
    tap.onClick.Add([self = engine::Ref(&match)] { if (self) self->OnClickSelected(); });
    // The model is inactive, so its copies must be switched on by whoever makes them, as SetData
    // does.
    item.SetActive(false);
    screen.cell = &item;
}

engine::GameObject& BuildSelectMatches(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeMatch_SelectMatches", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // The root stays inactive while its parts are added and wired, and is switched on just before
    // it is returned.
    root.SetActive(false);
    auto& screen = root.AddComponent<TradeMatchSelectMatches>();
    screen.viewName = "TradeMatch_SelectMatches";
    screen.mTextTradesAvaiable = &Label(b, root, "HeaderText", "", Band(MATCH_SELECT_HEADER_TOP, 90), FontRole::Title);
    const float listTop = MATCH_SELECT_HEADER_TOP + 90 + Theme::SpaceS;
    const float listBottom = Theme::BottomBarHeight + Theme::ButtonHeight + Theme::SpaceL;
    // The pivot is at the top, so the list starts listTop below the upper edge and its height is
    // the parent's less listTop and listBottom. With a parent of 2000, a listTop of 300 and a
    // listBottom of 350 it is 1350 high and ends 350 above the lower edge, clear of the buttons.
    auto& list = b.ScrollList(root, "Matches", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -listTop}, {-2 * Theme::SpaceM, -listTop - listBottom}));
    engine::GameObject& content = list.content->gameObject();
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    screen.content = &content;
    auto& templates = b.Object(root, "Templates");
    // An inactive holder outside the list content keeps the model row from being shown or laid out
    // among the real rows.
    templates.SetActive(false);
    BuildMatchRow(b, templates, screen);
    const float y = Theme::BottomBarHeight;
    // Each button is centred in its half of the screen and is SpaceL narrower than that half. This
    // leaves SpaceL between the two and half of it at the outer edges.
    auto& back = b.Button(root, "BackButton", "BACK", engine::Anchored({0, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, {-Theme::SpaceL, Theme::ButtonHeight}));
    style::SecondaryButton(back);
    back.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnClickBack(); });
    auto& send = b.Button(root, "SendButton", "SEND REQUEST", engine::Anchored({0.5f, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-Theme::SpaceL, Theme::ButtonHeight}));
    style::PrimaryButton(send);
    send.onClick.Add([self = engine::Ref(&screen)] { if (self) self->OnClickSendRequest(); });
    screen.sendButton = &send;
    root.SetActive(true);
    return root;
}

// Nine card pictures of one side in a titled strip.
void CardRow(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& title, float top,
             std::vector<engine::Ref<TCCardCell>>& cells) {
    auto& block = b.Panel(parent, title, Band(top, 210));
    Label(b, block, "Title", title, Band(0, 60), FontRole::Heading);
    for (int k = 0; k < TradeMatchConfirmation::MAX_CARDS; ++k) {
        // Cells are appended in order, so index k in the vector is the card at 52 + k * 96: 52 for
        // the first, 148 for the second, 820 for k = 8.
        cells.emplace_back(&BuildCardCell(b, block, "Card" + std::to_string(k + 1), 52 + k * 96.0f, 140, 88, 124));
    }
}

engine::GameObject& BuildConfirmation(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TradeMatchConfirmation", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& popup = root.AddComponent<TradeMatchConfirmation>();
    auto& bg = b.Image(root, "Background", Theme::Surface, engine::Centered(940, 1500));
    style::Panel(bg);
    engine::GameObject& panel = bg.gameObject();
    popup.bgTransform = &panel;
    Label(b, panel, "Title", "TRADE MATCH", Band(Theme::SpaceL, 80), FontRole::Title);
    auto& users = b.Panel(panel, "Matches", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -140}, {880, 200}));
    popup.matchesTransform = &users;
    for (int i = 0; i < 5; ++i) {
        // The centres lie at 88, 264, 440, 616 and 792. Five steps of 176 make up the panel's 880,
        // and slots 160 wide leave 16 between neighbours. A change to the number of slots needs a
        // new step or panel width.
        auto& slot = b.Panel(users, "User" + std::to_string(i + 1), engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {88 + i * 176.0f, 0}, {160, 200}));
        auto& player = slot.AddComponent<TCPlayerCell>();
        player.playerImage = &Picture(b, slot, "PlayerImage", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {120, 120}));
        player.playerName = &Label(b, slot, "PlayerName", "", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 70}), FontRole::Caption);
        // Slots start hidden, so with fewer than five users the spare ones stay out of sight.
        slot.SetActive(false);
        popup.users.emplace_back(&player);
    }
    // The vertical offsets depend on each other: this strip ends at 360 + 210 = 570, the next runs
    // from 590 to 800, and the comment box starts at 820. A taller strip means moving what lies
    // below it.
    CardRow(b, panel, "CARDS I WANT", 360, popup.mCardsWant);
    CardRow(b, panel, "CARDS I GIVE", 590, popup.mCardsGive);
    auto& box = b.Panel(panel, "CommentBox", Band(820, 240));
    auto& comment = b.InputField(box, "Comment", "Add a message", engine::Stretch());
    comment.GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    popup.mComments = &comment;
    popup.commentBox = &box;
    auto& back = b.Button(panel, "BackButton", "BACK", engine::Anchored({0, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {-Theme::SpaceL, Theme::ButtonHeight}));
    style::SecondaryButton(back);
    back.onClick.Add([self = engine::Ref(&popup)] { if (self) self->OnBack(); });
    auto& done = b.Button(panel, "DoneButton", "SEND", engine::Anchored({0.5f, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {-Theme::SpaceL, Theme::ButtonHeight}));
    style::PrimaryButton(done);
    done.onClick.Add([self = engine::Ref(&popup)] { if (self) self->OnDone(); });
    return root;
}

}  // namespace

// Hands over the builder functions without calling them. It must run before either path is looked
// up.
void RegisterMatchSelectTemplates() {
    engine::Resources::RegisterTemplate(TradeMatchSelectMatches::TEMPLATE_PATH, BuildSelectMatches);
    engine::Resources::RegisterTemplate(TradeMatchConfirmation::TEMPLATE_PATH, BuildConfirmation);
}

}  // namespace game
