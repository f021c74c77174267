/*
 * Builds the object trees of the quest screen in code and registers a builder for each resource
 * path. A builder makes a root panel, adds the component that drives it, creates the child widgets
 * and stores references to them in that component's fields, so the component finds its parts
 * already wired. Button taps reach the component through a Ref that is tested first. The trees
 * meet only at run time: the panel provides the list for cells, and the pop-up provides the column
 * for reward lines.
 */
#include "src/home/quests/QuestTemplates.h"

#include "src/home/quests/QuestCell.h"
#include "src/home/quests/QuestMainView.h"
#include "src/home/quests/QuestPopUp.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The cell's parts are placed against this height: the description ends 255 below the top (115 +
// 140), which leaves 45 under it.
constexpr float CELL_HEIGHT = 300;

// A round picture with the glyph drawn where the picture would be, and its frame.
engine::Image& IconDisc(engine::TemplateBuilder& b, engine::GameObject& parent, const engine::Layout& at,
                        engine::Image*& frame, engine::Text*& glyph) {
    auto& icon = b.Image(parent, "Icon", Theme::Secondary, at);
    icon.SetArt(art::Dot(), {Theme::Secondary});
    // The glyph is a child of the picture, so it moves with it. The trophy is only a starting
    // value; the caller gets the text back and can set another.
    glyph = &b.Text(icon.gameObject(), "Glyph", icon::Trophy, engine::Stretch());
    style::Label(*glyph, FontRole::Icon);
    // Over the picture's edge.
    frame = &b.Image(parent, "IconFrame", Theme::Line, at);
    frame->SetArt(art::AvatarFrame(), {Theme::Primary});
    // The frame covers the same rectangle as the picture, so touches have to pass through it to
    // what lies below.
    frame->SetRaycastTarget(false);
    return icon;
}

engine::GameObject& BuildQuestPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("QuestPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& view = root.AddComponent<QuestMainView>();
    view.viewName = "QuestPanel";
    style::Label(b.Text(root, "TitleText", "DAILY QUESTS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight - 40}, {0, 80})), FontRole::Heading);
    // The list is lower than the screen by both bars plus 200 and sits 20 below the middle. With
    // bars of equal height its top edge is 120 under the top bar, just where the title ends (40 +
    // 80).
    auto& list = b.ScrollList(root, "QuestList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -20}, {-60, -Theme::TopBarHeight - Theme::BottomBarHeight - 200}));
    // Cells go into the scroll content, not into the list object itself, or they would not move
    // with the scrolling.
    view.questCellParent = &style::GrowingColumn(list.content->gameObject(), Theme::SpaceM);
    auto& notice = b.Text(root, "NoQuest", "NO QUESTS RIGHT NOW. CHECK BACK SOON!", engine::Centered(900, 200));
    style::Label(notice, FontRole::Body);
    view.noQuest = &notice.gameObject();
    return root;
}

engine::GameObject& BuildQuestCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("QuestCell", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CELL_HEIGHT}));
    auto& cell = root.AddComponent<QuestCell>();
    // The click handlers outlive this function, so they copy this Ref and test it at each tap.
    const engine::Ref<QuestCell> self(&cell);
    cell.enableColor = Theme::Secondary;
    cell.expiredColor = Theme::Danger;
    cell.claimedColor = Theme::Success;
    // This button fills the cell and carries everything visible. Info and claim are buttons of
    // their own on its face, with separate handlers.
    auto& tap = b.Button(root, "CellButton", "", engine::Stretch());
    style::Panel(*tap.gameObject().GetComponent<engine::Image>());
    tap.onClick.Add([self] { if (self) self->TapAction(); });
    auto& face = tap.gameObject();
    engine::Image* frame = nullptr;
    engine::Text* glyph = nullptr;
    cell.icon = &IconDisc(b, face, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {170, 170}), frame, glyph);
    cell.iconFrame = frame;
    cell.iconGlyph = glyph;
    // The texts start at 230, 30 past the picture (30 + 170). Being 560 narrower than the cell,
    // they end 330 before its right edge, 20 short of the claim button (280 + 30).
    cell.titleText = &b.Text(face, "TitleText", "QUEST", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {230, -30}, {-560, 80}));
    style::Label(*cell.titleText, FontRole::Heading);
    cell.titleText->SetAlignment(engine::TextAnchor::MiddleLeft);
    cell.descriptionText = &b.Text(face, "DescriptionText", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {230, -115}, {-560, 140}));
    style::Label(*cell.descriptionText, FontRole::Body);
    cell.descriptionText->SetAlignment(engine::TextAnchor::UpperLeft);
    auto& info = b.Button(face, "InfoButton", icon::Info, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-24, -24}, {90, 90}));
    style::IconButton(info, icon::Info);
    info.onClick.Add([self] { if (self) self->ShowInfoPopUp(); });

    auto& claim = b.Button(face, "ClaimButton", "CLAIM", engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-30, 40}, {280, 110}));
    style::PrimaryButton(claim);
    claim.onClick.Add([self] { if (self) self->ClaimButtonAction(); });
    cell.claimButtonObj = &claim.gameObject();
    // The builder makes the label inside the button, so it has to be looked up there.
    cell.claimButtonText = claim.gameObject().GetComponentInChildren<engine::Text>();

    // Shares the claim button's corner and width, so the two overlap while both are active; the
    // cell gets both objects to switch them.
    auto& count = b.Image(face, "CountPanel", Theme::Secondary, engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-30, 40}, {280, 150}));
    count.SetArt(art::GlossPanel(), {});
    cell.countPanelObj = &count.gameObject();
    cell.countPanelImage = &count;
    // Of the panel's height of 150, the count takes the top 80 and the time the bottom 64, which
    // leaves 6 between them.
    cell.countText = &b.Text(count.gameObject(), "CountText", "0/0", engine::TopBand(80));
    style::Label(*cell.countText, FontRole::Number);
    auto& timer = b.Panel(count.gameObject(), "TimerPanel", engine::BottomBand(64));
    cell.timerPanelObj = &timer;
    cell.timerText = &b.Text(timer, "TimerText", "", engine::Stretch());
    style::Label(*cell.timerText, FontRole::Caption);
    cell.timerText->SetColor(Theme::Text);
    // Takes the same band as the timer, so only one of the two may be active; a new cell starts
    // with this one hidden.
    auto& expired = b.Text(count.gameObject(), "Expired", "EXPIRED", engine::BottomBand(64));
    style::Label(expired, FontRole::Caption);
    expired.SetColor(Theme::Text);
    cell.expiredObj = &expired.gameObject();
    expired.gameObject().SetActive(false);
    return root;
}

