#include "engine/services/RoomService.h"

#include <utility>

namespace engine {

namespace {

RoomService::Factory& CurrentFactory() {
    static RoomService::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<RoomService> RoomService::Create(RoomListener& listener) {
    if (const auto& factory = CurrentFactory()) return factory(listener);
    return nullptr;
}

void RoomService::SetFactory(Factory factory) { CurrentFactory() = std::move(factory); }

}  // namespace engine
