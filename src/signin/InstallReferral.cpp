/*
 * Reads the referrer's customer id out of the JSON record kept in the preferences, giving nullopt
 * at the first thing that is absent or of another type.
 */
#include "src/signin/InstallReferral.h"

#include "src/signin/selection/SelectionPanel.h"

#include "engine/device/Preferences.h"
#include "engine/formats/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr char REFERRER_CUSTOMER_ID[] = "customer_user_id";

}  // namespace

std::optional<std::string> ReferrerCustomerId() {
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(SelectionPanel::INSTALL_REFERRER_KEY)) return std::nullopt;
    const auto record = engine::TryParseJson(preferences.GetString(SelectionPanel::INSTALL_REFERRER_KEY));
    if (!record.is_object()) return std::nullopt;
    auto id = record.find(REFERRER_CUSTOMER_ID);
    // An id stored as a number ends here, as reading it as a string would throw.
    if (id == record.end() || !id->is_string()) return std::nullopt;
    return id->get<std::string>();
}

}  // namespace game