engine::GameObject& BuildQuestPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("QuestPopup", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    auto& view = root.AddComponent<QuestPopUp>();
    const engine::Ref<QuestPopUp> self(&view);
    // The card has a fixed size and its parts hang from the top at running offsets: the picture
    // ends at 240, the title at 350, the description at 440, the details at 650 and the rewards
    // heading at 740. Making one part taller means moving all those below it.
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 1300));
    style::Panel(card);
    auto& panel = card.gameObject();
    engine::Image* frame = nullptr;
    engine::Text* glyph = nullptr;
    view.icon = &IconDisc(b, panel, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {200, 200}), frame, glyph);
    view.iconFrame = frame;
    view.iconGlyph = glyph;
    view.titleText = &b.Text(panel, "TitleText", "QUEST", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {-80, 90}));
    style::Label(*view.titleText, FontRole::Title);
    view.descriptionText = &b.Text(panel, "DescriptionText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -360}, {-80, 80}));
    style::Label(*view.descriptionText, FontRole::Heading);
    view.detailDescriptionText = &b.Text(panel, "DetailDescriptionText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -450}, {-100, 200}));
    style::Label(*view.detailDescriptionText, FontRole::Body);
    style::Label(b.Text(panel, "RewardsTitle", "REWARDS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -670}, {0, 70})), FontRole::Heading);
    // Runs from 750 to 1050, 100 above the close button, whose top is at 1150 (1300 - 40 - 110).
    // Three reward lines of 110 already need more than these 300.
    auto& rewards = b.Panel(panel, "RewardContent", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -750}, {-80, 300}));
    style::GrowingColumn(rewards, Theme::SpaceS);
    view.rewardContent = &rewards;
    auto& close = b.Button(panel, "CloseButton", "CLOSE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 110}));
    style::PrimaryButton(close);
    close.onClick.Add([self] { if (self) self->CloseButtonAction(); });
    return root;
}

engine::GameObject& BuildQuestPopUpReward(engine::TemplateBuilder& b) {
    auto& root = b.Panel("QuestPopupReward", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 110}));
    root.AddComponent<engine::Image>().SetColor(Theme::SurfaceRaised);
    auto& line = root.AddComponent<QuestPopUpReward>();
    // The frame spans 20 to 120 and the picture 28 to 112, so a rim of 8 stays visible around it.
    // Here the frame is created before the picture, the reverse of IconDisc.
    auto& frame = b.Image(root, "Frame", Theme::Line, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {100, 100}));
    frame.SetArt(art::AvatarFrame(), {Theme::Primary});
    line.frameObj = &frame.gameObject();
    line.rewardIcon = &b.Image(root, "RewardIcon", Theme::Secondary, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {28, 0}, {84, 84}));
    line.rewardIcon->SetArt(art::Dot(), {Theme::Secondary});
    line.rewardGlyph = &b.Text(line.rewardIcon->gameObject(), "Glyph", "", engine::Stretch());
    style::Label(*line.rewardGlyph, FontRole::Icon);
    // Starts 30 past the frame and, being 170 narrower than the line, stops 20 before its right
    // edge.
    line.rewardText = &b.Text(root, "RewardText", "", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {150, 0}, {-170, 0}));
    style::Label(*line.rewardText, FontRole::Body);
    line.rewardText->SetAlignment(engine::TextAnchor::MiddleLeft);
    return root;
}

}  // namespace

// Has to run before one of these paths is instantiated. The paths are constants of the quest
// classes, so both sides use the same name.
void RegisterQuestTemplates() {
    engine::Resources::RegisterTemplate(QuestMainView::TEMPLATE_PATH, BuildQuestPanel);
    engine::Resources::RegisterTemplate(QuestMainView::CELL_PATH, BuildQuestCell);
    engine::Resources::RegisterTemplate(QuestCell::POPUP_PATH, BuildQuestPopUp);
    engine::Resources::RegisterTemplate(QuestPopUp::REWARD_CELL_PATH, BuildQuestPopUpReward);
}

}  // namespace game
