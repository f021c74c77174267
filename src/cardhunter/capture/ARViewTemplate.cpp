/*
 * Builds the capture screen's object tree and hands ARViewController references to the parts it
 * changes while it runs. BuildARView adds the controller to the root first, because the helpers
 * store what they build in its fields and read its colours and resting places. Parts that appear
 * later, such as the banners, arrows, attribute panel and buy prompt, are built complete and left
 * inactive; some also wait off screen or outside a clipping mask. Button handlers either hold a
 * reference to the controller and test it before calling, or go through CardHunterController to
 * the shared UI manager.
 */
#include "src/cardhunter/capture/ARViewTemplate.h"
#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/capture/CameraFeedView.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/base/TextCase.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

constexpr float CARD_WIDTH = 420, CARD_HEIGHT = 590;
// A 1280 by 720 picture scaled to 1920 high is about 3413 wide, so its sides run past a narrower
// screen instead of the picture being squeezed. The ratio must match the size that
// CameraFeedView::Start asks for.
constexpr float FEED_WIDTH = 1920.0f * 1280 / 720;  // the feed covers the screen's height
constexpr float ROW_HEIGHT = 70;
constexpr float STATUS_TOP = Theme::TopBarHeight + 40, STATUS_HEIGHT = 130;
// The banner hangs by its top edge and is 130 high, so at 200 its lower edge is still 70 above the
// screen.
constexpr float BANNER_HIDDEN_Y = 200;  // above the screen, behind the top bar
constexpr float ACTIONS_HEIGHT = 260;   // the action row above the bottom menu
constexpr float ACTION_Y = 130;         // the actions' centres in their row
// The button is placed by its centre. At CAPTURE_GONE_Y, -133, it spans -199 to -67, wholly below
// the row and clipped; at CAPTURE_SLOT_Y, 66, it spans 0 to 132 and stands on the row's lower
// edge. A new height needs both places worked out again.
constexpr float CAPTURE_HEIGHT = 132;
// Measured from the screen's centre to the panel's: with a height of 760 the top edge lies at
// -1120, below the lower edge of a screen 1920 high, which is at -960.
constexpr float ATTRIBUTES_HIDDEN_Y = -1500;
constexpr float LOGO_SIDE = 100;
constexpr float ARROW_SIDE = 160;

// The pivot is the lower edge, so y is the gap beneath the rectangle, whatever its height.
engine::Layout Bottom(float x, float y, float width, float height) {
    return engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, y}, {width, height});
}

// The pivot is the centre, so buttons of different heights line up on ACTION_Y; x is the offset
// from the row's middle.
engine::Layout InRow(float x, float width, float height) {
    return engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {x, ACTION_Y}, {width, height});
}

// A text band that starts inactive. Its owner keeps the returned object and activates it when the
// message is due, as Miss does with infoBG.
engine::GameObject& Band(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* text,
                         const engine::Layout& layout, FontRole role) {
    auto& band = b.Image(parent, name, Theme::Surface, layout);
    style::Panel(band);
    auto& label = b.Text(band.gameObject(), "Text", text, engine::Stretch());
    style::Label(label, role);
    band.gameObject().SetActive(false);
    return band.gameObject();
}

// A hint on a disc of its own, so it reads over whatever the camera shows.
engine::GameObject& Arrow(engine::TemplateBuilder& b, engine::GameObject& root, const char* name, const char* glyph,
                          const engine::Layout& layout) {
    auto& disc = b.Image(root, name, Theme::Surface, layout);
    disc.SetCornerRadius(Theme::RadiusPill);
    // Neither the disc nor its glyph takes raycasts, so a touch on an arrow goes to whatever lies
    // beneath it and can still be a tap or a drag on the view.
    disc.SetRaycastTarget(false);
    auto& arrow = b.Text(disc.gameObject(), "Glyph", glyph, engine::Stretch());
    style::Label(arrow, FontRole::Icon);
    arrow.SetFontSize(120);
    arrow.SetRaycastTarget(false);
    disc.gameObject().SetActive(false);
    return disc.gameObject();
}

