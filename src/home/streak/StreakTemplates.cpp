/*
 * Builds the login-streak pop-up and its day cells in code, and registers the pop-up under the
 * path the home section names. The pop-up builder calls BuildStreakCell for each day, and that
 * function is also open to other screens. Both builders store references to the objects they make
 * in the view or cell component, which later fills and switches them through those references.
 * Labels and counts set here are only starting values.
 */
#include "src/home/streak/StreakTemplates.h"

#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/home/streak/StreakRewardCell.h"
#include "src/home/streak/StreakRewardPopUpView.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Seven cells of 120 take 840 of the row's 960 units (the 1000 card less 40), so the six gaps
// between them fit while the spacing is at most 20.
constexpr int POP_UP_DAYS = 7;
constexpr float POP_UP_CELL = 120;

engine::GameObject& BuildStreakPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StreakRewardPopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    auto& view = root.AddComponent<StreakRewardPopUpView>();
    // The click handler keeps this reference instead of a plain reference to the view, so it can
    // test whether the view still exists.
    const engine::Ref<StreakRewardPopUpView> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(1000, 760));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::TextLabel(b, panel, "TitleText", "DAILY STREAK", FontRole::Heading, engine::TopBand(130));
    style::TextLabel(b, panel, "InfoText", "COME BACK EVERY DAY FOR BIGGER REWARDS", FontRole::Body,
          engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {-80, 90}));
    auto& row = b.Panel(panel, "Days", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, POP_UP_CELL + 40}));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(Theme::SpaceS);
    // The group only places the cells; they keep the 120 by 120 size from their own layout.
    layout.SetChildControl(false, false);
    layout.SetChildForceExpand(false, false);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Cells are added in day order because SetView pairs cell i with day i; object names count
    // from one, so index 0 is "Day1".
    for (int i = 0; i < POP_UP_DAYS; ++i)
        view.dailyStreaks.emplace_back(&BuildStreakCell(b, row, "Day" + std::to_string(i + 1), engine::Centered(POP_UP_CELL, POP_UP_CELL)));
    // The hint stands on the button: the button starts 50 above the card's bottom and is 120 high,
    // so it ends at 170, and the hint begins at 190.
    auto& hint = style::TextLabel(b, panel, "TutorialHint", "TAP CLAIM TO COLLECT TODAY'S REWARD", FontRole::Caption,
                       engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 190}, {-80, 60}));
    hint.SetColor(Theme::Primary);
    view.tutorial = &hint.gameObject();
    // Hidden until SetView finds a user whose on_boarding_v2 is 0.
    hint.gameObject().SetActive(false);
    auto& claim = b.Button(panel, "CloseButton", "CLAIM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {420, 120}));
    style::PrimaryButton(claim);
    claim.onClick.Add([self] { if (self) self->OnCloseAction(); });
    return root;
}

}  // namespace

// Makes one day cell under parent and returns its component, with the references filled but no day
// set. Children are made from back to front, since later siblings draw over earlier ones: the
// frame, the day number, the rewards and chest, the lock cover, then the tick.
StreakRewardCell& BuildStreakCell(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                  const engine::Layout& layout) {
    auto& face = b.Image(parent, name, Theme::SurfaceRaised, layout);
    style::Panel(face);
    auto& root = face.gameObject();
    auto& cell = root.AddComponent<StreakRewardCell>();
    // The fill is fully transparent, so only the stroke shows, as a frame around the cell.
    auto& active = b.Image(root, "ActiveObject", engine::Color{0, 0, 0, 0}, engine::Stretch());
    active.SetCornerRadius(Theme::RadiusSmall);
    active.SetStroke({Theme::StrokeWidth, Theme::Primary});
    // The frame spans the whole cell and would otherwise catch the taps meant for what lies below
    // it.
    active.SetRaycastTarget(false);
    cell.activeObject = &active.gameObject();
    cell.dailyText = &style::TextLabel(b, root, "DailyText", "1", FontRole::Number, engine::TopBand(52));
    cell.dailyText->SetFontSize(40);
    for (int i = 0; i < 2; ++i) {
        // The two slots mirror each other about the middle: in a 120 wide cell their centres are
        // at 32.4 and 87.6.
        const float x = i == 0 ? 0.27f : 0.73f;
        auto& slot = b.Panel(root, "Reward" + std::to_string(i + 1),
                             engine::Anchored({x, 0}, {x, 0}, {0.5f, 0}, {0, 4}, {60, 78}));
        // The icon's 40 at the top and the count's 36 at the bottom fit in the slot's height of
        // 78.
        auto& icon = b.Image(slot, "Icon", engine::Color::White(), engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {40, 40}));
        icon.SetArt(art::Coin());
        icon.SetPreserveAspect(true);
        cell.rewardIcons.emplace_back(&icon);
        auto& glyph = style::TextLabel(b, slot, "Glyph", icon::Cards, FontRole::Icon, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {44, 44}));
        glyph.SetFontSize(36);
        glyph.SetColor(Theme::Accent);
        // Icon and glyph share the same place at the top of the slot, so the glyph starts hidden
        // behind the default coin.
        glyph.gameObject().SetActive(false);
        cell.rewardGlyphs.emplace_back(&glyph);
        auto& count = style::TextLabel(b, slot, "Count", "0", FontRole::Caption, engine::BottomBand(36));
        count.SetFontSize(24);
        count.SetColor(Theme::Text);
        cell.rewardIconText.emplace_back(&count);
    }
    auto& chest = style::TextLabel(b, root, "ChestBox", icon::Gift, FontRole::Icon, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 70}));
    chest.SetColor(Theme::Primary);
    cell.chestBox = &chest.gameObject();
    // Made after the number, rewards and chest so that it dims them.
    auto& locked = b.Image(root, "InActiveObject", Theme::Overlay, engine::Stretch());
    locked.SetCornerRadius(Theme::RadiusSmall);
    locked.SetRaycastTarget(false);
    style::TextLabel(b, locked.gameObject(), "LockIcon", icon::Lock, FontRole::Icon, engine::Centered(60, 60)).SetColor(Theme::TextMuted);
    cell.inActiveObject = &locked.gameObject();
    // Made after the lock cover, so the cover cannot dim it.
    auto& tick = style::TextLabel(b, root, "TickObject", icon::Check, FontRole::Icon,
                       engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-4, -4}, {40, 40}));
    tick.SetColor(Theme::Success);
    cell.tickObject = &tick.gameObject();
    cell.tickObject->SetActive(false);
    return cell;
}

void RegisterStreakTemplates() {
    engine::Resources::RegisterTemplate(HomeMiddleSectionView::STREAK_POP_UP_PATH, BuildStreakPopUp);
}

}  // namespace game
