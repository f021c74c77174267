/*
 * Gives features one place to reach the world's REST client, user data and sounds. Attach stores
 * small functions that look the services up and the getters call them. While nothing is attached,
 * the getters answer with null, zero or false, and PlaySound does nothing.
 */
#include "src/core/GameServices.h"

#include "src/core/DataHandler.h"
#include "src/net/APIHandler.h"
#include "src/platform/PlaySoundManager.h"

#include "engine/ui/PerWorld.h"

namespace game {

GameServices::GameServices(engine::World&) {}

GameServices& GameServices::Current() { return engine::detail::CurrentOf<GameServices>(); }

APIHandler* GameServices::api() const { return _api ? _api() : nullptr; }

DataHandler* GameServices::data() const { return _data ? _data() : nullptr; }

UserDetailsResponseModel* GameServices::user() const {
    DataHandler* handler = data();
    // Points into the handler's own record, so it must not be kept past a reset of that record.
    return handler && handler->userDataModel ? &*handler->userDataModel : nullptr;
}

int GameServices::UserCoins() const {
    const UserDetailsResponseModel* record = user();
    return record ? record->score.coins : 0;
}

bool GameServices::OnboardingFinished() const {
    const UserDetailsResponseModel* record = user();
    return record && record->on_boarding_v2 != 0;
}

std::int32_t GameServices::ServerNow() const {
    const APIHandler* handler = api();
    return handler ? handler->GetCurrentTimeStamp() : 0;
}

PlaySoundManager* GameServices::sounds() const { return _sounds ? _sounds() : nullptr; }

void GameServices::PlaySound(ESoundEffect effect) const {
    if (PlaySoundManager* sounds = _sounds ? _sounds() : nullptr) sounds->PlaySound(effect);
}

void GameServices::Attach(const engine::Ref<APIHandler>* api, const std::unique_ptr<DataHandler>* data,
                          const std::unique_ptr<PlaySoundManager>* sounds) {
    // The holder is read anew on each call, so a client made or replaced after Attach is found.
    // The holders must stay in place until Detach.
    _api = [api] { return api ? api->get() : nullptr; };
    _data = [data] { return data ? data->get() : nullptr; };
    _sounds = [sounds] { return sounds ? sounds->get() : nullptr; };
}

void GameServices::Attach(APIHandler* api, DataHandler* data, PlaySoundManager* sounds) {
    // Here the client is held through a Ref, while the other two are plain pointers that must stay
    // valid until Detach.
    _api = [held = engine::Ref<APIHandler>(api)] { return held.get(); };
    _data = [data] { return data; };
    _sounds = [sounds] { return sounds; };
}

void GameServices::Detach() {
    _api = nullptr;
    _data = nullptr;
    _sounds = nullptr;
}

}  // namespace game
