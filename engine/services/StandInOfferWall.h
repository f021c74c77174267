#pragma once

#include "engine/services/OfferWallService.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// The offer-wall service in process: records what it is asked and answers only when a test (or
// the app's stand-in run) tells it to, so no answer comes while a request is being made.
class StandInOfferWall : public OfferWallService {
public:
    void Connect() override { ++_connects; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void CreatePlacement(const std::string& placement) override;
    void RequestContent(const std::string& placement) override { _requests.push_back(placement); }
    bool IsContentAvailable(const std::string& placement) const override { return _filled.contains(placement); }
    void ShowContent(const std::string& placement) override;

    // Answers the placement's request: content arrives (or not), or the request fails.
    void Fill(const std::string& placement, bool hasContent = true);
    void Fail(const std::string& placement, const std::string& reason = "no fill");
    // The user closes what was shown, or the placement's video ends or breaks.
    void Dismiss(const std::string& placement) { OnContentDismiss.Raise(placement); }
    void CompleteVideo(const std::string& placement) { OnVideoComplete.Raise(placement); }
    void BreakVideo(const std::string& placement) { OnVideoError.Raise(placement); }

    int Connects() const { return _connects; }
    const std::string& UserId() const { return _userId; }
    const std::vector<std::string>& Placements() const { return _placements; }
    // Every content request, in order.
    const std::vector<std::string>& Requests() const { return _requests; }
    const std::vector<std::string>& Shown() const { return _shown; }

private:
    int _connects = 0;
    std::string _userId;
    std::vector<std::string> _placements;
    std::vector<std::string> _requests;
    std::vector<std::string> _shown;
    std::set<std::string> _filled;
};

}  // namespace engine