// One attribute: its name, its value and a bar filled to value / 1000; it waits beside the panel.
engine::GameObject& AttributeRow(engine::TemplateBuilder& b, engine::GameObject& panel, const std::string& name, float y) {
    // The row is 60 narrower than the 940 panel, so its left edge rests at 30. ROW_AWAY_X moves
    // that edge to 1030, past the panel's mask, and sliding in means bringing x back to 0.
    auto& row = b.Panel(panel, name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {ARViewController::ROW_AWAY_X, y}, {-60, ROW_HEIGHT}));
    // Upper-casing alone would run the two words of PowerRank together.
    auto& title = b.Text(row, "Title", name == "PowerRank" ? "POWER RANK" : ToUpper(name), engine::Anchored({0, 0}, {0.4f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(title, FontRole::Body);
    // The controller keeps a reference to the row alone. Its value and bar carry names built from
    // the attribute, SkillText and SkillImage1 for Skill, so changing an attribute's name changes
    // theirs too.
    auto& value = b.Text(row, name + "Text", "0", engine::Anchored({0.85f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}));
    style::Label(value, FontRole::Body);
    // These two are shown as plain numbers, so their rows have no Image1 child; code that fills
    // the bars must allow for that.
    if (name == "PowerRank" || name == "Multiplier") return row;
    auto& bar = b.Image(row, name + "Image1", Theme::Primary, engine::Anchored({0.4f, 0.3f}, {0.83f, 0.7f}, {0, 0.5f}, {0, 0}, {0, 0}));
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillAmount(0);
    return row;
}

void BuildAttributes(engine::TemplateBuilder& b, engine::GameObject& root, ARViewController& view) {
    auto& panel = b.Image(root, "Attributes", Theme::Surface,
                          engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, ATTRIBUTES_HIDDEN_Y}, {940, 760}));
    style::Panel(panel);
    // Clips the rows while they wait beside the panel; without it they would show to its right.
    panel.gameObject().AddComponent<engine::RectMask2D>();
    // The box is 260 narrower than the panel, 130 on each side, which leaves room for the logo on
    // the right and keeps the name centred.
    auto& name = b.Text(panel.gameObject(), "PlayerNameText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-2 * LOGO_SIDE - 60, 90}));
    style::Label(name, FontRole::Title);
    auto& group = b.Text(panel.gameObject(), "GroupNameText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-2 * LOGO_SIDE - 60, 50}));
    style::Label(group, FontRole::Caption);
    auto& logo = b.Image(panel.gameObject(), "TeamLogo", {1, 1, 1, 0},
                         engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceS - 10, -Theme::SpaceS - 10}, {LOGO_SIDE, LOGO_SIDE}));
    // The logo starts scaled to nothing, with a transparent holder and an inactive picture, so it
    // has to be scaled up and its picture activated before it shows.
    logo.transform().SetLocalScale({0, 0, 1});
    auto& picture = b.Image(logo.gameObject(), "logo", engine::Color::White(), engine::Stretch());
    picture.SetPreserveAspect(true);
    picture.gameObject().SetActive(false);
    view.teamLogo = &logo.gameObject();
    float y = -160;
    // The order here is both the order down the panel and the order in attributeRows. Rows step by
    // 78, so the seventh starts at -628 and ends at -698, inside the panel's 760; an eighth would
    // end at -776 and be cut off.
    for (const char* row : {"Skill", "Hands", "Power", "Strength", "Speed", "PowerRank", "Multiplier"}) {
        view.attributeRows.emplace_back(&AttributeRow(b, panel.gameObject(), row, y));
        y -= ROW_HEIGHT + 8;
    }
    panel.gameObject().SetActive(false);
    view.attributePanel = &panel.gameObject();
}

