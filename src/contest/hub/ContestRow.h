#pragma once

#include "src/contest/builder/EntryCountdown.h"
#include "src/contest/records/ContestRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>

namespace game {

// One contest of the list: its name, entry, slots and the countdown to its freeze time.
class ContestRow : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestRow";

    void SetData(const ContestData& contest, std::int64_t secondsLeft);
    void JoinAction();
    // The reward tiers pop-up.
    void RewardsAction();

    ContestData data;
    std::function<void(const ContestData&)> onJoin;
    // Set by the template.
    engine::Ref<engine::Text> nameText, entryText, slotsText, timerText;
    engine::Ref<engine::Button> joinButton, rewardsButton;

protected:
    void OnDisable() override;

private:
    void Tick();

    EntryCountdown _countdown;
};

}  // namespace game
