/*
 * Fills one lobby tile from a reward entry: SetRewards sets the icon and labels from the texts of
 * RewardTile, and each label is optional. Pack tiles then go on changing: in list style a timer
 * steps through the entry's packs, while in goal-line style the first pack's picture replaces the
 * icon once it has been downloaded.
 */
#include "src/minigames/mysterybox/RewardItem.h"

#include "src/core/navigation/NavigationServices.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/MiniGameRewardGlyph.h"
#include "src/minigames/mysterybox/MysteryTexts.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

void RewardItem::SetRewards(const MysteryBoxJackpotRewardsData& data, bool isJackPot) {
    // Kept as a copy because ShowNextPack reads the packs later, from the timer.
    m_data = data;
    m_isJackPot = isJackPot;
    const CommonRewardType kind = data.Type();
    if (icon) icon->SetSprite(MiniGameHost::RewardSprite(kind));
    if (iconGlyph) iconGlyph->SetText(MiniGameRewardGlyph(kind));
    if (fumbleText) fumbleText->gameObject().SetActive(false);
    // A starting state only: a tile with a packName switches the label on below in either style.
    if (packNameText) packNameText->gameObject().SetActive(isJackPot);
    const MysteryTexts::Tile tile = MysteryTexts::RewardTile(data, isJackPot);
    if (kindText) {
        kindText->gameObject().SetActive(!isJackPot);
        kindText->SetText(tile.kindLabel);
    }
    if (countText) {
        countText->gameObject().SetActive(!tile.fumble);
        if (tile.count) countText->SetText(*tile.count);
    }
    if (tile.packName && packNameText) {
        packNameText->gameObject().SetActive(true);
        packNameText->SetText(*tile.packName);
    }
    if (tile.fumble) {
        if (fumbleText) {
            fumbleText->gameObject().SetActive(true);
            fumbleText->SetText("AVOID FUMBLES!");
        }
        if (winUpToObject) winUpToObject->SetActive(false);
    }
    if (kind != CommonRewardType::Pack || data.item_list.empty()) return;
    if (!isJackPot) {
        // The first pack is already on show, so the first change waits a full three seconds.
        engine::InvokeRepeating(*this, "NextPack", 3.0f, 3.0f, [this] { ShowNextPack(); });
        return;
    }
    const std::string& url = data.item_list.front().image_url;
    if (const auto& download = NavigationServices::Current().DownloadFile; download && !url.empty()) {
        // The callback holds the two refs instead of this, and gives up if the image is gone when
        // the picture arrives.
        download(url, [picture = icon, glyph = iconGlyph](std::shared_ptr<engine::Sprite> sprite) {
            if (!picture) return;
            picture->SetSprite(std::move(sprite));
            picture->SetColor(engine::Color::White());
            picture->transform().SetSizeDelta({66, 110});  // the pack upright, within the icon's square
            picture->transform().SetLocalRotationZ(10);
            // Clears the glyph so that it does not show together with the picture.
            if (glyph) glyph->SetText("");
        });
    }
}

void RewardItem::ShowNextPack() {
    if (m_data.item_list.empty()) return;
    // Wraps round: with three packs, count goes 0, 1, 2, 0.
    count = (count + 1) % static_cast<int>(m_data.item_list.size());
    const MysteryPackReward& pack = m_data.item_list[static_cast<std::size_t>(count)];
    if (packNameText) packNameText->SetText(pack.pack_display_name);
    if (countText) countText->SetText(std::to_string(pack.cnt));
}

}  // namespace game
