// The tree of the pack reveal: backdrop, pack, the fanned stack of five cards with their
// position points, the rarity panel and the controls, with the motions their clips name.
#include "src/core/hub/HubFeatures.h"
#include "src/store/ClipMotion.h"
#include "src/store/PackRevealClips.h"
#include "src/store/PackRevealEvents.h"
#include "src/store/RevealStack.h"
#include "src/store/StoreCardView.h"
#include "src/store/StorePackAnimationHandler.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"

#include "engine/anim/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

#include <array>

namespace game {

namespace {

constexpr float CARD_W = 600;
constexpr float CARD_H = 840;
constexpr float CARD_Y = 90;
constexpr float BACK_W = 760;
constexpr float BACK_H = 1064;
constexpr float PACK_W = 540;
constexpr float PACK_H = 780;

// The five points of the stack: x, y, scale and tilt; 0 the front, 1 and 3 left, 2 and 4 right.
struct Point {
    float x, y, scale, tilt;
};
// Card and point builders both index this table, so row i is the start of card i and the place of
// point i. A row left out would still compile, filled with zeros, and give a point of scale 0.
constexpr std::array<Point, RevealStack::POSITIONS> POINTS{{
    {0, CARD_Y, 1, 0}, {-170, CARD_Y + 40, 0.84f, 7}, {170, CARD_Y + 40, 0.84f, -7},
    {-290, CARD_Y + 80, 0.7f, 13}, {290, CARD_Y + 80, 0.7f, -13},
}};

// Texts are no raycast targets, so a tap on one goes to whatever lies beneath it, such as the pack
// or the panel.
engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* text,
                    FontRole role, const engine::Layout& layout) {
    auto& label = b.Text(parent, name, text, layout);
    style::Label(label, role);
    label.SetRaycastTarget(false);
    return label;
}

engine::Animator& AnimatorOn(engine::GameObject& object, std::shared_ptr<const engine::AnimatorController> clips) {
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(std::move(clips));
    return animator;
}

// Ties a ClipMotion to the animator. The caller then fills its motions by key, and each key has to
// match the name used in that animator's clips, or the motion is not found.
ClipMotion& MotionsOn(engine::GameObject& object, engine::Animator& animator) {
    auto& motion = object.AddComponent<ClipMotion>();
    motion.animator = &animator;
    return motion;
}

// The pack: its body with the full picture, the strip across it and the top strip that is cut away.
void BuildPack(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal) {
    auto& group = b.Panel(root, "PackAnimation", engine::Centered(PACK_W, PACK_H));
    reveal.go_PackAnimation = &group;
    auto& body = b.Image(group, "PackBody", Theme::Secondary, engine::Stretch());
    body.SetGradient(engine::Gradient::Vertical(Theme::Secondary, Theme::Surface));
    body.SetCornerRadius(Theme::RadiusMedium);
    body.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    auto& glyph = Label(b, body.gameObject(), "PackGlyph", icon::Football, FontRole::Icon, engine::Centered(360, 360));
    glyph.SetFontSize(280);
    glyph.SetColor(Theme::Line);
    // Starts fully clear, so the drawn body and its glyph show through until a picture and a
    // visible colour are set.
    auto& full = b.Image(group, "PackFullImage", engine::Color::Clear(), engine::Stretch());
    full.SetCornerRadius(Theme::RadiusMedium);
    reveal.packFullImage = &full;
    auto& strip = b.Image(group, "PackStripImage", Theme::Primary, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 90}));
    reveal.packStripImage = &strip;
    // The pivot is the bottom edge, set 120 below the top of the pack, and the height is 120, so
    // the strip covers the pack's upper end and stops level with its edge.
    auto& cap = b.Image(group, "PackTopStripImage", Theme::PrimaryDeep, engine::Anchored({0, 1}, {1, 1}, {0.5f, 0}, {0, -120}, {0, 120}));
    cap.SetCornerRadius(Theme::RadiusSmall);
    reveal.packtopstripimage = &cap;

    auto& animator = AnimatorOn(group, PackRevealClips::Opening());
    reveal.mAnimationsControler = &animator;
    auto& motion = MotionsOn(group, animator);
    // The motions run long after this function has returned, so they hold copies of these refs;
    // capturing the local variables by reference would leave them dangling. Each motion tests its
    // ref first, since the object may be gone by then.
    engine::Ref<engine::RectTransform> pack(&group.transform()), top(&cap.transform());
    engine::Ref<engine::Image> capImage(&cap), bodyImage(&body), fullImage(&full), stripImage(&strip);
    motion.motions["packIn"] = [pack] {
        if (!pack) return;
        // The small start scale is set at once, so the tween grows from 0.6 each time; OutBack
        // goes a little past 1 before it settles.
        pack->SetLocalScale({0.6f, 0.6f, 1});
        engine::Tweens::Scale(*pack, {1, 1, 1}, 0.45f).SetEase(engine::Ease::OutBack);
    };
    motion.motions["shake"] = [pack] {
        // Yoyo turns there and back, so an even number of loops leaves the pack at the tilt it
        // started with. An odd number could leave it at 4 degrees.
        if (pack) engine::Tweens::RotateZ(*pack, 4, 0.06f).SetLoops(4, engine::LoopType::Yoyo);
    };
    motion.motions["cut"] = [top, capImage] {
        if (!top) return;
        // The target is relative to where the strip is now: from its built position {0, -120} it
        // flies to {120, 300}, up and to the right, while it turns and fades.
        engine::Tweens::MoveAnchored(*top, top->anchoredPosition() + engine::Vector2{120, 420}, 0.5f).SetEase(engine::Ease::OutQuad);
        engine::Tweens::RotateZ(*top, 25, 0.5f);
        if (capImage) engine::Tweens::Fade(*capImage, 0, 0.5f);
    };
    motion.motions["squeeze"] = [pack, bodyImage, fullImage, stripImage] {
        if (!pack) return;
        // An absolute target, unlike that of the cut: the pack leaves downwards from wherever it
        // is. The loop fades only images that can be seen, so a full picture that is still clear
        // gets no tween. The top strip is not in the list because "cut" fades it.
        engine::Tweens::MoveAnchored(*pack, {0, -1300}, 0.7f).SetEase(engine::Ease::InQuad);
        for (const auto& image : {bodyImage, fullImage, stripImage})
            if (image && image->color().a > 0) engine::Tweens::Fade(*image, 0, 0.7f);
    };
}

