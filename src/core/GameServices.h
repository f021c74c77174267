#pragma once

#include "src/platform/ESoundEffect.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class World;
}

namespace game {

class APIHandler;
class DataHandler;
class PlaySoundManager;
struct UserDetailsResponseModel;

// The long-lived collaborators a screen asks for, without the hub: the REST client, the user's
// data and the sounds. One per world; the hub fills it when it starts and empties it when it
// goes, so each is null outside that time.
class GameServices {
public:
    explicit GameServices(engine::World& world);
    static GameServices& Current();

    APIHandler* api() const;
    DataHandler* data() const;
    // The signed-in user's record; null before the user details came.
    UserDetailsResponseModel* user() const;
    // The user's coins; 0 before the user details came.
    int UserCoins() const;
    // The user's record says onboarding is finished; false before the user details came.
    bool OnboardingFinished() const;
    // The server's time in seconds (APIHandler::GetCurrentTimeStamp); 0 without a REST client.
    std::int32_t ServerNow() const;
    // Null while no hub runs.
    PlaySoundManager* sounds() const;
    // Plays nothing while there is no sound manager.
    void PlaySound(ESoundEffect effect) const;

    // The hub hands over where it holds each collaborator, not the collaborator itself: what it
    // makes or replaces later is seen at once, and nothing here outlives what it pointed at.
    void Attach(const engine::Ref<APIHandler>* api, const std::unique_ptr<DataHandler>* data,
                const std::unique_ptr<PlaySoundManager>* sounds);
    // Collaborators that stay for as long as they are attached (tests, tools).
    void Attach(APIHandler* api, DataHandler* data, PlaySoundManager* sounds);
    void Detach();

private:
    std::function<APIHandler*()> _api;
    std::function<DataHandler*()> _data;
    std::function<PlaySoundManager*()> _sounds;
};

}  // namespace game
