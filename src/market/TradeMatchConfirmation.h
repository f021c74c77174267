#pragma once

#include "src/core/routing/BackKey.h"
#include "src/market/trade/TradeRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class TCCardCell;

// A user slot of the trade-match confirmation.
class TCPlayerCell : public engine::Behaviour {
public:
    void SetData(const TradeMatchData& user);

    engine::Ref<engine::Image> playerImage;  // set by the template
    engine::Ref<engine::Text> playerName;
};

// The trade match before it goes: its users, both card sets and, for a new one, a comment.
// It answers once through its callback and goes.
class TradeMatchConfirmation : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/TradeMatch/TradeMatchConfirmation";
    static constexpr int MAX_CARDS = 9;
    // Made on the navigation's top canvas as its last child; null when it cannot be.
    static TradeMatchConfirmation* Open();

    void SetData(const std::vector<TradeMatchData>& selectedUsersData, const TradeMatchCardsDetail& cardsDetail,
                 bool commentNeeded, std::function<void(bool, const std::string&)> action);
    // The callback with (true, the comment), then the confirmation goes.
    void OnDone();
    // The callback with (false, ""), then the confirmation goes.
    void OnBack();

    std::function<void(bool, const std::string&)> callback;
    std::vector<engine::Ref<TCCardCell>> mCardsWant, mCardsGive;  // set by the template
    std::vector<engine::Ref<TCPlayerCell>> users;
    engine::Ref<engine::InputField> mComments;
    engine::Ref<engine::GameObject> commentBox, bgTransform, matchesTransform;
    TradeMatchCardsDetail mCardsDetail;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(bool done, const std::string& comment);
    engine::Subscription _back;
    bool _answered = false;
};

}  // namespace game
