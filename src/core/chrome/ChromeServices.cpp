#include "src/core/chrome/ChromeServices.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/home/SpinWheelPanel.h"
#include "src/packwars/PackWarsTutorial.h"
#include "src/packwars/PackwarsViewController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PerWorld.h"

namespace game {

namespace {
engine::detail::PerWorld<ChromeServices>& All() {
    static engine::detail::PerWorld<ChromeServices> all;
    return all;
}
}  // namespace

ChromeServices::ChromeServices(engine::World&) {}

ChromeServices& ChromeServices::Current() { return All().Get(); }

bool ChromeServices::IsSpinWheelSpinning() {
    const auto* wheel = engine::GameObject::FindObjectOfType<SpinWheelPanel>();
    return wheel && wheel->isSpinning;
}

bool ChromeServices::IsPackwarTutorialPending() {
    const PackwarsViewController* packwars = PackwarsViewController::instance.get();
    return packwars && packwars->tutorial && packwars->tutorial->ShowTutorialPackBattle();
}

void ChromeServices::BlockCardHunterTouches(bool block) {
    if (CardHunterController* hunter = CardHunterController::Instance.get()) hunter->canBlockTouches = block;
}

}  // namespace game
