/*
 * Builds both sheets from two shared helpers and registers them under the paths that
 * ChatCellSizeController holds. Sheet makes the frame with Cancel and OK, and Choice adds one row
 * at a time and returns its check mark. The marks and the comment field are stored in the view
 * component, whose methods the buttons call. Those callbacks hold a Ref to the view and test it,
 * so a tap that arrives after the sheet is destroyed does nothing.
 */
#include "src/social/chat/ChatTemplates.h"

#include "src/social/chat/ChatCellSizeController.h"
#include "src/social/chat/FlagSheets.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>

// The two sheets of the flag flow: a dimmed backdrop, a panel with its choices (each a row
// with a check mark), and Cancel and OK.
namespace game {

namespace {

// The distance from one row's top to the next, including the gap between them.
constexpr float FLAG_SHEET_ROW_HEIGHT = 130;
constexpr float SHEET_WIDTH = 900;

// A choice row with its mark; the row's tap selects it.
engine::GameObject& Choice(engine::TemplateBuilder& b, engine::GameObject& panel, const char* name, const char* label,
                           float y, std::function<void()> select) {
    // The row stretches across the panel, and -2 * SpaceL leaves a margin of SpaceL on each side.
    // Its height is SpaceS less than the row distance, which makes the gap. y counts from the
    // panel's top edge, so lower rows have more negative values.
    auto& row = b.Button(panel, name, label, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-2 * Theme::SpaceL, FLAG_SHEET_ROW_HEIGHT - Theme::SpaceS}));
    style::SecondaryButton(row);
    row.onClick.Add(std::move(select));
    auto& mark = b.Text(row.gameObject(), "Mark", icon::Check, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {80, 80}));
    style::Label(mark, FontRole::Icon);
    mark.SetColor(Theme::Primary);
    // The mark is returned, not the row, because the views switch only the mark on and off.
    return mark.gameObject();
}

// The sheet's panel over a dimmed backdrop, with its title and the Cancel and OK buttons.
engine::GameObject& Sheet(engine::TemplateBuilder& b, engine::GameObject& root, const char* title, float height,
                          std::function<void()> cancel, std::function<void()> ok) {
    // The overlay colour sits on the root itself, which both builders stretch, so the dimming
    // covers the root's whole area behind the panel.
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(SHEET_WIDTH, height));
    style::Panel(card);
    style::Label(b.Text(card.gameObject(), "TitleText", title, engine::TopBand(120)), FontRole::Heading);
    // Anchored to the bottom left corner, with OK in the bottom right. The two buttons take 2 *
    // 380 = 760 of the panel's 900, so the gap between them is 140 - 2 * SpaceL.
    auto& cancelButton = b.Button(card.gameObject(), "CancelButton", "CANCEL",
                                  engine::Anchored({0, 0}, {0, 0}, {0, 0}, {Theme::SpaceL, Theme::SpaceL}, {380, Theme::ButtonHeight}));
    style::SecondaryButton(cancelButton);
    cancelButton.onClick.Add(std::move(cancel));
    auto& okButton = b.Button(card.gameObject(), "OkButton", "OK",
                              engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-Theme::SpaceL, Theme::SpaceL}, {380, Theme::ButtonHeight}));
    style::PrimaryButton(okButton);
    okButton.onClick.Add(std::move(ok));
    return card.gameObject();
}

engine::GameObject& BuildFlagActionView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("FlagActionView", engine::Stretch());
    auto& view = root.AddComponent<FlagActionView>();
    const engine::Ref<FlagActionView> self(&view);
    auto& panel = Sheet(
        b, root, "FLAG THIS MESSAGE", 620, [self] { if (self) self->CancelButtonAction(); },
        [self] { if (self) self->OkButtonAction(); });
    // The first row starts at -140, just below the title band of 120; the second starts at -140 -
    // 130 = -270. The numbers 1 and 2 must match those in FlagActionView::OptionSelection.
    view.flagMessageObj = &Choice(b, panel, "FlagMessage", "FLAG MESSAGE", -140, [self] { if (self) self->OptionSelection(1); });
    view.flagAndReportObj = &Choice(b, panel, "FlagAndReport", "FLAG AND REPORT USER", -140 - FLAG_SHEET_ROW_HEIGHT,
                                    [self] { if (self) self->OptionSelection(2); });
    // Hidden to agree with the view's starting selection of 1; both marks would show otherwise
    // until the first tap.
    view.flagAndReportObj->SetActive(false);
    return root;
}

engine::GameObject& BuildReportOptionView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ReportOptionView", engine::Stretch());
    auto& view = root.AddComponent<ReportOptionView>();
    const engine::Ref<ReportOptionView> self(&view);
    auto& panel = Sheet(
        b, root, "REPORT USER", 1100, [self] { if (self) self->CancelButtonAction(); },
        [self] { if (self) self->OkButtonAction(); });
    const char* const names[] = {"Vulgar", "Spamming", "Inappropriate", "Others"};
    const char* const labels[] = {"VULGAR LANGUAGE", "SPAMMING", "INAPPROPRIATE LANGUAGE", "OTHERS"};
    // Pointers to the view's own Refs, so the loop can fill the fields. The three arrays share one
    // order, which must follow the option numbers of ReportOptionView::OptionSelection.
    engine::Ref<engine::GameObject>* marks[] = {&view.vulgarObj, &view.spammingObj, &view.inappropriateObj, &view.othersObj};
    for (int i = 0; i < 4; ++i) {
        // Options count from 1 while the arrays count from 0. The rows start at -140, -270, -400
        // and -530.
        const int option = i + 1;
        *marks[i] = &Choice(b, panel, names[i], labels[i], -140 - FLAG_SHEET_ROW_HEIGHT * static_cast<float>(i),
                            [self, option] { if (self) self->OptionSelection(option); });
        // Only the first mark stays visible, as selection starts at 1.
        if (i > 0) (*marks[i])->SetActive(false);
    }
    // Placed after four rows, at -140 - 520 = -660. With its height of 200 it ends at -860, which
    // leaves 240 of the panel's 1100 for the buttons.
    view.comments = &b.InputField(panel, "CommentsField", "ADD A COMMENT",
                                  engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -140 - 4 * FLAG_SHEET_ROW_HEIGHT}, {-2 * Theme::SpaceL, 200}));
    return root;
}

}  // namespace

void RegisterFlagSheetTemplates() {
    engine::Resources::RegisterTemplate(ChatCellSizeController::FLAG_ACTION_VIEW, BuildFlagActionView);
    engine::Resources::RegisterTemplate(ChatCellSizeController::REPORT_OPTION_VIEW, BuildReportOptionView);
}

}  // namespace game
