/*
 * Tracks the dialogs pack wars has queued, so that CloseStray can tell them from another screen's.
 * Open records each one and wraps its button callback to strike it off again.
 */
#include "src/packwars/landing/OwnAlerts.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game::packwars_alerts {

namespace {

// Title and description together are the identity; two dialogs with the same wording count as
// equal.
struct Shown {
    std::string title, description;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown>& OpenList() {
    static std::vector<Shown> open;
    return open;
}

void Forget(const Shown& alert) {
    auto& open = OpenList();
    // Erases a single match, so of two identical dialogs the second stays listed after the first
    // is answered.
    if (const auto it = std::find(open.begin(), open.end(), alert); it != open.end()) open.erase(it);
}

}  // namespace

void Open(AlertModel model) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    Shown shown{model.title, model.description};
    OpenList().push_back(shown);
    model.buttonTapped = [shown, tapped = std::move(model.buttonTapped)](bool right) {
        // The entry goes before the caller's action runs, so that action already sees the updated
        // list.
        Forget(shown);
        if (tapped) tapped(right);
    };
    alerts->CreateAlert(std::move(model), false);
}

bool CloseStray() {
    AlertViewController* alerts = PopUps::Current().Alerts();
    AlertView* view = alerts ? alerts->CurrentAlertView() : nullptr;
    const AlertModel* model = view ? view->model() : nullptr;
    if (!model) return false;
    const auto& open = OpenList();
    if (std::find(open.begin(), open.end(), Shown{model->title, model->description}) == open.end()) return false;
    // Nothing is erased here; that is left to the callback wrapped in Open.
    view->LeftButtonAction();
    return true;
}

}  // namespace game::packwars_alerts
