#pragma once

#include "src/base/FeatureRegistry.h"
#include "src/net/InformationAlert.h"
#include "src/net/PurchaseIds.h"
#include "src/net/RequestSpinner.h"
#include "src/net/SessionEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <functional>
#include <string>
#include <utility>

namespace testing_support {

// Puts impl in the current world's registry in place of any other offer of Interface, and
// withdraws it when the stand-in goes first.
template <typename Interface>
struct NetStandIn : Interface {
    NetStandIn() { game::FeatureRegistry::Current().Replace<Interface>(*this, "test"); }
    ~NetStandIn() {
        if (engine::World::Exists()) game::FeatureRegistry::Current().Withdraw<Interface>(*this);
    }
    NetStandIn(const NetStandIn&) = delete;
    NetStandIn& operator=(const NetStandIn&) = delete;
};

// The REST client's Information dialogs, each handed to show (none shown on screen).
struct FakeInformationAlert final : NetStandIn<game::InformationAlert> {
    using Show = std::function<void(const std::string& title, const std::string& message,
                                    std::function<void(bool)> tapped)>;
    explicit FakeInformationAlert(Show show = {}) : show(std::move(show)) {}
    void ShowInformationAlert(const std::string& title, const std::string& message,
                              std::function<void(bool)> tapped) override {
        if (show) show(title, message, std::move(tapped));
    }
    Show show;
};

// The app's log-out, counted.
struct FakeSessionEnd final : NetStandIn<game::SessionEnd> {
    void Logout() override { ++logouts; }
    int logouts = 0;
};

// The loading spinner, as a flag with the parent it was raised over.
struct FakeRequestSpinner final : NetStandIn<game::RequestSpinner> {
    bool IsLoaderIsRunning() const override { return spinnerUp; }
    void StartLoadingSpinner(engine::GameObject& parent) override {
        ++started;
        spinnerParent = parent.name();
        spinnerUp = true;
    }
    void StopLoadingSpinner() override {
        ++stopped;
        spinnerUp = false;
    }
    bool spinnerUp = false;
    int started = 0;
    int stopped = 0;
    std::string spinnerParent;
};

// Purchase ids as next draws them.
struct FakePurchaseIds final : NetStandIn<game::PurchaseIds> {
    explicit FakePurchaseIds(std::function<std::string()> next) : next(std::move(next)) {}
    std::string NewPurchaseId() override { return next(); }
    std::function<std::string()> next;
};

}  // namespace testing_support
