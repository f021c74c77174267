#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/market/trade/TradeRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class TradeMatchSelectMatches;

// One matched user: picture, team logo, name, card count and a check mark while chosen.
class TradeMatchMatchItem : public engine::Behaviour {
public:
    void SetData(const TradeMatchData& data, TradeMatchSelectMatches* owner);
    void OnClickSelected();

    engine::Ref<engine::Image> mPlayerIcon, mTeamIcon;  // set by the template
    engine::Ref<engine::Text> mPlayerName, mPlayerCards;
    engine::Ref<engine::GameObject> checkMark;
    bool isSelected = false;
    engine::Ref<TradeMatchSelectMatches> parent;
    TradeMatchData mData;
};

// The users who own the wanted card; up to five are chosen and the trade match goes to them.
class TradeMatchSelectMatches : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/TradeMatch/TradeMatch_SelectMatches";
    static constexpr const char* LIMIT_TEXT = "YOU CAN SELECT ONLY 5 PLAYERS MAX";
    static constexpr const char* SUCCESS_TEXT =
        "TRADES HAVE BEEN DELIVERED!\nKEEP YOUR NOTIFICATIONS ON FOR UPDATES ON YOUR TRADE";

    void SetData(std::shared_ptr<TradeMatchCardsDetail> cardsDetail, const std::vector<TradeMatchData>& tradeMatchList);
    bool CanSelectItem() const;
    void OnSelection(bool selected, const TradeMatchData& user_data);
    void OnClickBack();
    void OnClickSendRequest();
    void CallCreateAPI(const std::string& comment);
    void TradeSuccessInformation() const;

    engine::Ref<engine::Text> mTextTradesAvaiable;  // set by the template
    engine::Ref<engine::GameObject> cell, content;
    engine::Ref<engine::Button> sendButton;
    std::shared_ptr<TradeMatchCardsDetail> mCardsDetail = std::make_shared<TradeMatchCardsDetail>();
    std::vector<TradeMatchData> selectedUsersData;

private:
    void CreateEvent(const std::string& status, const std::string& tradeId) const;
};

}  // namespace game