// One card of the stack: glows, the limited-insert background, the two faces.
StoreCardView& BuildCard(engine::TemplateBuilder& b, engine::GameObject& stack, int index, StorePackAnimationHandler& reveal) {
    auto& card = b.Panel(stack, "Card" + std::to_string(index), engine::Centered(CARD_W, CARD_H));
    // Only the place is taken from the table here, so the card is built at full size and upright.
    // Scale and tilt are held by the position points of BuildStack, which the view receives
    // through mPositionPoints.
    card.transform().SetAnchoredPosition({POINTS[static_cast<std::size_t>(index)].x, POINTS[static_cast<std::size_t>(index)].y});
    auto& fade = card.AddComponent<engine::CanvasGroup>();
    auto& view = card.AddComponent<StoreCardView>();
    view.mStorePackAnimationHandler = &reveal;
    view.baseColor = Theme::Text;
    view.insertColor = Theme::Accent;
    view.limitedColor = Theme::Primary;
    view.frontGlow = Theme::Accent;
    view.frontInsertGlow = Theme::TextMuted;
    // The layers are built from back to front: 700 by 940 here, then 656 by 896, then 620 by 860,
    // and last the faces at 600 by 840. Each one shows as a rim around the card, 50, 28 and 10
    // wide, so a change to a size or to the order can hide a layer.
    auto& insert = b.Image(card, "LimitedInsertBg", Theme::Coin, engine::Centered(CARD_W + 100, CARD_H + 100));
    insert.SetCornerRadius(Theme::RadiusLarge + 40);
    insert.SetShadow({Theme::Coin, {0, 0}, 64});
    auto& outer = b.Image(card, "Glow2", Theme::Accent, engine::Centered(CARD_W + 56, CARD_H + 56));
    outer.SetCornerRadius(Theme::RadiusLarge + 20);
    // The faintness sits in a group and not in the image's colour, so a new glow colour does not
    // undo it.
    outer.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.3f);
    view.mCardImage2Glow = &outer;
    auto& inner = b.Image(card, "Glow1", Theme::Accent, engine::Centered(CARD_W + 20, CARD_H + 20));
    inner.SetCornerRadius(Theme::RadiusLarge + 6);
    view.mCardImage1Glow = &inner;
    auto& insertAnimator = AnimatorOn(insert.gameObject(), PackRevealClips::InsertBackground());
    view.limitedInsertBgAnimator = &insertAnimator;
    auto& insertMotion = MotionsOn(insert.gameObject(), insertAnimator);
    engine::Ref<engine::GameObject> insertObject(&insert.gameObject());
    engine::Ref<engine::RectTransform> insertRect(&insert.transform());
    insertMotion.motions["on"] = [insertObject, insertRect] {
        if (!insertObject) return;
        insertObject->SetActive(true);
        insertRect->SetLocalScale({0.96f, 0.96f, 1});
        // Grows from 0.96 to 1.04 and returns; with two loops the background ends at the scale it
        // started from and stays visible until "off" sets it to 0.
        engine::Tweens::Scale(*insertRect, {1.04f, 1.04f, 1}, 0.6f).SetLoops(2, engine::LoopType::Yoyo);
    };
    insertMotion.motions["off"] = [insertRect] {
        if (insertRect) insertRect->SetLocalScale({0, 0, 1});
    };
    // Hidden by scale, as "off" leaves it, while the object itself stays active.
    insert.transform().SetLocalScale({0, 0, 1});

    auto& front = b.Panel(card, "FrontObject", engine::Stretch());
    view.frontObject = &front;
    const HubFeatures& features = HubFeatures::Instance();
    // The hub's entries have to be filled before the template is built, as they are read just once
    // per card. Without BuildCardFace the card gets a plain rounded panel and view.cardFace is not
    // set here, so its users must allow for an empty one. The back below has no such substitute.
    if (features.BuildCardFace) view.cardFace = features.BuildCardFace(front, CARD_W, CARD_H);
    else b.Image(front, "Face", Theme::SurfaceRaised, engine::Stretch()).SetCornerRadius(Theme::RadiusLarge);
    // The album's back is laid out for its large card: drawn at that size, scaled to this one.
    auto& back = b.Panel(card, "BackObject", engine::Centered(BACK_W, BACK_H));
    // 600 / 760 and 840 / 1064 are both about 0.79, so the back shrinks evenly. If one of the four
    // sizes changes alone, the back is stretched.
    back.transform().SetLocalScale({CARD_W / BACK_W, CARD_H / BACK_H, 1});
    view.backObject = &back;
    if (features.BuildCardBack) view.cardBack = features.BuildCardBack(back);
    // The front faces up at the start; the back waits for a flip.
    back.SetActive(false);

    auto& animator = AnimatorOn(card, PackRevealClips::Card());
    view.cardAnimator = &animator;
    auto& motion = MotionsOn(card, animator);
    engine::Ref<engine::RectTransform> rect(&card.transform());
    engine::Ref<engine::CanvasGroup> group(&fade);
    motion.motions["stand"] = [group] {
        // Brings back a card that "slide" has faded to 0. A card already at full alpha starts no
        // tween.
        if (group && group->alpha() < 1) engine::Tweens::Fade(*group, 1, 0.15f);
    };
    motion.motions["front"] = [rect] {
        if (!rect) return;
        // A slight pulse after a short wait; the two Yoyo loops bring the card back to the scale
        // it had.
        engine::Tweens::Scale(*rect, {1.03f, 1.03f, 1}, 0.6f).SetDelay(0.3f).SetLoops(2, engine::LoopType::Yoyo);
    };
    motion.motions["slide"] = [rect, group] {
        if (!rect) return;
        // Stops tweens still running on the card, such as the pulse of "front", so that they do
        // not work against the slide.
        engine::Tweens::Kill(*rect);
        // Relative to the card's place: the front card goes from y 90 to -1310. Move, turn and
        // fade all take SLIDE_MID, so the card is out of sight by that time.
        engine::Tweens::MoveAnchored(*rect, rect->anchoredPosition() + engine::Vector2{0, -1400}, PackRevealClips::SLIDE_MID)
            .SetEase(engine::Ease::InQuad);
        engine::Tweens::RotateZ(*rect, -12, PackRevealClips::SLIDE_MID);
        if (group) engine::Tweens::Fade(*group, 0, PackRevealClips::SLIDE_MID);
    };
    motion.motions["flipIn"] = [rect] {
        // The first half of a flip: the width closes to 0 while the height is kept. At that moment
        // neither face can be seen, which is when they can change places unnoticed; "flipOut"
        // opens the width again in the second half.
        if (rect) engine::Tweens::Scale(*rect, {0, rect->localScale().y, 1}, PackRevealClips::FLIP_SECONDS / 2);
    };
    motion.motions["flipOut"] = [rect] {
        // The width always ends at 1, so this suits a card at full size, as the front point has;
        // on a card standing at 0.84 it would leave the width out of step with the height.
        if (rect) engine::Tweens::Scale(*rect, {1, rect->localScale().y, 1}, PackRevealClips::FLIP_SECONDS / 2);
    };
    return view;
}

