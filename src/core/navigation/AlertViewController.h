#pragma once

#include "src/core/navigation/AlertModel.h"

#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AlertView;

// The one queue of modal dialogs: shows them one at a time, in the order asked, on the
// top-most canvas of the current scene. Owned by UIManager.
class AlertViewController {
public:
    static constexpr const char* ALERT_VIEW_PATH = "Prefabs/Alerts/AlertView";
    static constexpr std::size_t MAX_PLAIN_DESCRIPTION = 265;  // longer ones scroll

    // The standard dialog; an Information dialog without labels gets "OK".
    void CreateAlert(const std::string& title, const std::string& description, AlertType type,
                     std::vector<std::string> buttonTitles, std::function<void(bool)> buttonTapped);
    // Queues a prepared model; with align the description shows left-aligned in a large box.
    void CreateAlert(AlertModel model, bool align);
    // Called by the dialog's buttons once its callback has run: the next dialog shows.
    void RemoveAlert();
    // Closes the dialog on screen without its callback and shows the next one.
    void RemoveAlertWithoutCallBack();
    // Empties the queue; the dialog on screen stays until its canvas goes.
    void ClearAlertQueue();
    // The queued dialogs, the one on screen included.
    int GetAlertQueueCount() const;
    // The dialog on screen, or null.
    AlertView* CurrentAlertView() const;

private:
    void ShowAlert(bool align);
    bool IsShowing() const;

    // Shared with the view that shows the model, so a close removes its own entry only.
    std::deque<std::shared_ptr<AlertModel>> alertQueue;
    engine::Ref<AlertView> _currentAlertView;
};

}  // namespace game