void BuildStatusBar(engine::TemplateBuilder& b, engine::GameObject& root, ARViewController& view) {
    auto& status = b.Image(root, "StatusBar", Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -STATUS_TOP}, {-80, STATUS_HEIGHT}));
    style::Panel(status);
    auto& counter = b.Panel(status.gameObject(), "CoversCount", engine::Anchored({0, 0}, {0.2f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    // The mask makes the rolling count work: the counter is 130 high and a count 110, so at 121
    // above or 125 below the middle a count lies wholly outside, while at 6 it fits inside.
    counter.AddComponent<engine::RectMask2D>();
    for (std::size_t i = 0; i < view.coversCountText.size(); ++i) {
        const float y = i == 0 ? ARViewController::COUNT_SHOWN_Y : ARViewController::COUNT_WAITING_Y;
        auto& count = b.Text(counter, "Count" + std::to_string(i), "0", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {0, 110}));
        style::Label(count, FontRole::Title);
        count.gameObject().SetActive(i == 0);  // the waiting count shows only while it rolls in
        view.coversCountText[i] = &count;
    }
    view.coverKindText = &b.Text(status.gameObject(), "CoverKind", "SLEEVES", engine::Anchored({0.2f, 0}, {0.6f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(*view.coverKindText, FontRole::Body);
    view.countDownText = &b.Text(status.gameObject(), "CountDownText", "02:00", engine::Anchored({0.6f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(*view.countDownText, FontRole::Title);
    // The banner hangs from the root and not from the status bar, so it can slide in from above
    // the screen by itself.
    view.congratsBanner = &Band(b, root, "CongratsBanner", "CARD CAPTURED!",
                                engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, BANNER_HIDDEN_Y}, {-80, STATUS_HEIGHT}), FontRole::Title);
}

// Calls the given UI manager method, or does nothing when the controller or its UI manager is
// absent.
void ToShell(void (CardHunterUiManager::*action)()) {
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger) (controller->uimanger.get()->*action)();
}

// COVERS, CAPTURE and MY CARDS in a row above the bottom menu; the row clips the capture button
// as it goes down after a capture.
void BuildActions(engine::TemplateBuilder& b, engine::GameObject& root, ARViewController& view) {
    auto& row = b.Panel(root, "Actions", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight}, {0, ACTIONS_HEIGHT}));
    row.AddComponent<engine::RectMask2D>();
    // The side buttons are 300 wide at 360 from the middle and the capture button is 360 wide,
    // which leaves gaps of 30 between them.
    auto& store = b.Button(row, "StoreButton", "COVERS", InRow(-360, 300, Theme::ButtonHeight));
    style::SecondaryButton(store);
    store.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->OnStoreOpen();
    });
    auto& captureButton = b.Button(row, "CaptureButton", "CAPTURE", InRow(0, 360, CAPTURE_HEIGHT));
    style::PrimaryButton(captureButton);
    captureButton.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->AngleCapture();
    });
    // Where the caught card goes once its attributes have shown.
    auto& slot = b.Image(captureButton.gameObject(), "Store", Theme::SurfaceRaised, engine::Stretch());
    slot.SetCornerRadius(Theme::RadiusMedium);
    auto& slotGlyph = b.Text(slot.gameObject(), "Glyph", icon::Cards, engine::Stretch());
    style::Label(slotGlyph, FontRole::Icon);
    slot.gameObject().SetActive(false);
    auto& cards = b.Button(row, "CardsButton", "MY CARDS", InRow(360, 300, Theme::ButtonHeight));
    style::SecondaryButton(cards);
    cards.onClick.Add([] { ToShell(&CardHunterUiManager::CardCollection); });
    view.capture = &captureButton;
    // SetActionsInteractable switches these three together, so a new control that must rest during
    // an attempt belongs in this list.
    view.actionButtons = {&store, &captureButton, &cards};
}

}  // namespace

