#pragma once

#include "src/core/seams/AvatarPicker.h"
#include "src/home/profile/ProfilePicSelectionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The avatar picker's list: the avatar images of the profile-pictures folder, one highlighted;
// save hands the choice to the opener and stores it on the user's record, cancel closes.
class ProfilePicSelectionPicker : public ProfilePicSelectionController, public AvatarPicker {
public:
    void SetDefaultProfilePic(const std::string& name, std::function<void(std::string)> onSelect,
                              std::function<bool()> isSignUpOpen) override;
    void SelectAvatar(const std::string& name);
    void OnSaveButtonAction();
    const std::string& SelectedAvatar() const { return _selected; }
    // The text after the last '/'.
    static std::string FileNameOf(const std::string& picture);

    // Shows when the avatar set cannot be had, with its retry button.
    void OnRetryButtonAction();

    engine::Ref<engine::ScrollRect> list;       // set by the template
    engine::Ref<engine::GameObject> fetchFailed;  // set by the template

protected:
    void Start() override;

private:
    // Asks the hub for the archive; after a failed fetch the hub asks the server again.
    void FetchAvatars();
    void OnAvatarsFetched(bool ok);
    void ListAvatars(const std::vector<std::string>& names);
    void Highlight();
    void StoreChoice() const;

    struct Row {
        std::string name;
        engine::Ref<engine::GameObject> highlight;
    };
    std::vector<Row> _rows;
    std::string _selected;
    bool _fetching = false;
    std::function<void(std::string)> _onSelect;
    std::function<bool()> _isSignUpOpen;
};

// Registers "Prefabs/Login/ProfilePicView".
void RegisterProfilePicViewTemplate();

}  // namespace game
