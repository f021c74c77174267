// The tree of the pack reveal: backdrop, pack, the fanned stack of five cards with their
// position points, the rarity panel and the controls (the pack and the panel: PackRevealParts).
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"
#include "src/store/reveal/ClipMotion.h"
#include "src/store/reveal/PackRevealParts.h"
#include "src/store/reveal/PackRevealClips.h"
#include "src/store/reveal/PackRevealEvents.h"
#include "src/store/reveal/RevealStack.h"
#include "src/store/reveal/StoreCardView.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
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
// Both sizes have the ratio 1.4, so the scale set on the back is the same both ways: 600 / 760 and
// 840 / 1064 are each about 0.789, and nothing is distorted.
constexpr float BACK_W = 760;
constexpr float BACK_H = 1064;

// The five points of the stack: x, y, scale and tilt; 0 the front, 1 and 3 left, 2 and 4 right.
struct RevealPoint {
    float x, y, scale, tilt;
};
// The index is the position that RevealStack::NextPosition returns, so the rows must keep its
// order: 3 feeds 1 and 4 feeds 2. If POSITIONS grew without a new row here, the extra point would
// be all zeros and its card would have scale 0.
constexpr std::array<RevealPoint, RevealStack::POSITIONS> POINTS{{
    {0, CARD_Y, 1, 0}, {-170, CARD_Y + 40, 0.84f, 7}, {170, CARD_Y + 40, 0.84f, -7},
    {-290, CARD_Y + 80, 0.7f, 13}, {290, CARD_Y + 80, 0.7f, -13},
}};

using revealui::AnimatorOn;
using revealui::Label;
using revealui::MotionsOn;

