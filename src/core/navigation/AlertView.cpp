/*
 * Fills a modal dialog from a shared model and carries out its close. SetData upper-cases the
 * texts, picks the plain or the scrolling description, leaves labels and icon to SetButtons and
 * ShowIcon, and records what is shown. A tap on either button ends in ButtonAction, which runs the
 * model's callback first, then has AlertViewController drop the queue entry and show the next
 * dialog, and destroys this one last.
 */
#include "src/core/navigation/AlertView.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/UIManager.h"

#include "engine/core/World.h"
#include "engine/log/Trace.h"
#include "engine/formats/Utf8.h"

namespace game {

namespace {
// The label at index, empty when the caller gave too few.
std::string Label(const AlertModel& model, std::size_t index) {
    return index < model.buttonTitles.size() ? AlertUpperCase(model.buttonTitles[index]) : std::string{};
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetButtonSprite(const engine::Ref<engine::GameObject>& button, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
}
}  // namespace

std::string AlertUpperCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    bool inTag = false;  // rich-text tags ("<color=#FFC300FF>") keep their case: the renderer reads them so
    while (pos < text.size()) {
        const std::size_t start = pos;
        char32_t cp = engine::detail::DecodeUtf8(text, pos);
        if (cp == engine::detail::INVALID_CODE_POINT) {
            out.append(text, start, pos - start);  // kept as it came
            continue;
        }
        // A '<' opens a tag only when a '>' follows somewhere, so a lone one does not stop the
        // upper-casing: "a < b" gives "A < B", while "<b>hi</b>" gives "<b>HI</b>".
        if (cp == U'<' && text.find('>', pos) != std::string::npos) inTag = true;
        if (cp == U'>') inTag = false;
        // In both ranges the capital lies 0x20 below the small letter, as with é (0xE9) and É
        // (0xC9). 0xF7 is the division sign, which would turn into the multiplication sign. ß
        // (0xDF) and ÿ (0xFF) fall outside the range and stay as they are.
        if (!inTag && ((cp >= U'a' && cp <= U'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7))) cp -= 0x20;
        engine::detail::AppendUtf8(out, cp);
    }
    return out;
}

void AlertView::SetData(std::shared_ptr<const AlertModel> model) {
    NavigationServices::Current().PlaySound(ESoundEffect::generic_popup);
    _model = std::move(model);
    // A null model has already played the popup sound by now, but leaves the texts and buttons
    // untouched.
    if (!_model) return;
    _shownTitle = AlertUpperCase(_model->title);
    SetText(titleText, _shownTitle);
    _shownText = AlertUpperCase(_model->description);
    // Counts code points, so an accented letter stored in two bytes counts once. Characters inside
    // tags count too: 265 stays plain, 266 scrolls.
    const bool scrolls = engine::detail::CountCodePoints(_model->description) > AlertViewController::MAX_PLAIN_DESCRIPTION;
    SetText(scrolls ? scrollDescriptionText : descriptionText, _shownText);
    SetActive(descriptionTextObject, !scrolls);
    SetActive(descriptionScrollView, scrolls);
    SetButtons(*_model);
    ShowIcon(_model->imagePath);
    engine::Trace::Record("alert", {{"title", _shownTitle}, {"text", _shownText}, {"buttons", _shownButtons}});
}

// Works on a freshly instantiated view: the Information branch hides the left button, and the
// Confirmation branch does not bring it back.
void AlertView::SetButtons(const AlertModel& model) {
    _shownButtons.clear();
    if (model.alertType == AlertType::Confirmation) {
        _shownButtons = {Label(model, 0), Label(model, 1)};
        SetText(leftButtonText, _shownButtons[0]);
        SetText(rightButtonText, _shownButtons[1]);
        SetButtonSprite(rightButtonObject, doubleButtonImage);
    } else if (model.alertType == AlertType::Information) {
        _shownButtons = {Label(model, 0)};
        SetText(rightButtonText, _shownButtons[0]);
        SetActive(leftButtonObject, false);
        SetButtonSprite(rightButtonObject, singleButtonImage);
        if (rightButtonText) rightButtonText->transform().SetAnchoredPosition({0, 0});
    }
}

void AlertView::ShowIcon(const std::string& imagePath) {
    // Hidden first, so the dialog shows no icon while the download runs or when there is none to
    // fetch.
    if (icon) icon->gameObject().SetActive(false);
    const auto& download = NavigationServices::Current().DownloadFile;
    if (imagePath.empty() || !download) return;
    // The download may answer after the dialog has gone, so the callback holds a Ref it can test
    // instead of a bare this.
    download(imagePath, [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
        if (!self || !sprite || !self->icon) return;  // closed, or no picture came
        self->icon->SetSprite(std::move(sprite));
        self->icon->gameObject().SetActive(true);
    });
}

void AlertView::LeftButtonAction() { ButtonAction(false); }
void AlertView::RightButtonAction() { ButtonAction(true); }

void AlertView::ButtonAction(bool right) {
    if (_closing) return;  // a second tap before the dialog has gone
    _closing = true;
    NavigationServices::Current().PlaySound(ESoundEffect::generic_tap);
    const engine::Ref<AlertView> self(this);
    // This view is still the current one while the callback runs, so an alert created in there
    // only joins the queue; RemoveAlert below then brings it up.
    if (_model && _model->buttonTapped) _model->buttonTapped(right);
    // Unless the callback has already closed this dialog itself.
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    // If the callback closed this dialog and another is now current, calling RemoveAlert here
    // would drop that other dialog's entry.
    if (self && alerts && alerts->CurrentAlertView() == this) alerts->RemoveAlert();
    if (self) engine::Destroy(gameObject());
}

}  // namespace game
