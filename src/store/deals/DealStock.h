#pragma once

#include <string>

namespace game {

// What a deal's BUY does once confirmed, on the store cell and the home tile alike: the stock
// left is asked of the server, and none left says so.
struct DealStock {
    static constexpr char PURCHASE_ALERT_PATH[] = "Prefabs/Alerts/DealPurchaseAlertView";
    static constexpr char DEAL_ALERT_PATH[] = "Prefabs/Alerts/DealAlertView";

    // Deals wait for the end of the onboarding tour.
    // Spinner while asking; the spinner goes on every answer, a refused one with its own alert.
    static void Check(const std::string& dealId);
};

}  // namespace game
