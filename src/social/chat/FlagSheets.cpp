/*
 * Keeps the chosen option and its check mark in step, and reports the result when a sheet closes.
 * The closing methods copy the callback and the values they pass to locals, destroy the sheet and
 * only then call, so no member is read after Destroy. An empty callback just closes the sheet.
 */
#include "src/social/chat/FlagSheets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"

namespace game {

namespace {

void Mark(const engine::Ref<engine::GameObject>& mark, bool on) {
    if (mark) mark->SetActive(on);
}

}  // namespace

void FlagActionView::OptionSelection(int option) {
    selection = option;
    if (option != 1 && option != 2) return;
    // Both marks are set on each choice, so exactly one is shown.
    Mark(flagMessageObj, option == 1);
    Mark(flagAndReportObj, option == 2);
}

void FlagActionView::OkButtonAction() {
    // Taken first: the answer may open the next sheet.
    auto action = optionAction;
    const int chosen = selection;
    engine::Destroy(&gameObject());
    if (action) action(chosen);
}

void FlagActionView::CancelButtonAction() {
    auto action = optionAction;
    engine::Destroy(&gameObject());
    // 0 is free to mean cancelled because the choices start at 1.
    if (action) action(0);
}

void ReportOptionView::OptionSelection(int option) {
    selection = option;
    if (option < 1 || option > 4) return;
    Mark(vulgarObj, option == 1);
    Mark(spammingObj, option == 2);
    Mark(inappropriateObj, option == 3);
    Mark(othersObj, option == 4);
}

void ReportOptionView::OkButtonAction() {
    auto action = optionAction;
    // A sheet without a comment field answers with an empty comment.
    const std::string comment = comments ? comments->text() : "";
    const int chosen = selection;
    engine::Destroy(&gameObject());
    if (action) action(true, chosen, comment);
}

void ReportOptionView::CancelButtonAction() {
    auto action = optionAction;
    const std::string comment = comments ? comments->text() : "";
    const int chosen = selection;
    engine::Destroy(&gameObject());
    // Reason and comment are passed on Cancel as well, so the receiver has to test the first
    // argument.
    if (action) action(false, chosen, comment);
}

}  // namespace game