// The cards group: the position points and the five cards, with the clip that brings them out.
void BuildStack(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal,
                CardPackPanelControllerAnimationEventHandler& opening) {
    auto& stack = b.Panel(root, "CardsGroup", engine::Stretch());
    auto& fade = stack.AddComponent<engine::CanvasGroup>();
    // The whole stack is invisible until "pop" fades it in; the cards keep their own alpha, which
    // is separate from this one.
    fade.SetAlpha(0);
    auto& points = b.Panel(stack, "PositionPoints", engine::Stretch());
    // The points are empty panels that carry only a transform. They are added in table order,
    // because the index in mPositionPoints is the position in the stack.
    for (std::size_t i = 0; i < POINTS.size(); ++i) {
        auto& point = b.Panel(points, "Point" + std::to_string(i), engine::Centered(CARD_W, CARD_H));
        point.transform().SetAnchoredPosition({POINTS[i].x, POINTS[i].y});
        point.transform().SetLocalScale({POINTS[i].scale, POINTS[i].scale, 1});
        point.transform().SetLocalRotationZ(POINTS[i].tilt);
        reveal.mPositionPoints.emplace_back(&point.transform());
    }
    auto& cards = b.Panel(stack, "Cards", engine::Stretch());
    // Card i goes to index i, matching the points. BuildCard reads POINTS at the same index, so
    // the count must not exceed the table's length.
    for (int i = 0; i < RevealStack::POSITIONS; ++i) reveal.mCards.emplace_back(&BuildCard(b, cards, i, reveal));
    // Every card gets the full list and not just its own point, so it can take any place in the
    // stack as the cards move up.
    for (const auto& card : reveal.mCards) card->mPositionPoints = reveal.mPositionPoints;

    auto& animator = AnimatorOn(stack, PackRevealClips::CardsGroup());
    auto& controller = stack.AddComponent<CardsGroupController>();
    controller.mAnimator = &animator;
    // The controller and the opening handler refer to each other, which is why the opening handler
    // has to exist before the stack is built.
    controller.mPanelControler = &opening;
    controller.mStorePackAnimationHandler = &reveal;
    opening.mCardsGroupController = &controller;
    auto& motion = MotionsOn(stack, animator);
    engine::Ref<engine::RectTransform> rect(&stack.transform());
    engine::Ref<engine::CanvasGroup> group(&fade);
    motion.motions["pop"] = [rect, group] {
        if (!rect || !group) return;
        // Sets the start scale first, so the stack springs from 0.3 to full size; the fade is
        // shorter than the growth, so the cards are fully opaque before they come to rest.
        rect->SetLocalScale({0.3f, 0.3f, 1});
        engine::Tweens::Scale(*rect, {1, 1, 1}, 0.45f).SetEase(engine::Ease::OutBack);
        engine::Tweens::Fade(*group, 1, 0.25f);
    };
}

