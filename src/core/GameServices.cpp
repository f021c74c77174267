#include "src/core/GameServices.h"

#include "src/core/DataHandler.h"
#include "src/net/APIHandler.h"
#include "src/platform/PlaySoundManager.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {
engine::detail::PerWorld<GameServices>& All() {
    static engine::detail::PerWorld<GameServices> all;
    return all;
}
}  // namespace

GameServices::GameServices(engine::World&) {}

GameServices& GameServices::Current() { return All().Get(); }

APIHandler* GameServices::api() const { return _api ? _api->get() : nullptr; }

DataHandler* GameServices::data() const { return _data ? _data->get() : nullptr; }

UserDetailsResponseModel* GameServices::user() const {
    DataHandler* handler = data();
    return handler && handler->userDataModel ? &*handler->userDataModel : nullptr;
}

void GameServices::PlaySound(ESoundEffect effect) const {
    if (_sounds && *_sounds) (*_sounds)->PlaySound(effect);
}

void GameServices::Attach(const engine::Ref<APIHandler>* api, const std::unique_ptr<DataHandler>* data,
                          const std::unique_ptr<PlaySoundManager>* sounds) {
    _api = api;
    _data = data;
    _sounds = sounds;
}

void GameServices::Detach() { Attach(nullptr, nullptr, nullptr); }

}  // namespace game