engine::GameObject& BuildARView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ARView", engine::Stretch());
    // The gradient is what the user sees behind the card when no camera opens, since the feed
    // image starts fully transparent.
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Secondary, Theme::Background));
    auto& view = root.AddComponent<ARViewController>();
    auto& feed = b.Image(root, "CameraFeed", {1, 1, 1, 0}, engine::Centered(FEED_WIDTH, 1920));
    feed.SetRaycastTarget(false);
    auto& camera = root.AddComponent<CameraFeedView>();
    camera.background = &feed;

    auto& pivot = b.Panel(root, "CardPivot", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, ARViewController::CARD_REST_Y},
                                                             {CARD_WIDTH, CARD_HEIGHT}));
    // The ring is 80 larger than the card each way, so 40 shows on every side. It hangs from the
    // pivot and not from the card, so a turn of the card alone leaves it as it is.
    auto& circle = b.Image(pivot, "Circle", view.noncaptureColor, engine::Centered(CARD_WIDTH + 80, CARD_HEIGHT + 80));
    circle.SetCornerRadius(60);
    circle.SetRaycastTarget(false);
    auto& card = b.Panel(pivot, "Card", engine::Stretch());
    auto& frame = b.Image(card, "Frame", view.baseCoverColor, engine::Stretch());
    frame.SetCornerRadius(24);
    frame.SetRaycastTarget(false);
    // The picture is inset by 16 on each side, and that margin is where the frame's colour shows
    // the cover kind or a miss.
    auto& picture = b.Image(card, "CardImage", engine::Color::White(), engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -32}));
    picture.SetRaycastTarget(false);
    view.cardPivot = &pivot;
    view.card = &card;
    view.cardImage = &picture;
    view.circle = &circle;
    view.frame = &frame;

    view.leftArrow = &Arrow(b, root, "LeftArrow", icon::ChevronLeft, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, ARViewController::CARD_REST_Y}, {ARROW_SIDE, ARROW_SIDE}));
    view.rightArrow = &Arrow(b, root, "RightArrow", icon::ChevronRight, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, ARViewController::CARD_REST_Y}, {ARROW_SIDE, ARROW_SIDE}));
    view.upArrow = &Arrow(b, root, "UpArrow", icon::ExpandLess, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -STATUS_TOP - STATUS_HEIGHT - 20}, {ARROW_SIDE, ARROW_SIDE}));
    // The hint band ends 120 above the action row, so this arrow starts 20 above the band.
    view.downArrow = &Arrow(b, root, "DownArrow", icon::ExpandMore, Bottom(0, Theme::BottomBarHeight + ACTIONS_HEIGHT + 140, ARROW_SIDE, ARROW_SIDE));

    BuildStatusBar(b, root, view);
    auto& hint = b.Image(root, "CaptureStatusBand", Theme::Surface, Bottom(0, Theme::BottomBarHeight + ACTIONS_HEIGHT + 20, 1000, 100));
    style::Panel(hint);
    view.statusText = &b.Text(hint.gameObject(), "CaptureStatus", "CAPTURE THE CARD WHILE IT FACES YOU", engine::Stretch());
    style::Label(*view.statusText, FontRole::Body);

    // Centred 330 below the middle, the banner reaches up to -255, while the ring round the card
    // ends at -215, so the two don't overlap while the card is straight ahead.
    view.infoBG = &Band(b, root, "InfoBG", "MISSED! A COVER WAS SPENT",
                        engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {900, 150}), FontRole::Heading);
    BuildAttributes(b, root, view);

    auto& buyNow = b.Image(root, "arBuyNow", Theme::Surface, engine::Centered(900, 520));
    style::Panel(buyNow);
    // The text keeps to the upper 65 percent of the panel, leaving the rest to the button.
    view.buyNowText = &b.Text(buyNow.gameObject(), "Text", "", engine::Anchored({0, 0.35f}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, -30}));
    style::Label(*view.buyNowText, FontRole::Body);
    auto& ok = b.Button(buyNow.gameObject(), "OkButton", "OK", Bottom(0, 40, Theme::ButtonWidth, Theme::ButtonHeight));
    style::PrimaryButton(ok);
    // OK leads to the same place as the COVERS button.
    ok.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->OnStoreOpen();
    });
    view.arBuyNow = &buyNow.gameObject();
    view.arBuyNow->SetActive(false);

    BuildActions(b, root, view);
    return root;
}

}  // namespace game
