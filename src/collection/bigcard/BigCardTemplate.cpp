/*
 * Builds the object tree of the full card panel and hands its parts to a BigCardView through Ref
 * members. The card object carries the animator, flipper, event relay and zoom, and holds the
 * front, back, glow, overlay and flip button; counters, wish star, bar and close button hang on
 * the panel itself. Nothing here knows the card shown: the view's SetData later fills the texts
 * and picks which parts are visible. Button handlers only forward to the view's action methods.
 */
#include "src/collection/bigcard/AnimationEventHandler.h"
#include "src/collection/bigcard/BigCardView.h"
#include "src/collection/cards/CardAnimations.h"
#include "src/collection/cards/CardFaceTemplate.h"
#include "src/collection/cards/CardFaceView.h"
#include "src/collection/cards/CardViewTemplates.h"
#include "src/collection/bigcard/Zoom.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/CardArt.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The card's centre sits 120 above the panel's centre, so its top edge is at 120 + 1064 / 2 = 652;
// the counters and the wish star are placed from that edge.
constexpr float CARD_W = 760;
constexpr float CARD_H = 1064;
constexpr float BAR_H = 220;

// Needs a button with a child named "Text" that has a Text component, since both lookups are
// dereferenced directly.
engine::Text& LabelOf(engine::Button& button) { return *button.gameObject().FindChild("Text")->GetComponent<engine::Text>(); }

