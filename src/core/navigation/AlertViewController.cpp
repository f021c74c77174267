#include "src/core/navigation/AlertViewController.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/UIManager.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/log/Log.h"

#include <cstdio>

namespace game {

namespace {

// The alert canvas, else the top canvas, else the scene's "TopCanvas" or "Canvas".
engine::GameObject* AlertParent() {
    if (UIManager* ui = UIManager::Instance())
        if (NavigationController* nav = ui->UINatigationController()) {
            if (nav->alertCanvasTrans) return nav->alertCanvasTrans.get();
            if (nav->topCanvasTrans) return nav->topCanvasTrans.get();
        }
    if (engine::GameObject* top = engine::GameObject::Find("TopCanvas")) return top;
    return engine::GameObject::Find("Canvas");
}
}  // namespace

void AlertViewController::CreateAlert(const std::string& title, const std::string& description, AlertType type,
                                      std::vector<std::string> buttonTitles, std::function<void(bool)> buttonTapped) {
    AlertModel model;
    model.title = title;
    model.description = description;
    model.alertType = type;
    model.buttonTitles = std::move(buttonTitles);
    if (type == AlertType::Information && model.buttonTitles.empty()) model.buttonTitles = {"OK"};
    model.buttonTapped = std::move(buttonTapped);
    model.path = ALERT_VIEW_PATH;
    CreateAlert(std::move(model), false);
}

void AlertViewController::CreateAlert(AlertModel model, bool align) {
    alertQueue.push_back(std::make_shared<AlertModel>(std::move(model)));
    if (!IsShowing()) ShowAlert(align);
}

void AlertViewController::ShowAlert(bool align) {
    if (alertQueue.empty()) return;
    const std::shared_ptr<AlertModel> head = alertQueue.front();
    const engine::Template* dialog = engine::Resources::Load(head->path);
    AlertView* view = nullptr;
    if (dialog) {
        engine::GameObject* parent = AlertParent();
        engine::GameObject& go = engine::Resources::Instantiate(*dialog, parent);
        go.SetAsLastSibling();
        view = go.GetComponent<AlertView>();
        if (!view) engine::Destroy(go);
    }
    if (!view) {
        // Nothing could show it: dropped, so that the dialogs behind it still come.
        engine::Log::Error("navigation", "no dialog template \"" + head->path + "\"");
        alertQueue.pop_front();
        ShowAlert(false);
        return;
    }
    // An aligned description reads from the left; its box stays the template's, inside the
    // dialog (a fixed 1600 x 700 on this stretched box would push its lines off the screen).
    if (align && view->descriptionText) {
        view->descriptionText->SetAlignment(engine::TextAnchor::MiddleLeft);
        view->descriptionText->transform().SetAnchoredPosition({0, 0});
    }
    _currentAlertView = view;
    view->SetData(head);
}

void AlertViewController::RemoveAlert() {
    // The head is the model of the dialog closing, unless its callback emptied the queue.
    if (!alertQueue.empty() && (!_currentAlertView || _currentAlertView->model() == alertQueue.front().get()))
        alertQueue.pop_front();
    _currentAlertView = nullptr;
    if (!alertQueue.empty()) ShowAlert(false);
}

void AlertViewController::RemoveAlertWithoutCallBack() {
    if (!alertQueue.empty()) alertQueue.pop_front();
    if (_currentAlertView) engine::Destroy(_currentAlertView->gameObject());
    _currentAlertView = nullptr;
    if (!alertQueue.empty()) ShowAlert(false);
}

void AlertViewController::ClearAlertQueue() { alertQueue.clear(); }

int AlertViewController::GetAlertQueueCount() const { return static_cast<int>(alertQueue.size()); }

AlertView* AlertViewController::CurrentAlertView() const { return _currentAlertView.get(); }

bool AlertViewController::IsShowing() const { return _currentAlertView && _currentAlertView->gameObject().IsAlive(); }

}  // namespace game