// One card of the stack: glows, the limited-insert background, the two faces.
StoreCardView& BuildCard(engine::TemplateBuilder& b, engine::GameObject& stack, int index, StorePackAnimationHandler& reveal) {
    auto& card = b.Panel(stack, "Card" + std::to_string(index), engine::Centered(CARD_W, CARD_H));
    // Only the place is taken from the point here; its scale and tilt arrive with
    // StoreCardView::SetCardPosition.
    card.transform().SetAnchoredPosition({POINTS[static_cast<std::size_t>(index)].x, POINTS[static_cast<std::size_t>(index)].y});
    auto& fade = card.AddComponent<engine::CanvasGroup>();
    auto& view = card.AddComponent<StoreCardView>();
    view.mStorePackAnimationHandler = &reveal;
    // The first three colours are the glows SetData picks by card type; the two front ones replace
    // them when PlayAnimation finds the card at position 0.
    view.baseColor = Theme::Text;
    view.insertColor = Theme::Accent;
    view.limitedColor = Theme::Primary;
    view.frontGlow = Theme::Accent;
    view.frontInsertGlow = Theme::TextMuted;
    // The background and the two glows are larger than the card and show as rims around it: 50
    // units for this one, 28 for the outer glow and 10 for the inner, with corner radii that grow
    // to match.
    auto& insert = b.Image(card, "LimitedInsertBg", Theme::Coin, engine::Centered(CARD_W + 100, CARD_H + 100));
    insert.SetCornerRadius(Theme::RadiusLarge + 40);
    insert.SetShadow({Theme::Coin, {0, 0}, 64});
    auto& outer = b.Image(card, "Glow2", Theme::Accent, engine::Centered(CARD_W + 56, CARD_H + 56));
    outer.SetCornerRadius(Theme::RadiusLarge + 20);
    // The outer glow is dimmed through a group and not through its colour, because SetGlows
    // overwrites the colour of both glows.
    outer.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.3f);
    view.mCardImage2Glow = &outer;
    auto& inner = b.Image(card, "Glow1", Theme::Accent, engine::Centered(CARD_W + 20, CARD_H + 20));
    inner.SetCornerRadius(Theme::RadiusLarge + 6);
    view.mCardImage1Glow = &inner;
    // The background has an animator of its own, so StoreCardView can start and end it
    // independently of the card's clips.
    auto& insertAnimator = AnimatorOn(insert.gameObject(), PackRevealClips::InsertBackground());
    view.limitedInsertBgAnimator = &insertAnimator;
    auto& insertMotion = MotionsOn(insert.gameObject(), insertAnimator);
    engine::Ref<engine::GameObject> insertObject(&insert.gameObject());
    engine::Ref<engine::RectTransform> insertRect(&insert.transform());
    insertMotion.motions["on"] = [insertObject, insertRect] {
        if (!insertObject) return;
        insertObject->SetActive(true);
        insertRect->SetLocalScale({0.96f, 0.96f, 1});
        // Two yoyo loops of 0.6 s swell it from 0.96 to 1.04 and back, 1.2 s in all; it then stays
        // visible until "off".
        engine::Tweens::Scale(*insertRect, {1.04f, 1.04f, 1}, 0.6f).SetLoops(2, engine::LoopType::Yoyo);
    };
    insertMotion.motions["off"] = [insertRect] {
        if (insertRect) insertRect->SetLocalScale({0, 0, 1});
    };
    // Begins in the same state "off" leaves: scaled to nothing, not deactivated.
    insert.transform().SetLocalScale({0, 0, 1});

    auto& front = b.Panel(card, "FrontObject", engine::Stretch());
    view.frontObject = &front;
    // The card faces come from another feature and may not be on offer. Then a plain image stands
    // in for the front, and cardFace and cardBack are not set here, which StoreCardView tests
    // before it draws on them.
    CardViews* cards = Offered<CardViews>();
    if (cards) view.cardFace = cards->BuildCardFace(front, CARD_W, CARD_H);
    else b.Image(front, "Face", Theme::SurfaceRaised, engine::Stretch()).SetCornerRadius(Theme::RadiusLarge);
    // The album's back is laid out for its large card: drawn at that size, scaled to this one.
    auto& back = b.Panel(card, "BackObject", engine::Centered(BACK_W, BACK_H));
    back.transform().SetLocalScale({CARD_W / BACK_W, CARD_H / BACK_H, 1});
    view.backObject = &back;
    if (cards) view.cardBack = cards->BuildCardBack(back);
    // Matches isFlipped being false: a card starts face up.
    back.SetActive(false);

    auto& animator = AnimatorOn(card, PackRevealClips::Card());
    view.cardAnimator = &animator;
    auto& motion = MotionsOn(card, animator);
    engine::Ref<engine::RectTransform> rect(&card.transform());
    engine::Ref<engine::CanvasGroup> group(&fade);
    // Brings back a card that "slide" has faded out; one that is already opaque gets no tween.
    motion.motions["stand"] = [group] {
        if (group && group->alpha() < 1) engine::Tweens::Fade(*group, 1, 0.15f);
    };
    motion.motions["front"] = [rect] {
        if (!rect) return;
        // After the delay the card pulses to 1.03 and returns to the scale it had, which the
        // second yoyo loop ensures.
        engine::Tweens::Scale(*rect, {1.03f, 1.03f, 1}, 0.6f).SetDelay(0.3f).SetLoops(2, engine::LoopType::Yoyo);
    };
    motion.motions["slide"] = [rect, group] {
        if (!rect) return;
        // Stops the tweens still running on the card, such as the "front" pulse or a move to its
        // point, so that they don't pull against the slide.
        engine::Tweens::Kill(*rect);
        // Relative to the present place: the front card goes from (0, 90) to (0, -1310). The place
        // and tilt left behind are put right when SetCardPosition tweens the card to its next
        // point, the opacity by "stand". Taking the time from PackRevealClips keeps tween and clip
        // in step if it changes.
        engine::Tweens::MoveAnchored(*rect, rect->anchoredPosition() + engine::Vector2{0, -1400}, PackRevealClips::SLIDE_MID)
            .SetEase(engine::Ease::InQuad);
        engine::Tweens::RotateZ(*rect, -12, PackRevealClips::SLIDE_MID);
        if (group) engine::Tweens::Fade(*group, 0, PackRevealClips::SLIDE_MID);
    };
    // The first half of a flip narrows the card to zero width and "flipOut" widens it again, each
    // in half of FLIP_SECONDS; the ChangeFace event swaps the faces in between. The height is read
    // from the present scale so that only the width changes.
    motion.motions["flipIn"] = [rect] {
        if (rect) engine::Tweens::Scale(*rect, {0, rect->localScale().y, 1}, PackRevealClips::FLIP_SECONDS / 2);
    };
    motion.motions["flipOut"] = [rect] {
        if (rect) engine::Tweens::Scale(*rect, {1, rect->localScale().y, 1}, PackRevealClips::FLIP_SECONDS / 2);
    };
    return view;
}