// The rarity panel: the kind of the front card and its counts, each with its caption.
void BuildRarityPanel(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal) {
    // The anchors span the full width, so the negative width takes SpaceL off each side as a
    // margin. The band below uses the same means to stay clear of the rounded corners.
    auto& panel = b.Image(root, "RarityPanel", Theme::Surface, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {-2 * Theme::SpaceL, 280}));
    style::Panel(panel);
    panel.SetCornerRadius(Theme::RadiusLarge);
    auto& object = panel.gameObject();
    auto& band = b.Image(object, "KindBand", Theme::Line, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::SpaceS}, {-2 * Theme::RadiusLarge, 10}));
    band.SetCornerRadius(Theme::RadiusSmall);
    auto& type = Label(b, object, "RarityTypeText", " ", FontRole::Title, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -36}, {0, 100}));
    reveal.mTextRarityType = &type;
    // Each pair is the object's name and its caption. The values are handed to the handler by
    // index further down, so a change in the order here must be made there too.
    const std::array<std::pair<const char*, const char*>, 3> columns{{{"UserCountText", "OWNED"}, {"GlobalCountText", "LIMIT"}, {"RarityCountText", "SERIAL"}}};
    std::array<engine::Text*, 3> values{};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Each column takes a third of the panel: for i = 1 the anchors run from 1/3 to 2/3.
        const float left = static_cast<float>(i) / 3, right = static_cast<float>(i + 1) / 3;
        auto& value = Label(b, object, columns[i].first, "", FontRole::Number, engine::Anchored({left, 0}, {right, 0}, {0.5f, 0}, {0, 30}, {0, 80}));
        // The caption is a child of its number and stands on the number's top edge, so it moves
        // and hides with it.
        auto& caption = Label(b, value.gameObject(), "Caption", columns[i].second, FontRole::Caption, engine::Anchored({0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 50}));
        caption.SetColor(Theme::TextMuted);
        values[i] = &value;
    }
    reveal.mTextUserCount = values[0];
    reveal.mTextGlobalCount = values[1];
    reveal.mTextRarityCount = values[2];

    auto& animator = AnimatorOn(object, PackRevealClips::RarityPanel());
    reveal.mBottomPanelAnimator = &animator;
    object.AddComponent<PackOpeningTextSound>().animator = &animator;
    auto& motion = MotionsOn(object, animator);
    engine::Ref<engine::RectTransform> rect(&object.transform());
    engine::Ref<engine::Image> bandImage(&band);
    engine::Ref<engine::Text> typeText(&type);
    // The panel has no size until "panelIn" opens it.
    object.transform().SetLocalScale({0, 0, 1});
    motion.motions["panelIn"] = [rect] {
        if (rect) engine::Tweens::Scale(*rect, {1, 1, 1}, 0.35f).SetEase(engine::Ease::OutBack);
    };
    // Makes one motion for each kind. The returned function keeps its own copies of the refs,
    // colour and flag, since the parameters are gone when it runs. For example, "insert" turns the
    // band and text to the accent colour and shows the text, while "normal" hides it.
    auto kind = [bandImage, typeText](engine::Color colour, bool shown) {
        return [bandImage, typeText, colour, shown] {
            if (bandImage) engine::Tweens::Color(*bandImage, colour, 0.3f);
            if (!typeText) return;
            typeText->SetColor(colour);
            typeText->gameObject().SetActive(shown);
        };
    };
    motion.motions["normal"] = kind(Theme::Line, false);
    motion.motions["insert"] = kind(Theme::Accent, true);
    motion.motions["limited"] = kind(Theme::Coin, true);
}

