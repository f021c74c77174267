/*
 * Builds the widget trees for the reward screens in code and registers each builder under its
 * component's template path. A builder creates the root, adds the component, then stores Refs to
 * the child widgets the component will fill later, so most texts start empty. Sizes are fixed
 * numbers that depend on one another, so moving one band usually means adjusting its neighbours.
 */
#include "src/contest/ContestRewardPopup.h"
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/rewards/ContestRewardItem.h"
#include "src/contest/rewards/ContestWonReward.h"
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

engine::GameObject& BuildRewardPopup(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestsRewardPopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    // Added before the children, because the Refs below and the close button's action need the
    // component to exist.
    auto& popup = root.AddComponent<ContestRewardPopup>();
    auto& frame = b.Image(root, "Frame", Theme::Surface, engine::Centered(960, 1400));
    style::Panel(frame);
    auto& title = Label(b, frame.gameObject(), "TitleText", "", engine::TopBand(140), FontRole::Title);
    popup.titleText = engine::Ref(&title);
    // Starts 140 below the frame's top, just under the title band, and ends at 260.
    auto& trophy = Label(b, frame.gameObject(), "TrophyGlyph", icon::Trophy,
                         engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -140}, {120, 120}), FontRole::Icon);
    trophy.SetColor(Theme::Primary);
    // The bottom edge sits at the button height plus two SpaceL; the button itself starts at one
    // SpaceL, which leaves one SpaceL between them. In the 960 by 1400 frame the list measures 900
    // by 940.
    auto& list = b.ScrollList(frame.gameObject(), "TierList",
                              engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, Theme::ButtonHeight + Theme::SpaceL * 2}, {-60, -460}));
    // The container is the scrolling content, not the list around it, so rows added to it scroll
    // and stretch the column.
    popup.container = engine::Ref(&style::GrowingColumn(list.content->gameObject(), Theme::SpaceS));
    Action(b, frame.gameObject(), "CloseButton", "CLOSE",
           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}),
           popup, &ContestRewardPopup::CloseButtonAction);
    return root;
}

engine::GameObject& BuildRewardItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestRewardItem", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 130}));
    // Repeats the row height of 130 for parents that place children by layout; change both numbers
    // together.
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, 130);
    auto& ground = root.AddComponent<engine::Image>();
    ground.SetColor(Theme::SurfaceRaised);
    style::Panel(ground);
    auto& item = root.AddComponent<ContestRewardItem>();
    // This colour is only a start value: SetData repaints the background with the tier's skin.
    auto& rank = b.Image(root, "RankBackground", Theme::SurfaceRaised, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {220, 0}));
    style::Panel(rank);
    item.rankBackground = engine::Ref(&rank);
    // A child of the background, so the rank is drawn over the skin and stays within its 220
    // width.
    item.rankText = engine::Ref(&Label(b, rank.gameObject(), "RankText", "", engine::Stretch(), FontRole::Heading));
    // Starts at 250, which is the rank's 220 plus a gap of 30; the width is 280 less than the row,
    // leaving 30 free on the right too.
    auto& rewards = Label(b, root, "RewardsText", "", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {250, 0}, {-280, 0}), FontRole::Body);
    rewards.SetAlignment(engine::TextAnchor::MiddleLeft);
    item.rewardsText = engine::Ref(&rewards);
    return root;
}

engine::GameObject& BuildWonReward(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestWinRewardPopUp", engine::Stretch());
    auto& frame = contest_parts::PopUpFrame(b, root, {960, 1000});
    auto& popup = root.AddComponent<ContestWonReward>();
    Label(b, frame, "TitleText", "YOUR REWARD", engine::TopBand(140), FontRole::Title);
    // Takes the upper half of the 1000-high frame, 500, less 150 for the title: 350 remain for the
    // name, the team and the reward row.
    auto& rewards = b.Panel(frame, "RewardsGroup", engine::Anchored({0, 0.5f}, {1, 1}, {0.5f, 1}, {0, -150}, {-60, -150}));
    popup.rewardsGroup = engine::Ref(&rewards);
    popup.contestNameText = engine::Ref(&Label(b, rewards, "ContestNameText", "", engine::TopBand(90), FontRole::Heading));
    // Follows the 90-high name band and ends at 160, which leaves 20 before the slot at 180.
    popup.teamText = engine::Ref(&Label(b, rewards, "TeamText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {0, 70}), FontRole::Body));
    // As high as the row from BuildRewardItem, 130, so the slot ends at 310 of the 350 available.
    auto& slot = b.Panel(rewards, "ItemSlot", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -180}, {0, 130}));
    style::GrowingColumn(slot, 0);
    popup.itemSlot = engine::Ref(&slot);
    // Uses the same rectangle as RewardsGroup, so the two would overlap if both were active.
    auto& none = b.Panel(frame, "NoRewardsGroup", engine::Anchored({0, 0.5f}, {1, 1}, {0.5f, 1}, {0, -150}, {-60, -150}));
    popup.noRewardsGroup = engine::Ref(&none);
    popup.noRewardsText = engine::Ref(&Label(b, none, "NoRewardsText", "", engine::Stretch(), FontRole::Heading));
    Action(b, frame, "CloseButton", "CLOSE",
           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}), popup,
           &ContestWonReward::CloseButtonAction);
    return root;
}

}  // namespace

// Must run before one of these paths is requested. Only the builder functions are handed over
// here; no widget is created by this call itself.
void RegisterContestRewardTemplates() {
    engine::Resources::RegisterTemplate(ContestWonReward::TEMPLATE_PATH, BuildWonReward);
    engine::Resources::RegisterTemplate(ContestRewardPopup::TEMPLATE_PATH, BuildRewardPopup);
    engine::Resources::RegisterTemplate(ContestRewardItem::TEMPLATE_PATH, BuildRewardItem);
}

}  // namespace game
