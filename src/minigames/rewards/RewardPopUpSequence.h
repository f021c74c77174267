#pragma once

#include "src/model/Card.h"
#include "src/model/Reward.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace game {

class MysteryRewardPopUpView;

// The reward pop-up sequence both mini-games' claims share: one pop-up per reward, VIP switched
// on once after the last, and what the server granted credited even when the screen goes midway.
class RewardPopUpSequence : public engine::Behaviour {
public:
    void CreateRewardPopUp(int index);
    void ButtonCallBack(int index, int vipHours);
    void CreateVIPAlert();

    std::vector<Card> claimedCardsList;
    int vipHours = 0;
    engine::Ref<MysteryRewardPopUpView> view;  // set by the template

protected:
    void OnDestroy() override;
    // Shows reward 0; without one the sequence ends at once.
    void Begin();
    virtual std::size_t RewardCount() const = 0;
    virtual const BaseReward& RewardAt(std::size_t index) const = 0;
    virtual const char* CoinSource() const = 0;
    // After the last pop-up, with the pop-up on its way out.
    virtual void EndSequence() = 0;

private:
    void Finish();
    int _shown = -1;
    bool _finished = false;
};

}  // namespace game
