/*
 * Asks the server how many of a deal are left, with a spinner over the top canvas meanwhile, and
 * shows an alert when there are none.
 */
#include "src/store/deals/DealStock.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/store/deals/DealTexts.h"
#include "src/store/StoreAPI.h"

namespace game {

void DealStock::Check(const std::string& dealId) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    SceneHandler* handler = NavigationServices::Current().GetSceneHandler();
    // Without a handler or top canvas the check still runs, only with no spinner.
    if (handler && handler->topCanvas) Spinner::Current().Start(*handler->topCanvas);
    StoreAPI(api).GetDealAvailableCount(dealId, [](bool ok, int available) {
        // The spinner goes on every answer: a refused check would leave it for good.
        Spinner::Current().Stop();
        // Just a successful answer with a count of 0 or less goes on to the alert; stock left or a
        // refused check ends here.
        if (!ok || available > 0) return;
        if (AlertViewController* alerts = PopUps::Current().Alerts())
            alerts->CreateAlert("INFORMATION", DealTexts::OUT_OF_STOCK, AlertType::Information, {"OK"}, nullptr);
    });
}

}  // namespace game
