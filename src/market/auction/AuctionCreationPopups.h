#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace game {

class AuctionCreation;
class TCCardCell;

// The slot of a new auction's card; a tap sends the card back to the grid.
class AuctionCardCell : public engine::Behaviour {
public:
    void LoadData(const Card& data, AuctionCreation* handler);
    void SetCardImage();
    void RemoveCard();
    void TapAction();
    // The slot's picture, for the confirmation; null while none is shown.
    std::shared_ptr<engine::Texture> Texture() const;

    std::optional<Card> cardData;
    engine::Ref<TCCardCell> image;  // set by the template
    engine::Ref<AuctionCreation> parent;
};

// The confirmation of a new auction: the card and the two prices; EDIT goes back.
class AuctionConfirmation : public engine::Behaviour {
public:
    void SetData(int baseprice, int sellprice, std::shared_ptr<engine::Texture> cardTexture,
                 std::function<void()> Confirmation);
    void ConfirmButtonAction();
    void EditButtonAction();

    engine::Ref<engine::Text> currentPriceValueText, buyNowValueText;  // set by the template
    engine::Ref<engine::RawImage> playerFrontIcon;

private:
    std::function<void()> _Confirmation;
};

// The offer to feature a new auction for the feature fee.
class AuctionFeature : public engine::Behaviour {
public:
    // buttonTapped gets true for FEATURE, false for NO THANKS.
    void SetData(std::function<void(bool)> _buttonTapped);
    void LeftButtonAction();
    void RightButtonAction();

    engine::Ref<engine::Text> coinText;  // set by the template

private:
    std::function<void(bool)> buttonTapped;
};

}  // namespace game
