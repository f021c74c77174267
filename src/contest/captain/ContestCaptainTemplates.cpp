/*
 * Builds the captain screen and its item row in code and registers both as templates. The screen's
 * content column is where ContestCaptainSelection::SetData places the rows, and each row's
 * references are filled here so that CaptainItem can write to them. Taps reach the two components
 * through button handlers. Positions are given as anchors, pivot, offset and size, so the widths
 * and heights below have to be changed together.
 */
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/captain/CaptainItem.h"
#include "src/contest/captain/ContestCaptainSelection.h"
#include "src/ui/GrowingColumn.h"
#include "src/ui/Icons.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

using contest_parts::Action;
using contest_parts::Label;

engine::GameObject& BuildCaptainSelection(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestCaptainSelectionPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<ContestCaptainSelection>();
    view.viewName = "ContestCaptainSelectionPanel";
    // The body gives up the height of both bars and is centred in what remains of the panel.
    auto& body = b.Panel(root, "Body", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    Label(b, body, "TitleText", "SELECT YOUR CAPTAIN", engine::TopBand(110), FontRole::Title);
    Label(b, body, "SubtitleText", "YOUR CAPTAIN EARNS 2X POINTS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {0, 60}), FontRole::Body);
    // The list starts 180 above the bottom, leaving room for the button, and ends 190 below the
    // top, under the title (110) and subtitle (60) with 20 to spare. In a body 1000 high it is
    // 1000 - 370 = 630 high and reaches from 180 to 810.
    auto& list = b.ScrollList(body, "CaptainList", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0}, {0, 180}, {-40, -(190 + 180)}));
    view.content = engine::Ref(&style::GrowingColumn(list.content->gameObject(), Theme::SpaceS));
    auto& confirm = Action(b, body, "ConfirmButton", "CONFIRM", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {Theme::ButtonWidth, Theme::ButtonHeight}),
                           view, &ContestCaptainSelection::ConfirmAction);
    view.confirmButton = engine::Ref(&confirm);
    return root;
}

engine::GameObject& BuildCaptainItem(engine::TemplateBuilder& b) {
    auto& root = b.Panel("CaptainItem", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 180}));
    // The row's height of 180 is stated here as well as in the anchors, since the row is placed in
    // a layout column; keep the two equal.
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, 180);
    auto& ground = root.AddComponent<engine::Image>();
    ground.SetColor(Theme::Surface);
    style::Panel(ground);
    auto& item = root.AddComponent<CaptainItem>();
    root.AddComponent<engine::Button>().onClick.Add([self = engine::Ref(&item)] {
        if (self) self->TapAction();
    });
    item.teamIcon = engine::Ref(&contest_parts::LogoSlot(b, root, "TeamIcon", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {120, 120})));
    item.playerIcon = engine::Ref(&contest_parts::RemotePicture(b, root, "PlayerIcon", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {160, 0}, {110, 150})));
    // The columns meet without overlap: logo 24 to 144, picture 160 to 270, texts from 300 to 260
    // short of the right edge. The multiplier fills the next 110 and the check mark lies between
    // 124 and 24 from the edge. Name and position share the text column, upper and lower half.
    item.playerNameText = engine::Ref(&Label(b, root, "PlayerNameText", "", engine::Anchored({0, 0.5f}, {1, 1}, {0, 0.5f}, {300, 0}, {-560, 0}), FontRole::Heading));
    item.playerNameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    item.positionText = engine::Ref(&Label(b, root, "PositionText", "", engine::Anchored({0, 0}, {1, 0.5f}, {0, 0.5f}, {300, 0}, {-560, 0}), FontRole::Body));
    item.positionText->SetAlignment(engine::TextAnchor::MiddleLeft);
    item.multiplierText = engine::Ref(&Label(b, root, "MultiplierText", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-150, 0}, {110, 80}), FontRole::Number));
    item.multiplierText->SetColor(Theme::Coin);
    auto& check = b.Image(root, "CheckMark", Theme::Success, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {100, 100}));
    check.SetCornerRadius(Theme::RadiusPill);
    // The mark is for display and stays out of pointer hits, leaving the row's button as the
    // target.
    check.SetRaycastTarget(false);
    Label(b, check.gameObject(), "Icon", icon::Check, engine::Stretch(), FontRole::Icon);
    // The mark is not switched off here; CaptainItem::SetData does that through UnselectItem.
    item.checkMark = engine::Ref(&check.gameObject());
    return root;
}

}  // namespace

// Has to run before either path is instantiated.
void RegisterContestCaptainTemplates() {
    engine::Resources::RegisterTemplate(ContestTeamCreation::CAPTAIN_PATH, BuildCaptainSelection);
    engine::Resources::RegisterTemplate(CaptainItem::TEMPLATE_PATH, BuildCaptainItem);
}

}  // namespace game
