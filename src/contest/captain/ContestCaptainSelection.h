#pragma once

#include "src/contest/captain/ContestEntry.h"
#include "src/contest/records/ContestRecords.h"
#include "src/contest/records/ContestTeamBody.h"
#include "src/core/navigation/MosvalBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class CaptainItem;

// The captain screen: one item per card of the locked team; the chosen captain's slot carries
// the flag, and the confirm button sends the team (ContestEntry says how).
class ContestCaptainSelection : public MosvalBase {
public:
    void SetData(const CreateTeamBody& teamBody, const ContestData& data, bool isUpdate, const std::string& team_id);
    void DisablePrevItem();
    void SetNewItem(Position& detail);
    // Step 4 of the tutorial on detail, once per screen, until it has been seen.
    void ShowContestTutorial(const Position& detail, bool isFlex);
    bool isTutorialShowing = false;
    void ConfirmAction();

    const CreateTeamBody& team_body() const { return _team_body; }
    const std::vector<engine::Ref<CaptainItem>>& items() const { return _items; }

    // Set by the template.
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Button> confirmButton;

private:
    void SetConfirm(bool enabled);
    void Submit();
    void OnFinished(ContestEntry::Outcome outcome);
    void JoinEvent(const std::string& status) const;

    CreateTeamBody _team_body;
    ContestData _contest_data;
    bool _isUpdate = false;
    std::string _team_id;
    Position* _prevPos = nullptr;  // a slot of _team_body
    std::vector<engine::Ref<CaptainItem>> _items;
    std::unique_ptr<ContestEntry> _entry;
};

}  // namespace game
