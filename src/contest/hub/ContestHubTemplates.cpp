#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/hub/ContestRow.h"
#include "src/contest/hub/MultiContestManager.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/LayoutElement.h"

namespace game {

namespace {

using contest_parts::Action;
using contest_parts::Label;

engine::GameObject& BuildContestList(engine::TemplateBuilder& b) {
    auto& root = b.Panel("MultiContestPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<MultiContestManager>();
    view.viewName = "MultiContestPanel";
    auto& body = b.Panel(root, "Body", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    Label(b, body, "TitleText", "CONTESTS", engine::TopBand(110), FontRole::Title);
    auto& tabs = b.Panel(body, "Tabs", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-80, Theme::ButtonHeight}));
    view.tabBar = engine::Ref<engine::GameObject>(&tabs);
    auto& all = b.Button(tabs, "AllContestsTab", "ALL CONTESTS", engine::Anchored({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-8, 0}, {-16, 0}));
    style::PrimaryButton(all);
    all.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->SelectTab(0);
    });
    auto& mine = b.Button(tabs, "MyContestsTab", "MY CONTESTS", engine::Anchored({0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {8, 0}, {-16, 0}));
    style::SecondaryButton(mine);
    mine.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->SelectTab(1);
    });
    auto& list = b.ScrollList(body, "ContestList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {-40, -280}));
    view.content = engine::Ref<engine::GameObject>(&contest_parts::Column(list.content->gameObject(), Theme::SpaceM));
    auto& empty = Label(b, body, "EmptyText", "", engine::Centered(900, 300), FontRole::Heading);
    view.emptyText = engine::Ref<engine::Text>(&empty);
    return root;
}

engine::GameObject& BuildContestRow(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestRow", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}));
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, 300);
    auto& card = root.AddComponent<engine::Image>();
    card.SetColor(Theme::Surface);
    style::Panel(card);
    auto& row = root.AddComponent<ContestRow>();
    row.nameText = engine::Ref(&Label(b, root, "NameText", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {40, -24}, {-80, 80}), FontRole::Heading));
    row.nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    row.entryText = engine::Ref(&Label(b, root, "EntryText", "", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {40, -120}, {300, 60}), FontRole::Number));
    row.entryText->SetColor(Theme::Coin);
    row.slotsText = engine::Ref(&Label(b, root, "SlotsText", "", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {360, -120}, {300, 60}), FontRole::Body));
    row.timerText = engine::Ref(&Label(b, root, "TimerText", "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {40, 30}, {400, 70}), FontRole::Number));
    auto& join = Action(b, root, "JoinButton", "JOIN", engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-30, 30}, {320, 110}), row, &ContestRow::JoinAction);
    row.joinButton = engine::Ref(&join);
    auto& rewards = Action(b, root, "RewardsButton", "REWARDS", engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-380, 30}, {320, 110}), row,
                           &ContestRow::RewardsAction, false);
    row.rewardsButton = engine::Ref(&rewards);
    return root;
}

}  // namespace

void RegisterContestHubTemplates() {
    engine::Resources::RegisterTemplate(MultiContestManager::TEMPLATE_PATH, BuildContestList);
    engine::Resources::RegisterTemplate(ContestRow::TEMPLATE_PATH, BuildContestRow);
}

}  // namespace game
