/*
 * Draws one day of the daily streak: its number, its active and claimed state, and either small
 * reward icons or one chest. SetData keeps its own copy of the day, marks it claimed if it is the
 * day being claimed, and redraws through SetView. Icons, texts and glyphs are matched by index.
 */
#include "src/home/streak/StreakRewardCell.h"

#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/services/MediaCache.h"
#include "src/ui/Icons.h"
#include "src/ui/ShownObject.h"

namespace game {

namespace {

// Two rewards are shown as icons; from three on, the chest takes the place of all of them.
constexpr std::size_t MOST_ICONS = 2;

// Hides the icon's parent along with everything in it. The icon's own active flag stays free to
// tell whether it has a picture, which SetView reads for the glyph. An icon without a parent is
// switched itself.
void ShowSlot(engine::Image& icon, bool shown) {
    engine::GameObject* slot = icon.gameObject().parent();
    (slot ? *slot : icon.gameObject()).SetActive(shown);
}

}  // namespace

void StreakRewardCell::SetData(const StreakDailyRewardModel& day, const StreakDailyRewardModel* readyToClaim) {
    model = day;
    // Days are matched by order, not by address. The flags change in the copy, so the caller's day
    // stays as it was. Each call with a matching day sends the event again.
    if (readyToClaim && readyToClaim->order == model.order) {
        model.enabled = true;
        model.claimed = true;
        AnalyticsManager::FireAnalyticsEvent("DailyStreak", {{"Claimed", "Day " + std::to_string(model.order)}});
    }
    SetView();
}

void StreakRewardCell::SetView() {
    if (dailyText) dailyText->SetText(std::to_string(model.order));
    SetShown(inActiveObject, !model.enabled);
    SetShown(activeObject, model.enabled);
    SetShown(tickObject, model.claimed);
    const bool chest = model.rewards.size() > MOST_ICONS;
    SetShown(chestBox, chest);
    for (std::size_t i = 0; i < rewardIcons.size(); ++i) {
        if (!rewardIcons[i]) continue;
        const bool shown = !chest && i < model.rewards.size();
        ShowSlot(*rewardIcons[i], shown);
        // A slot without a text is still shown or hidden, but its reward isn't filled in.
        if (!shown || i >= rewardIconText.size() || !rewardIconText[i]) continue;
        const Reward& reward = model.rewards[i];
        SetRewardData(reward.RewardType(), *rewardIcons[i], *rewardIconText[i], reward.count);
        if (i < rewardGlyphs.size() && rewardGlyphs[i]) {
            // Reads the flag that SetRewardData has just set, so this must follow that call.
            // activeSelf looks at the icon alone, not at its parents.
            const bool glyph = !rewardIcons[i]->gameObject().activeSelf();
            rewardGlyphs[i]->SetText(GlyphOf(reward.RewardType()));
            rewardGlyphs[i]->gameObject().SetActive(glyph);
        }
    }
}

void StreakRewardCell::SetRewardData(CommonRewardType kind, engine::Image& icon, engine::Text& text, int count) {
    auto sprite = MediaCache::Current().GetRewardSprite(kind);
    // Without its picture a kind shows its glyph; coins keep the coin art.
    icon.gameObject().SetActive(sprite || *GlyphOf(kind) == '\0');
    if (sprite) {
        // The art is cleared before the sprite is set, so the drawn art doesn't stay in place of
        // the picture.
        icon.SetArt(nullptr);
        icon.SetSprite(std::move(sprite));
    }
    text.SetText(std::to_string(count));
}

// Each branch returns a string, never null, since SetRewardData reads the first character
// unchecked. Kinds not listed get the gift.
const char* StreakRewardCell::GlyphOf(CommonRewardType kind) {
    switch (kind) {
        case CommonRewardType::Coins: return "";
        case CommonRewardType::Pack:
        case CommonRewardType::Cards: return icon::Cards;
        case CommonRewardType::Box:
        case CommonRewardType::PhysicalBox: return icon::Gift;
        case CommonRewardType::XP:
        case CommonRewardType::Level: return icon::Trophy;
        case CommonRewardType::VIP: return icon::Star;
        case CommonRewardType::FreeSpin: return icon::Games;
        default: return icon::Gift;
    }
}

}  // namespace game
