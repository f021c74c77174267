/*
 * Builds the reward pop-ups, the won-card tile and the winnings summary in code, and registers
 * each under the path by which it is instantiated. Each builder creates the objects, adds the
 * component that drives them and points its fields at the parts it will fill or switch. One
 * builder serves both games' reward pop-ups, which differ in controller, name and wording. Click
 * handlers hold a Ref and test it, so a click after the component has gone does nothing.
 * Registration has to run before these paths are first used.
 */
#include "src/minigames/rewards/RewardTemplates.h"

#include "src/minigames/kicktactoe/TicTacToeRewardPopUpController.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"
#include "src/minigames/rewards/MysteryCard.h"
#include "src/minigames/rewards/MysteryRewardPopUpController.h"
#include "src/minigames/rewards/MysteryRewardPopUpView.h"
#include "src/minigames/rewards/MysteryTotalRewardPopUp.h"
#include "src/minigames/MiniGameTemplateParts.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

using minigame_parts::Label;
using minigame_parts::OverlayPopUp;

// The reward pop-up with the controller of one game's claim.
template <typename Controller>
engine::GameObject& BuildRewardPopUp(engine::TemplateBuilder& b, const char* name, MiniGame game) {
    // The root carries the overlay, animator, view and controller together, so when the sequence
    // destroys its own object the whole pop-up goes with it. Controller needs a view field that
    // accepts this view.
    auto& root = b.Panel(name, engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& animator = root.AddComponent<engine::Animator>();
    // The view depends on the trigger and event names of this state machine; without it only the
    // view's time limits would move the pop-up on.
    animator.SetController(MysteryRewardPopUpView::Controller());
    auto& view = root.AddComponent<MysteryRewardPopUpView>();
    // Awake registers the events only if this is set, so the link must be in place before an
    // instance wakes.
    view.animator = engine::Ref<engine::Animator>(&animator);
    // Selects the wording of amounts and the source name under which coins are credited.
    view.game = game;
    auto& controller = root.AddComponent<Controller>();
    // Without a view the sequence goes straight to Finish and shows no reward.
    controller.view = engine::Ref<MysteryRewardPopUpView>(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(940, 1400));
    style::Panel(card);
    auto& panel = card.gameObject();
    view.titleText = engine::Ref<engine::Text>(&Label(b, panel, "TitleText", "", engine::TopBand(150), FontRole::Title));
    auto& icon = b.Image(panel, "RewardImage", Theme::Secondary, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {220, 220}));
    icon.SetArt(art::Dot(), {Theme::Secondary});
    view.rewardImage = engine::Ref<engine::Image>(&icon);
    view.rewardGlyph = engine::Ref<engine::Text>(&Label(b, icon.gameObject(), "Glyph", "", engine::Stretch(), FontRole::Icon));
    view.rewardValueText = engine::Ref<engine::Text>(&Label(b, panel, "RewardValueText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -400}, {-60, 100}), FontRole::Heading));
    view.rewardDescriptionText = engine::Ref<engine::Text>(&Label(b, panel, "RewardDescriptionText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -500}, {-60, 60}), FontRole::Body));
    // The list is the panel's size less 60 by 800, so 880 by 600 in a panel of 940 by 1400. At
    // most four tiles of width 200 fit side by side.
    auto& scroll = b.ScrollList(panel, "CardsScroll", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -120}, {-60, -800}));
    auto& grid = scroll.content->gameObject().AddComponent<engine::GridLayoutGroup>();
    // The same size as the MysteryCard template and the face built in MysteryCard::SetView; change
    // all three together, or the faces no longer fit their cells.
    grid.SetCellSize({200, 280});
    grid.SetSpacing({Theme::SpaceS, Theme::SpaceS});
    view.scrollObject = engine::Ref<engine::GameObject>(&scroll.gameObject());
    // Only card tiles may go in here: ShowCards takes any child as a sign that the cards are
    // already made, and AnimationEnd destroys what it finds.
    view.cardsContent = engine::Ref<engine::GameObject>(&scroll.content->gameObject());
    scroll.gameObject().SetActive(false);
    auto& next = b.Button(panel, "NextButton", "NEXT REWARD", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(next);
    next.onClick.Add([self = engine::Ref<MysteryRewardPopUpView>(&view)] { if (self) self->ButtonAction(); });
    view.nextButton = engine::Ref<engine::Button>(&next);
    // Finds the caption by type among the button's children, so another text added to the button
    // could be picked instead.
    view.buttonTitleText = engine::Ref<engine::Text>(next.gameObject().GetComponentInChildren<engine::Text>());
    return root;
}

engine::GameObject& BuildMysteryCard(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MysteryCard", engine::Centered(200, 280));
    auto& tile = root.AddComponent<MysteryCard>();
    auto& tap = b.Button(root, "TapButton", "", engine::Stretch());
    // Relies on the button builder putting an Image on the button's own object; the pointer is not
    // checked.
    tap.gameObject().GetComponent<engine::Image>()->SetColor(Theme::SurfaceRaised);
    tap.onClick.Add([self = engine::Ref<MysteryCard>(&tile)] { if (self) self->TapAction(); });
    // The card's sign until its face is drawn over it.
    Label(b, tap.gameObject(), "CardIcon", icon::Cards, engine::Stretch(), FontRole::Icon).SetRaycastTarget(false);
    auto& shine = b.Image(root, "Shine", Theme::Line, engine::Stretch());
    // The shine covers the whole tile and is created after the button, so it must let taps through
    // to it.
    shine.SetRaycastTarget(false);
    tile.shineObject = engine::Ref<engine::GameObject>(&shine.gameObject());
    return root;
}

// The component sits on the root because CloseButtonAction destroys its own object, which has to
// take the overlay and panel along.
engine::GameObject& BuildTotalRewardPopUp(engine::TemplateBuilder& b) {
    const auto popUp = OverlayPopUp(b, "MysteryTotalRewardPopUp", 900, 1200);
    auto& root = popUp.root;
    auto& view = root.AddComponent<MysteryTotalRewardPopUp>();
    auto& panel = popUp.panel;
    Label(b, panel, "TitleText", "YOUR WINNINGS", engine::TopBand(140), FontRole::Title);
    // Takes the panel's size less 60 by 360, so 840 by 840 in a panel of 900 by 1200. It starts
    // 160 below the top, which leaves 200 at the bottom for the close button.
    auto& rows = b.Panel(panel, "Rows", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -160}, {-60, -360}));
    auto& column = rows.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    // The column sets the width of the rows but not their height, so each keeps the 110 given in
    // BuildTotalRewardItem.
    column.SetChildControl(true, false);
    column.SetChildForceExpand(true, false);
    view.parent = engine::Ref<engine::GameObject>(&rows);
    auto& close = b.Button(panel, "CloseButton", "CLOSE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {400, Theme::ButtonHeight}));
    style::PrimaryButton(close);
    close.onClick.Add([self = engine::Ref<MysteryTotalRewardPopUp>(&view)] { if (self) self->CloseButtonAction(); });
    return root;
}

engine::GameObject& BuildTotalRewardItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("TotalRewardItem", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 110}));
    root.AddComponent<engine::Image>().SetColor(Theme::SurfaceRaised);
    auto& row = root.AddComponent<TotalRewardItem>();
    auto& icon = b.Image(root, "RewardIcon", Theme::Secondary, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {90, 90}));
    icon.SetArt(art::Dot(), {Theme::Secondary});
    row.rewardIcon = engine::Ref<engine::Image>(&icon);
    row.rewardGlyph = engine::Ref<engine::Text>(&Label(b, icon.gameObject(), "Glyph", "", engine::Stretch(), FontRole::Icon));
    // The icon spans 20 to 110 from the left, the count 130 to 330, and the description runs from
    // 340 to 20 short of the right edge; widening one means moving the next.
    row.titleText = engine::Ref<engine::Text>(&Label(b, root, "TitleText", "", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {130, 0}, {200, 0}), FontRole::Number));
    row.descriptionText = engine::Ref<engine::Text>(&Label(b, root, "DescriptionText", "", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {340, 0}, {-360, 0}), FontRole::Body));
    return root;
}

}  // namespace

// Users look up their component on the root object, so each builder must add it there. The two
// pop-ups need a lambda to pass their name and game; the other builders already have the expected
// signature.
void RegisterMiniGameRewardTemplates() {
    engine::Resources::RegisterTemplate(MysteryRewardPopUpController::POPUP_PATH, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildRewardPopUp<MysteryRewardPopUpController>(b, "MysteryRewardPopUp", MiniGame::MysteryBox);
    });
    engine::Resources::RegisterTemplate(TicTacToeRewardPopUpController::POPUP_PATH, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildRewardPopUp<TicTacToeRewardPopUpController>(b, "MiniGameRewardPopUp", MiniGame::KickTacToe);
    });
    engine::Resources::RegisterTemplate(MysteryCard::TEMPLATE_PATH, BuildMysteryCard);
    engine::Resources::RegisterTemplate(MysteryGamePlay::TOTAL_POPUP_PATH, BuildTotalRewardPopUp);
    engine::Resources::RegisterTemplate(MysteryTotalRewardPopUp::ROW_PATH, BuildTotalRewardItem);
}

}  // namespace game