// The cards group: the position points and the five cards, with the clip that brings them out.
void BuildStack(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal,
                CardPackPanelControllerAnimationEventHandler& opening) {
    auto& stack = b.Panel(root, "CardsGroup", engine::Stretch());
    auto& fade = stack.AddComponent<engine::CanvasGroup>();
    // The whole group stays invisible until "pop" fades it in.
    fade.SetAlpha(0);
    auto& points = b.Panel(stack, "PositionPoints", engine::Stretch());
    // The points are empty panels that serve only as targets: cards read their place, scale and
    // tilt from them.
    for (std::size_t i = 0; i < POINTS.size(); ++i) {
        auto& point = b.Panel(points, "Point" + std::to_string(i), engine::Centered(CARD_W, CARD_H));
        point.transform().SetAnchoredPosition({POINTS[i].x, POINTS[i].y});
        point.transform().SetLocalScale({POINTS[i].scale, POINTS[i].scale, 1});
        point.transform().SetLocalRotationZ(POINTS[i].tilt);
        reveal.mPositionPoints.emplace_back(&point.transform());
    }
    // Must keep the same layout as PositionPoints, since cards take over the points' anchored
    // positions unchanged.
    auto& cards = b.Panel(stack, "Cards", engine::Stretch());
    for (int i = 0; i < RevealStack::POSITIONS; ++i) reveal.mCards.emplace_back(&BuildCard(b, cards, i, reveal));
    // Runs after the loop that fills mPositionPoints; a card without points would ignore every
    // SetCardPosition.
    for (const auto& card : reveal.mCards) card->mPositionPoints = reveal.mPositionPoints;

    auto& animator = AnimatorOn(stack, PackRevealClips::CardsGroup());
    auto& controller = stack.AddComponent<CardsGroupController>();
    controller.mAnimator = &animator;
    // The controller and the opening handler point at each other, so both links are set here,
    // where the two are at hand.
    controller.mPanelControler = &opening;
    controller.mStorePackAnimationHandler = &reveal;
    opening.mCardsGroupController = &controller;
    auto& motion = MotionsOn(stack, animator);
    engine::Ref<engine::RectTransform> rect(&stack.transform());
    engine::Ref<engine::CanvasGroup> group(&fade);
    motion.motions["pop"] = [rect, group] {
        if (!rect || !group) return;
        // Shrinks the group before growing it, so the cards burst out from its centre while they
        // fade in.
        rect->SetLocalScale({0.3f, 0.3f, 1});
        engine::Tweens::Scale(*rect, {1, 1, 1}, 0.45f).SetEase(engine::Ease::OutBack);
        engine::Tweens::Fade(*group, 1, 0.25f);
    };
}

// The rarity panel: the kind of the front card and its counts, each with its caption.
engine::GameObject& BuildPackReveal(engine::TemplateBuilder& b) {
    // Builds the root with its handlers first, because the pack, the stack and the panel each
    // store their pieces in reveal. The object names matter as well: CardsGroup is looked up by
    // name below, so renaming it in BuildStack breaks the tap target.
    auto& root = b.Panel("StorePackAnimSet", engine::Stretch());
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& reveal = root.AddComponent<StorePackAnimationHandler>();
    reveal.mCanvasGroup = &group;
    auto& bg = b.Image(root, "BgPanel", engine::Color::White(), engine::Stretch());
    bg.SetGradient(engine::Gradient::Vertical(Theme::SurfaceRaised, Theme::Background));
    reveal.bgPanel = &bg.gameObject();
    auto& swipe = root.AddComponent<SwipeDirectionHelper>();
    // The swipe helper knows the handler only through the IPackReveal interface.
    swipe.mStorePackAnimationHandler = engine::Ref<SwipeDirectionHelper::IPackReveal>(&reveal);
    reveal.swipeDirectionHelper = &swipe;
    auto& opening = root.AddComponent<CardPackPanelControllerAnimationEventHandler>();
    opening.storePackAnimationHandler = &reveal;
    opening.swipeDirectionHelper = &swipe;
    reveal.cardPackPanelControllerAnimationEventHandler = &opening;

    revealui::BuildPack(b, root, reveal);
    // Has to follow BuildPack, which creates this animator and stores it in reveal.
    opening.mAnimationsControler = reveal.mAnimationsControler;
    BuildStack(b, root, reveal, opening);
    // A tap on the cards flips the front one; a swipe anywhere sends it away.
    root.FindChild("CardsGroup")->AddComponent<RevealTapTarget>().swipeDirectionHelper = &swipe;

    auto& name = Label(b, root, "CardNameText", " ", FontRole::Heading, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 460}, {0, 80}));
    name.gameObject().SetActive(false);
    reveal.cardNameText = &name;
    // The hint covers 350 to 450 from the bottom and the next button 340 to 450, so they share one
    // spot; both start inactive.
    auto& hint = b.Panel(root, "SwipeText", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 350}, {0, 100}));
    Label(b, hint, "HintText", "SWIPE FOR THE NEXT CARD, TAP IT TO FLIP", FontRole::Caption, engine::Stretch()).SetColor(Theme::TextMuted);
    hint.SetActive(false);
    reveal.swipeTextObject = &hint;
    auto& next = b.Button(root, "NextButton", "NEXT CARD", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 340}, {Theme::ButtonWidth, 110}));
    style::PrimaryButton(next);
    next.gameObject().SetActive(false);
    reveal.nextButton = &next;
    revealui::BuildRarityPanel(b, root, reveal);

    // Anchored and pivoted at the top right corner, then moved down by the top bar's height to
    // clear it.
    auto& skip = b.Button(root, "SkipButton", "SKIP", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceL, -Theme::SpaceL - Theme::TopBarHeight}, {260, 110}));
    style::SecondaryButton(skip);
    // Starts scaled to nothing while still active, unlike the name, hint and next button, which
    // are deactivated.
    skip.transform().SetLocalScale({0, 0, 1});
    reveal.skipButton = &skip.gameObject();
    reveal.skipTap = &skip;
    return root;
}

}  // namespace

// Launch instantiates the reveal by this same PATH, so the registration has to come before the
// first reveal.
void RegisterPackRevealTemplate() { engine::Resources::RegisterTemplate(StorePackAnimationHandler::PATH, BuildPackReveal); }

}  // namespace game
