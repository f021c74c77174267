#include "engine/services/ShareService.h"

#include "engine/services/StandInShare.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<ShareService>& Holder() {
    static std::unique_ptr<ShareService> service = std::make_unique<StandInShare>();
    return service;
}
}  // namespace

ShareService& ShareService::Current() { return *Holder(); }

void ShareService::SetCurrent(std::unique_ptr<ShareService> service) {
    Holder() = service ? std::move(service) : std::make_unique<StandInShare>();
}

}  // namespace engine
