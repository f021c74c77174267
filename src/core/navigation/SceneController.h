#pragma once

#include "src/core/navigation/KeyValueTable.h"
#include "src/core/navigation/SceneType.h"

#include "engine/core/Event.h"

#include <optional>

namespace game {

// Moves between scenes: every switch goes through the transition scene and carries a
// hand-over record to the next scene's main screen. One per run, held by the hub.
class SceneController {
public:
    // The pending hand-over: the target, the scene current before the switch, the table.
    struct SceneData {
        SceneType sceneId = SceneType::None;
        SceneType prevSceneId = SceneType::None;
        OptionalTable data;
    };

    // Keys of the hand-over table.
    static constexpr const char* LOAD_TAB = "loadTab";                    // int: the tab to open on
    static constexpr const char* NOTIFICATION_TYPE = "NotificationType";  // string: the deep-link type
    static constexpr const char* DATA = "Data";                           // a payload or a record with an id
    static constexpr const char* SUB_DATA = "subData";                    // string "Trade" or "Auction"
    static constexpr const char* PROPOSED_CARDS = "proposedCards";        // list of cards the user offers
    static constexpr const char* PREFERRED_CARDS = "preferredCards";      // list of cards the user wants

    // currentScene is the scene active when the controller is made.
    explicit SceneController(SceneType currentScene);
    ~SceneController();
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    // Dismisses every sub-screen, records the switch and starts loading the transition scene;
    // returns at once. A switch to the scene whose main screen is on screen is refused: that
    // screen would never be made again and the overlay would never close.
    void SwitchScene(SceneType sceneId, OptionalTable data = std::nullopt);
    // Without a table: loads the active scene again by name, with no transition and Data
    // untouched. With one: a switch to the active scene's type.
    void ReloadScene(OptionalTable data = std::nullopt);
    // Raises OnSceneLoadingFinished (scn) when anyone listens.
    void DispatchSceneLoadingFinished(SceneType scn);

    SceneType CurrentScene = SceneType::None;
    SceneType PreviousScene = SceneType::None;
    // Set by a switch, cleared once its transition has finished.
    std::optional<SceneData> Data;
    // A main screen reported itself ready.
    engine::Event<SceneType> OnSceneLoadingFinished;
};

}  // namespace game
