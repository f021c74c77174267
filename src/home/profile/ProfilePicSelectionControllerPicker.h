#pragma once

#include "src/core/seams/AvatarPicker.h"
#include "src/home/profile/ProfilePicSelectionController.h"
#include "src/home/profile/ProfilePicView.h"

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
    // The avatar of that file name becomes the choice, as a tap on its cell makes it.
    void SelectAvatar(const std::string& name);
    // The cell's picture becomes the choice; the other cells drop their highlight.
    void OnSelectCell(ProfilePicView& cell, bool selected);
    void OnTapAction(ProfilePicView& cell);
    void OnSaveButtonAction();
    const std::string& SelectedAvatar() const { return currentSelectedPic; }
    // The text after the last '/'.
    static std::string FileNameOf(const std::string& picture);

    // Shows when the avatar set cannot be had, with its retry button.
    void OnRetryButtonAction();

    engine::Ref<engine::ScrollRect> list;       // set by the template
    engine::Ref<engine::GameObject> fetchFailed;  // set by the template
    std::vector<AvatarDataModel> profilePics;
    std::string currentSelectedPic;  // a file name or a full image address
    std::vector<engine::Ref<ProfilePicView>> cells;

protected:
    void Start() override;

private:
    // Asks the hub for the archive; after a failed fetch the hub asks the server again.
    void FetchAvatars();
    void OnAvatarsFetched(bool ok);
    // One model per file of the avatar folder, the current choice's marked; base is the
    // address the images are served under (empty: the models carry the file names).
    void getImages(const std::string& base, const std::vector<std::string>& names);
    void ListAvatars();
    void Highlight();
    // Stores the choice on the user's record, locally at once and on the server by its source.
    void SaveProfilePic() const;
    bool _fetching = false;
    std::function<void(std::string)> _onSelect;
    std::function<bool()> _isSignUpOpen;
};

// Registers "Prefabs/Login/ProfilePicView".
void RegisterProfilePicViewTemplate();

}  // namespace game
