#pragma once

#include "src/model/CoverType.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class World;
struct Template;
}  // namespace engine

namespace game {

class AlertViewController;
class GameManager;

// What the pack pop-up lists.
enum class EPackType { Regular = 0, ContestPacks = 1, CardHunterPacks = 2, Dynamic = 3 };

// Alerts and the pop-ups any screen may raise over the current scene: where they go, the alert
// queue, and the store's pack, covers and coins pop-ups (offered by the features that own them).
// One per world.
class PopUps {
public:
    explicit PopUps(engine::World& world);
    static PopUps& Current();

    // The alert canvas of the navigation controller, else the current scene's top canvas.
    engine::GameObject* Parent() const;
    // The top canvas of the navigation controller, else the current scene's; null without both.
    engine::GameObject* TopCanvas() const;
    // The navigation's alert queue; null before the navigation wakes.
    AlertViewController* Alerts() const;

    // A two-button question: onRight runs for the right button, onLeft (may be empty) for the left.
    void Confirm(const std::string& title, const std::string& text, std::string left, std::string right,
                 std::function<void()> onRight, std::function<void()> onLeft = {}) const;

    // The pack (or covers) pop-up of drivenFrom; the spinner shows until it is in place.
    void ShowPopUp(const std::string& drivenFrom, const std::string& collection_id, bool isChaseCard,
                   EPackType packType, std::function<void()> callback, CoverType coverType,
                   const std::string& groupId, bool isGuestPack);
    void ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section, std::function<void()> callback);

    // The parts of a pack or covers pop-up sized for one offer or several.
    struct PopUpFrame {
        engine::Ref<engine::GameObject> frame, background, pattern, scroll;
    };
    static void AdjustPopUpFrame(int count, const PopUpFrame& frame);

    // The template once loaded, on a later frame while the hub runs, else at once; null for an
    // unknown path.
    void LoadTemplateAsync(const std::string& path, std::function<void(const engine::Template*)> callback);

    void Attach(GameManager& hub);
    void Detach();

private:
    engine::Ref<GameManager> _hub;
};

}  // namespace game
