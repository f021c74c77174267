/*
 * Gives the rest of the game one way into navigation and alerts by forwarding calls to two
 * controllers that Init creates. Until Init has run, the forwarding calls do nothing or answer
 * null, 0 or ScreenId::None, so early callers get no error. Awake keeps the object across scene
 * loads and offers two small adapters to the feature registry, through which networking code
 * reaches the alert queue and a canvas for its spinner. Both adapters look the manager up through
 * Instance on each call instead of holding a pointer to it.
 */
#include "src/core/navigation/UIManager.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/base/FeatureRegistry.h"
#include "src/net/InformationAlert.h"
#include "src/net/SpinnerPlace.h"

#include "engine/core/World.h"
#include "engine/ui/PerWorld.h"

namespace game {

namespace {
// The instance found last, per world.
struct Cached {
    explicit Cached(engine::World&) {}
    engine::Ref<UIManager> instance;
};
engine::detail::PerWorld<Cached>& Cache() {
    static engine::detail::PerWorld<Cached> cache;
    return cache;
}

// The REST client's Information dialogs, queued on the alerts of the world's navigation.
class NavigationInformationAlert final : public InformationAlert {
public:
    void ShowInformationAlert(const std::string& title, const std::string& message,
                              std::function<void(bool)> tapped) override {
        // With no manager, or one whose Init has not run, the dialog is dropped and tapped is
        // never called, so a caller must not count on an answer.
        UIManager* ui = UIManager::Instance();
        AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
        if (alerts) alerts->CreateAlert(title, message, AlertType::Information, {"OK"}, std::move(tapped));
    }
};

// The alert canvas, else the top canvas, of the world's navigation.
class NavigationSpinnerPlace final : public SpinnerPlace {
public:
    engine::GameObject* SpinnerParent() const override {
        UIManager* ui = UIManager::Instance();
        NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
        if (!navigation) return nullptr;
        // The alert canvas wins when both are set; the result is null when neither is, so the
        // caller has to cope with having no parent.
        if (navigation->alertCanvasTrans) return navigation->alertCanvasTrans.get();
        return navigation->topCanvasTrans.get();
    }
};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// controllers, and unique_ptr needs their complete types to delete them.
UIManager::UIManager() = default;
UIManager::~UIManager() = default;

UIManager* UIManager::Instance() {
    // Checked first because the cache is kept per world, so there is nothing to look up without
    // one.
    if (!engine::World::Exists()) return nullptr;
    auto& cached = Cache().Get().instance;
    // A failed search leaves the reference empty, so the next call searches again; a manager
    // created later is still found.
    if (!cached) cached = engine::GameObject::FindObjectOfType<UIManager>(true);
    return cached.get();
}

void UIManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    // The REST client's dialogs and spinner place go through the navigation of the world at hand.
    static NavigationInformationAlert alerts;
    // Static, so that the objects handed to the registry by reference outlive this component; they
    // hold no state, and a second Awake offers the same two again.
    static NavigationSpinnerPlace spinnerPlace;
    FeatureRegistry::Current().Offer<InformationAlert>(alerts, "navigation");
    FeatureRegistry::Current().Offer<SpinnerPlace>(spinnerPlace, "navigation");
}

void UIManager::Init() {
    // The navigation controller is handed this manager before the alert controller is made, so on
    // the first Init its constructor would still see a null alertViewController().
    _navigationController = std::make_unique<NavigationController>(*this);
    _alertViewController = std::make_unique<AlertViewController>();
}

void UIManager::CreateScreen(const std::string& fullPath, ScreenId id, engine::GameObject* parent,
                             TopPanel* topPanel) {
    if (_navigationController) _navigationController->LoadScreen(id, fullPath, parent, topPanel);
}

engine::GameObject* UIManager::CreateSubScreen(const std::string& fullPath, int indexFromLast, bool canDisbleParent) {
    return _navigationController ? _navigationController->LoadSubScreen(fullPath, indexFromLast, canDisbleParent)
                                 : nullptr;
}

void UIManager::BackToPreviousScreen() {
    if (_navigationController) _navigationController->GoToPreviousScreen();
}

void UIManager::DismissAllSubviews(const std::any& data) {
    if (_navigationController) _navigationController->DismissAllSubviews(data);
}

int UIManager::GetSubViewCount() const { return _navigationController ? _navigationController->GetSubviewCount() : 0; }

ScreenId UIManager::GetCurrentScreenID() const {
    return _navigationController ? _navigationController->GetCurrentScreenID() : ScreenId::None;
}

BaseView* UIManager::CurrentView() const {
    return _navigationController ? _navigationController->CurrentView() : nullptr;
}

void UIManager::SetNavigationalTopPanel(TopPanel* topPanel) {
    // A panel set before Init is lost, not kept for later, so this has to follow Init; the same
    // goes for the top canvas below.
    if (_navigationController) _navigationController->topPanel = topPanel;
}

void UIManager::SetNavigationalTopCanvas(engine::GameObject* topCanvas) {
    if (_navigationController) _navigationController->topCanvasTrans = topCanvas;
}

void UIManager::LogoutAction() {
    if (_navigationController) _navigationController->LogoutViews();
}

}  // namespace game