// Builds the whole tree and links its parts. The order matters: the swipe helper and the opening
// handler come first because the later builders need them, and the pack comes before the stack
// because its animator is handed on in between.
engine::GameObject& BuildPackReveal(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StorePackAnimSet", engine::Stretch());
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& reveal = root.AddComponent<StorePackAnimationHandler>();
    reveal.mCanvasGroup = &group;
    auto& bg = b.Image(root, "BgPanel", engine::Color::White(), engine::Stretch());
    bg.SetGradient(engine::Gradient::Vertical(Theme::SurfaceRaised, Theme::Background));
    reveal.bgPanel = &bg.gameObject();
    auto& swipe = root.AddComponent<SwipeDirectionHelper>();
    // The swipe helper knows the reveal only through the IPackReveal interface, so the Ref is made
    // for that type explicitly.
    swipe.mStorePackAnimationHandler = engine::Ref<SwipeDirectionHelper::IPackReveal>(&reveal);
    reveal.swipeDirectionHelper = &swipe;
    auto& opening = root.AddComponent<CardPackPanelControllerAnimationEventHandler>();
    opening.storePackAnimationHandler = &reveal;
    opening.swipeDirectionHelper = &swipe;
    reveal.cardPackPanelControllerAnimationEventHandler = &opening;

    BuildPack(b, root, reveal);
    // BuildPack has just set this animator; read any earlier, it would still be empty.
    opening.mAnimationsControler = reveal.mAnimationsControler;
    BuildStack(b, root, reveal, opening);
    // A tap on the cards flips the front one; a swipe anywhere sends it away.
    root.FindChild("CardsGroup")->AddComponent<RevealTapTarget>().swipeDirectionHelper = &swipe;

    auto& name = Label(b, root, "CardNameText", " ", FontRole::Heading, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 460}, {0, 80}));
    name.gameObject().SetActive(false);
    reveal.cardNameText = &name;
    // The hint takes the band from 350 to 450 above the bottom and the next button 340 to 450, so
    // they would overlap if shown together. Both start hidden, and the card name sits above them
    // at 460.
    auto& hint = b.Panel(root, "SwipeText", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 350}, {0, 100}));
    Label(b, hint, "HintText", "SWIPE FOR THE NEXT CARD, TAP IT TO FLIP", FontRole::Caption, engine::Stretch()).SetColor(Theme::TextMuted);
    hint.SetActive(false);
    reveal.swipeTextObject = &hint;
    auto& next = b.Button(root, "NextButton", "NEXT CARD", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 340}, {Theme::ButtonWidth, 110}));
    style::PrimaryButton(next);
    next.gameObject().SetActive(false);
    reveal.nextButton = &next;
    BuildRarityPanel(b, root, reveal);

    auto& skip = b.Button(root, "SkipButton", "SKIP", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceL, -Theme::SpaceL - Theme::TopBarHeight}, {260, 110}));
    style::SecondaryButton(skip);
    // Hidden by scale while the object stays active, so showing the button means setting its scale
    // and not its active state.
    skip.transform().SetLocalScale({0, 0, 1});
    // Two refs to the same button: one to its object, one to the button component.
    reveal.skipButton = &skip.gameObject();
    reveal.skipTap = &skip;
    return root;
}

}  // namespace

// Has to run before anything instantiates StorePackAnimationHandler::PATH.
void RegisterPackRevealTemplate() { engine::Resources::RegisterTemplate(StorePackAnimationHandler::PATH, BuildPackReveal); }

}  // namespace game
