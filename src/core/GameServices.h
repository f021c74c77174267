#pragma once

#include "src/platform/ESoundEffect.h"

#include "engine/core/Ref.h"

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
    DataHandler* data() const { return _data; }
    // The signed-in user's record; null before the user details came.
    UserDetailsResponseModel* user() const;
    // Plays nothing while there is no sound manager.
    void PlaySound(ESoundEffect effect) const;

    void Attach(APIHandler* api, DataHandler* data, PlaySoundManager* sounds);
    void Detach();

private:
    engine::Ref<APIHandler> _api;
    DataHandler* _data = nullptr;
    PlaySoundManager* _sounds = nullptr;
};

}  // namespace game
