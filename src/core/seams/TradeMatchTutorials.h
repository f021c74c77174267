#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The trade-match tutorial as the filter and sort panel asks it: opening the panel over a
// trade-match screen ends that screen's tutorial. The trade feature offers it in every world;
// absent means there is no such screen.
class TradeMatchTutorials {
public:
    // Removes the trade-match tutorial of the host screen (the panel's host object), if it has one.
    virtual void DestroyTradeMatchTutorial(engine::GameObject& host) = 0;

protected:
    ~TradeMatchTutorials() = default;
};

}  // namespace game
