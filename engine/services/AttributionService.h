#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

// The hosted install-attribution service: the signed-in user's id and named events with text
// values. The process has one current service, an in-process stand-in until another is set.
class AttributionService {
public:
    AttributionService() = default;
    virtual ~AttributionService() = default;
    AttributionService(const AttributionService&) = delete;
    AttributionService& operator=(const AttributionService&) = delete;

    static AttributionService& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<AttributionService> service);

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace engine
