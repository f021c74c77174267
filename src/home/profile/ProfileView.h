#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/home/achievements/Achievement.h"
#include "src/model/Card.h"
#include "src/model/CommonRewardType.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The user's own profile: picture, nick name, favourite team and counters, over two tabs,
// the achievements (the default) and the showcase of cards on show.
class ProfileView : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/ProfilePanel";
    static constexpr const char* SHOWCASE_ROW_PATH = "Prefabs/User_Profile/ShowcaseRow";
    static constexpr const char* TEAM_EDIT_PATH = "Prefabs/User_Profile/TeamEditPanel";
    static constexpr float AUTO_SCROLL_DELAY = 0.5f;
    static constexpr float AUTO_SCROLL_TIME = 0.3f;

    void SetView(const UserDetailsResponseModel& user);
    void OnScoreUpdate(CommonRewardType type, int total);
    // A claimed tier, from the achievement controller: one more achievement shown, without
    // asking the server.
    void ClaimAction(const std::string& achievement_id, const std::string& tier_type);
    void AchievementsTabSelection();
    void ShowcaseTabSelection();
    void CreateAchievement();
    void ShowcaseAPI();
    void AutoScroll();
    // A guest gets the sign-up prompt; others the avatar picker.
    void OnEditAction();
    void OnProfilePicAction();
    void ChangeImage(const std::string& newImage);
    void OnTeamEditAction();
    void OnAddSubView() override;
    void OnRemoveLastSubView() override;

    engine::Ref<engine::Image> profilePic;  // set by the template
    engine::Ref<engine::Text> nickNameText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> cardsText;
    engine::Ref<engine::Text> xpText;
    engine::Ref<engine::Text> achievementsText;
    engine::Ref<engine::Text> teamNameText;
    engine::Ref<engine::Text> tradesText;
    engine::Ref<engine::Image> teamLogo;
    engine::Ref<engine::GameObject> noAchievements;
    engine::Ref<engine::GameObject> achievementContent;
    engine::Ref<engine::GameObject> userProfile;
    engine::Ref<engine::GameObject> achievementsPanel;
    engine::Ref<engine::GameObject> showcasePanel;
    engine::Ref<engine::GameObject> showcaseContent;
    engine::Ref<engine::GameObject> noShowcase;
    engine::Ref<engine::Text> achievementsTabLabel;
    engine::Ref<engine::Text> showcaseTabLabel;
    engine::Color tabSelectionColour = engine::Color::White();
    // The first achievement row with a tier ready to claim; -1 while none.
    int index = -1;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* TopCanvas();
    void OnUserRecord(std::optional<UserDetailsResponseModel> user);
    void OnAchievements(bool ok, const std::vector<Achievement>& list, bool isTimeout);
    void OnShowcase(const std::vector<Card>& cards);
    void SelectTab(bool achievements);
    engine::Task ScrollTo(float y);

    engine::Subscription _scoreUpdate;
    engine::Subscription _claims;
    int _achievementRequests = 0;
    // Where the row at index begins in the list.
    float _claimableTop = 0;
};

// Registers the profile screen over its plain placeholder, with its rows and overlays.
void RegisterProfileTemplates();

}  // namespace game
