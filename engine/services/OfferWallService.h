#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {

// The hosted offer-wall service: named placements whose content is requested, checked and shown.
// Every answer arrives as an event with the placement's name. The process has one current
// service, an in-process stand-in until another is set.
class OfferWallService {
public:
    OfferWallService() = default;
    virtual ~OfferWallService() = default;
    OfferWallService(const OfferWallService&) = delete;
    OfferWallService& operator=(const OfferWallService&) = delete;

    static OfferWallService& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<OfferWallService> service);

    virtual void Connect() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Makes the placement known; a second call with the same name changes nothing.
    virtual void CreatePlacement(const std::string& placement) = 0;
    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentAvailable(const std::string& placement) const = 0;
    virtual void ShowContent(const std::string& placement) = 0;

    Event<std::string> OnRequestSuccess;
    // The placement and the service's reason.
    Event<std::string, std::string> OnRequestFailure;
    Event<std::string> OnContentDismiss;
    Event<std::string> OnVideoComplete;
    Event<std::string> OnVideoError;
};

}  // namespace engine
