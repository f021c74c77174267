#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TradematchHelpInfo;

// The trade scene's first tab: an open trade, a direct trade with a friend or a trade match,
// and the help on each kind.
class CreateTradeTabView : public engine::Behaviour {
public:
    void OnOpenTradeCreate();
    void OnDirectTradeCreate();
    void OnTradeMatchCreate();
    // The help on kind id: 0 direct trade, 1 trade match, 2 open trade.
    void OnClickInfo(int id);

    engine::Ref<TradematchHelpInfo> mTradematchHelpInfoInstance;  // set by the template

private:
    // The tap sound, then the guest, auction hand-over and no-cards guards; true when a
    // composer may open.
    bool MayCreate() const;
};

}  // namespace game
