/*
 * Holds the process's current share sheet through CurrentInstance, defaulting to StandInShare;
 * SetCurrent moves the given service in and so takes ownership.
 */
#include "engine/services/ShareService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/StandInShare.h"

#include <utility>

namespace engine {

using CurrentShareService = CurrentInstance<ShareService, StandInShare>;

ShareService& ShareService::Current() { return CurrentShareService::Get(); }

void ShareService::SetCurrent(std::unique_ptr<ShareService> service) { CurrentShareService::Set(std::move(service)); }

}  // namespace engine