// A bar button: an icon glyph above its label.
engine::Button& BarButton(engine::TemplateBuilder& b, engine::GameObject& bar, const char* name, const char* label,
                          const char* glyph, float x) {
    // x runs from the bar's left edge to the button's centre. The callers step by 260, so buttons
    // 230 wide leave gaps of 30.
    auto& button = b.Button(bar, name, label, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {230, 170}));
    style::SecondaryButton(button);
    auto& text = LabelOf(button);
    // The label fills the lower 45 percent of the button and the icon the rest. With a zero size
    // delta the rectangle is exactly its anchors: 76.5 of the 170 units here.
    text.transform().SetAnchors({0, 0}, {1, 0.45f});
    text.transform().SetSizeDelta({0, 0});
    Theme::Apply(text, FontRole::Caption);
    text.SetColor(Theme::Text);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& icon = b.Text(button.gameObject(), "Icon", glyph, engine::Anchored({0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    style::Label(icon, FontRole::Icon);
    // The glyph covers part of the button and must not take the tap meant for it.
    icon.SetRaycastTarget(false);
    return button;
}

// A counter pill: its caption on the left, its value on the right; hidden until it has a value.
engine::Text& Counter(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* caption,
                      const engine::Layout& at) {
    // The value text keeps the plain name and is a direct child of the pill. ShowCounter finds the
    // pill as the text's parent, so no object may be put between them.
    auto& pill = b.Image(parent, std::string(name) + "Pill", Theme::SurfaceRaised, at);
    style::Pill(pill);
    pill.SetRaycastTarget(false);
    // Shifting by half of SpaceS while narrowing by SpaceS insets only the outer side: the left
    // edge moves in by SpaceS and the right edge stays at 55 percent. The value text mirrors this
    // on the right.
    auto& label = b.Text(pill.gameObject(), "Caption", caption,
                         engine::Anchored({0, 0}, {0.55f, 1}, {0.5f, 0.5f}, {Theme::SpaceS / 2, 0}, {-Theme::SpaceS, 0}));
    style::Label(label, FontRole::Caption);
    label.SetRaycastTarget(false);
    auto& text = b.Text(pill.gameObject(), name, "", engine::Anchored({0.55f, 0}, {1, 1}, {0.5f, 0.5f}, {-Theme::SpaceS / 2, 0}, {-Theme::SpaceS, 0}));
    style::Label(text, FontRole::Number);
    text.SetRaycastTarget(false);
    pill.gameObject().SetActive(false);
    return text;
}

}  // namespace

engine::GameObject& BuildAlbumCardPanel(engine::TemplateBuilder& b) {
    // Starts 1920 units below its resting place; BigCardView::Awake tweens the anchored position
    // to zero, which makes the slide in.
    auto& root = b.Panel("AlbumCardPanel", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -1920}, {0, 0}));
    auto& view = root.AddComponent<BigCardView>();
    view.viewName = "AlbumCardPanel";
    auto& blocker = b.Image(root, "MainRayCaster", Theme::Overlay, engine::Stretch());
    view.mainRayCaster = &blocker.gameObject();

    auto& card = b.Panel(root, "Card", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {CARD_W, CARD_H}));
    auto& animator = card.AddComponent<engine::Animator>();
    animator.SetController(CardAnimations::BigCard());
    view.animator = &animator;
    // Must sit on the same object as the animator, because BigCardView::Awake looks for the
    // flipper there to install the callback that swaps front and back.
    auto& flipper = card.AddComponent<CardFlipper>();
    flipper.target = &card.transform();
    flipper.animator = &animator;
    // OnStartPackOpen climbs two parents from this object: the card's parent is the panel, and the
    // panel's parent is where the skip button is sought. Another level between card and panel
    // would break that search.
    auto& events = card.AddComponent<AnimationEventHandler>();
    events.animator = &animator;
    events.mBigCardViewInstance = &view;
    auto& zoom = card.AddComponent<Zoom>();
    zoom.Target = &card.transform();
    zoom.minScale = {1, 1};
    // At the upper bound the card measures 1216 by about 1702 units.
    zoom.maxScale = {1.6f, 1.6f};

    auto& front = b.Panel(card, "FrontObject", engine::Stretch());
    view.frontObject = &front;
    const CardFaceParts faceParts = BuildCardFace(b, front, "Face", {CARD_W, CARD_H}, true);
    view.face = faceParts.view;
    // The video component shares the face's picture image, whose texture the view also keeps and
    // passes along when streaming starts.
    auto& video = faceParts.view->picture->gameObject().AddComponent<StreamVideo>();
    video.image = faceParts.view->picture;
    view.streamVideo = &video;
    auto& videoIcon = b.Text(*faceParts.root, "VideoIcon", art::glyph::Video, engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-24, 180}, {96, 96}));
    style::Label(videoIcon, FontRole::Icon);
    videoIcon.SetRaycastTarget(false);
    videoIcon.gameObject().SetActive(false);

    auto& back = BuildCardBack(b, card);
    // The front is the side shown first; the flipper's callback shows the back once isFlipped is
    // set.
    back.SetActive(false);
    view.backObject = &back;
    view.cardBackView = back.GetComponent<CardBackView>();

    // A clear image with only a stroke, so it frames the card without covering it. It has its own
    // animator, which lets the special effect run apart from the card's slide and flip clips.
    auto& glow = b.Image(card, "SpecialGlow", engine::Color::Clear(), engine::Stretch());
    glow.SetStroke({Theme::StrokeWidth * 2, Theme::Coin});
    glow.SetCornerRadius(Theme::RadiusLarge);
    glow.SetRaycastTarget(false);
    auto& special = glow.gameObject().AddComponent<engine::Animator>();
    special.SetController(CardAnimations::SpecialCard());
    view.specialCardAnimator = &special;

    auto& dim = b.Image(card, "Overlay", WithAlpha(Theme::Overlay, 0.35f), engine::Stretch());
    dim.SetCornerRadius(Theme::RadiusLarge);
    dim.SetRaycastTarget(false);
    view.overlay = &dim.gameObject();
    auto& need = b.Image(card, "NeedTag", Theme::Badge, engine::Anchored({0, 1}, {0, 1}, {0, 1}, {24, -96}, {160, 64}));
    need.SetCornerRadius(Theme::RadiusPill);
    auto& needText = b.Text(need.gameObject(), "Text", "NEED", engine::Stretch());
    style::Label(needText, FontRole::Button);
    need.gameObject().SetActive(false);
    view.needTag = &need.gameObject();
    // Stretched over the whole card and made clear, so tapping the card itself flips it.
    auto& flip = b.Button(card, "FlipButton", "", engine::Stretch());
    flip.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    auto& flipHint = b.Text(flip.gameObject(), "FlipIcon", art::glyph::Flip, engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-24, 260}, {80, 80}));
    style::Label(flipHint, FontRole::Icon);
    flipHint.SetColor(Theme::Text);
    // The handler holds a Ref and tests it, as do the other buttons, so a click after the view is
    // gone does nothing.
    flip.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->TapAction(); });

    // The counters share the height 120 + 532 + 50 = 702; being 72 high, they end 14 above the
    // card. Across, they span -430 to -190, -170 to 170 and 185 to 405, so a wider pill needs its
    // neighbours moved.
    view.centreCounter = &Counter(b, root, "CentreCounter", "SERIAL", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120 + CARD_H / 2 + 50}, {340, 72}));
    view.ownedCounter = &Counter(b, root, "OwnedCounter", "OWNED", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-310, 120 + CARD_H / 2 + 50}, {240, 72}));
    view.globalCounter = &Counter(b, root, "GlobalCounter", "LIMIT", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {295, 120 + CARD_H / 2 + 50}, {220, 72}));

    // Centred 70 units in from the card's right and top edges, at (310, 582).
    auto& wish = b.Button(root, "WishListButton", "", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {CARD_W / 2 - 70, 120 + CARD_H / 2 - 70}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(wish, "");
    // Both stars lie in the same place; the view shows one of them or neither, and hides the
    // button when neither is shown.
    auto& active = b.Image(wish.gameObject(), "ActiveStar", engine::Color::White(), engine::Centered(72, 72));
    active.SetArt(art::WishStar(), {Theme::Coin});
    active.SetRaycastTarget(false);
    auto& inactive = b.Image(wish.gameObject(), "InactiveStar", engine::Color::White(), engine::Centered(72, 72));
    inactive.SetArt(art::WishStarOutline(), {Theme::Text});
    inactive.SetRaycastTarget(false);
    view.wishListButton = &wish.gameObject();
    view.wishListActive = &active.gameObject();
    view.wishListInactive = &inactive.gameObject();
    wish.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->BookMarkButtonAction(); });

    // The background is 280 high and the button row 220, raised by 40, which leaves 40 below the
    // row and 20 above it.
    auto& bar = b.Image(root, "BarBackground", Theme::Surface, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, BAR_H + 60}));
    view.barBackground = &bar.gameObject();
    // A sibling of the background, not its child: hiding barBackground leaves the buttons visible,
    // so the view has to hide them one by one.
    auto& buttons = b.Panel(root, "Buttons", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, BAR_H}));
    auto& showcase = BarButton(b, buttons, "ShowcaseButton", "SHOWCASE", art::glyph::Showcase, 150);
    showcase.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->ShowcaseButtonAction(); });
    // This is the button's own fill, so DrawMarks recolours the button through it, and switching
    // off its object hides the whole button.
    view.showcaseImage = showcase.gameObject().GetComponent<engine::Image>();
    view.showcaseText = &LabelOf(showcase);
    auto& keep = BarButton(b, buttons, "KeepsafeButton", "VAULT", art::glyph::Vault, 410);
    keep.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->KeepsafeButtonAction(); });
    view.keepSafeImage = keep.gameObject().GetComponent<engine::Image>();
    view.keepSafeText = &LabelOf(keep);
    auto& trade = BarButton(b, buttons, "TradeButton", "TRADE", art::glyph::Trade, 670);
    trade.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->TradeButtonAction(); });
    view.tradeButton = &trade;
    auto& buy = BarButton(b, buttons, "BuyPackButton", "BUY PACK", art::glyph::Cart, 930);
    // Applied over the secondary style that BarButton gave; label and icon then need OnPrimary set
    // again for the new fill.
    style::PrimaryButton(buy);
    buy.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->BuyOrAuctionButton(); });
    view.buyPackButton = &buy;
    view.buyPackText = &LabelOf(buy);
    view.buyPackText->SetColor(Theme::OnPrimary);
    auto& chase = *buy.gameObject().FindChild("Icon")->GetComponent<engine::Text>();
    chase.SetColor(Theme::OnPrimary);
    view.chaseImage = &chase.gameObject();
    // Takes the same area as the cart icon. DrawOpening shows this one for an owned card and the
    // cart otherwise.
    auto& gavel = b.Text(buy.gameObject(), "TradeImage", art::glyph::Auction, engine::Anchored({0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    style::Label(gavel, FontRole::Icon);
    gavel.SetColor(Theme::OnPrimary);
    gavel.SetRaycastTarget(false);
    view.tradeImage = &gavel.gameObject();
    view.showcaseSelectedFill = Theme::SurfaceRaised;
    view.keepSafeSelectedFill = Theme::SurfaceRaised;
    view.unselectedFill = Theme::Secondary;

    auto& close = b.Button(root, "CloseButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceM, -Theme::TopBarHeight - Theme::SpaceM}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(close, icon::Close);
    close.onClick.Add([ref = engine::Ref(&view)] { if (ref) ref->CloseAction(); });
    return root;
}

}  // namespace game
