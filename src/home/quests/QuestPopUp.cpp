/*
 * Fills the information pop-up of a quest, with one line for each reward. A line starts with a
 * stock icon and glyph; for a pack or a box with a picture URL, it then downloads the picture and
 * swaps it in when it arrives.
 */
#include "src/home/quests/QuestPopUp.h"

#include "src/base/TextCase.h"
#include "src/core/services/MediaCache.h"
#include "src/home/quests/QuestCell.h"
#include "src/home/quests/QuestRules.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace game {

namespace {

// The file name of a picture: the URL's last part, without its query.
std::string FileNameBeforeQuery(const std::string& url) {
    // For "a/b/pack.png?v=2" this leaves "pack.png?v=2", and the next line "pack.png". With no
    // slash, npos + 1 wraps to 0 and the whole text is kept.
    std::string name = url.substr(url.find_last_of('/') + 1);
    return name.substr(0, name.find('?'));
}

}  // namespace

void QuestPopUpReward::SetRewards(const QuestReward& reward) {
    const CommonRewardType type = reward.RewardType();
    if (rewardIcon)
            if (auto sprite = MediaCache::Current().GetRewardSprite(type)) rewardIcon->SetSprite(sprite);
    if (rewardGlyph) rewardGlyph->SetText(RewardGlyph(type));
    if (rewardText) rewardText->SetText(QuestRewardText(reward));
    const bool packOrBox = type == CommonRewardType::Pack || type == CommonRewardType::Box;
    if (frameObj) frameObj->SetActive(packOrBox);
    // Comes after the stock sprite is set, so the line has an icon while the picture loads.
    if (packOrBox && !reward.img_url.empty()) LoadPicture(reward.img_url, type == CommonRewardType::Pack);
}

void QuestPopUpReward::LoadPicture(const std::string& url, bool isPack) {
    const std::string name = FileNameBeforeQuery(url);
    // A URL that ends in a slash gives no file name, and so nothing to store the picture under.
    if (name.empty()) return;
    MediaCache::Current().DownloadFile(url, engine::DeviceFolders::TemporaryCache() + PICTURE_FOLDER, name, nullptr,
                      [self = engine::Ref<QuestPopUpReward>(this), isPack](std::shared_ptr<engine::Sprite> sprite) {
                          // The pop-up may be closed while the download runs, and the download may
                          // bring no sprite; either way the line is left as it is.
                          if (!self || !sprite || !self->rewardIcon) return;
                          self->rewardIcon->SetSprite(sprite);
                          self->rewardIcon->SetColor(engine::Color::White());
                          auto& rect = self->rewardIcon->gameObject().transform();
                          rect.SetSizeDelta(isPack ? engine::Vector2{90, 150} : engine::Vector2{85, 85});
                          rect.SetLocalRotationZ(10);
                          // The glyph is touched only once the picture is in place, so it stays
                          // when the download fails.
                          if (self->rewardGlyph) self->rewardGlyph->SetText("");
                      });
}

void QuestPopUp::SetValues(const QuestData& quest) {
    if (descriptionText) descriptionText->SetText(ToUpper(quest.quest_desc));
    if (titleText) titleText->SetText(ToUpper(quest.name));
    if (detailDescriptionText) detailDescriptionText->SetText(ToUpper(quest.activity_desc));
    const QuestLook look = QuestLookOf(quest.Type());
    if (iconGlyph) iconGlyph->SetText(look.glyph);
    if (look.large) {
        if (icon) icon->gameObject().transform().SetSizeDelta({QuestCell::LARGE_ICON_SIDE, QuestCell::LARGE_ICON_SIDE});
        if (iconFrame) iconFrame->gameObject().SetActive(false);
    }
    if (!rewardContent) return;
    // Lines are added to whatever the content already holds, so call this once on a new pop-up, as
    // ShowInfoPopUp does.
    for (const QuestReward& reward : quest.reward_settings) {
        engine::GameObject* line = engine::Resources::Instantiate(rewardCell, rewardContent.get());
        if (!line) continue;
        if (auto* view = line->GetComponent<QuestPopUpReward>()) view->SetRewards(reward);
        // Activated after filling, so a template kept inactive appears with its values already
        // set.
        line->SetActive(true);
    }
}

void QuestPopUp::CloseButtonAction() { engine::Destroy(gameObject()); }

}  // namespace game
