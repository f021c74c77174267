/*
 * Offers a paid or free continue against a quit, passes the answer to the callback once and then
 * destroys itself.
 */
#include "src/minigames/mysterybox/BustCardPopUp.h"

#include "engine/core/World.h"

#include <utility>

namespace game {

void BustCardPopUp::SetData(const std::string& _description, int _price, int totalPack, int totalVIP, int totalCoins,
                            int totalSleeves, std::function<void(int)> callback) {
    if (description) description->SetText(_description);
    if (buttonText) buttonText->SetText(_price == 0 ? "FREE" : std::to_string(_price));
    if (coinIconObject) coinIconObject->SetActive(_price != 0);
    if (leftButtonObject) leftButtonObject->SetActive(_price != 0);
    buttonCallback = std::move(callback);
    // The slots run packs, coins, VIP, covers, unlike the parameters, where VIP comes before
    // coins. A total of 3 shows 3 at full alpha; zero or less shows 0, dimmed to 0.4.
    const std::array<int, 4> totals = {totalPack, totalCoins, totalVIP, totalSleeves};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        if (countTexts[i]) countTexts[i]->SetText(totals[i] > 0 ? std::to_string(totals[i]) : "0");
        if (rewardGroups[i]) rewardGroups[i]->SetAlpha(totals[i] > 0 ? 1.0f : 0.4f);
    }
}

void BustCardPopUp::OnCoinPlayAction() { Answer(1); }

void BustCardPopUp::OnQuitAction() { Answer(0); }

void BustCardPopUp::Answer(int value) {
    // Taken first: the callback may replace it or destroy the pop-up itself.
    const auto callback = buttonCallback;
    if (callback) callback(value);
    engine::Destroy(gameObject());
}

// The back key is held only while the pop-up is enabled; OnDisable releases it, so a hidden pop-up
// cannot answer a key press.
void BustCardPopUp::OnEnable() { _back = BackKey::Register(BackRow::FumblePopUp, [this] { OnQuitAction(); }); }

void BustCardPopUp::OnDisable() { _back.Release(); }

}  // namespace game
