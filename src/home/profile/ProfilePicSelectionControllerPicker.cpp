/*
 * Fills the avatar picker from a local folder and hands the choice back to the opener. Start asks
 * the media cache for the avatar set; the reply lists the folder, makes one model per file and
 * lays out one button per model. currentSelectedPic ties the steps together: the opener or a
 * chosen cell writes it, Highlight marks the matching cell, and saving passes it to the opener's
 * callback, the user record and, for some account sources, the server. The opener may set its
 * picture before the cells exist, because getImages marks the matching model as well.
 */
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/net/AccountModels.h"

#include "engine/log/Log.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace game {

namespace {

constexpr int COLUMNS = 4;
constexpr float CELL = 200;

// The avatar folder's pictures; "fbpic" names the user's own picture wherever it is chosen,
// so an avatar of that name is not offered.
std::vector<std::string> AvatarFiles() {
    std::vector<std::string> names;
    const std::string folder = HubMediaCache::AvatarPicsPath();
    if (folder.empty()) return names;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing; an error while
    // stepping ends the loop with the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (name != HubMediaCache::FACEBOOK_PIC_NAME) names.push_back(std::move(name));
    }
    // Directory order is unspecified, so sorting keeps the avatars in the same places from one
    // opening to the next.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void ProfilePicSelectionPicker::SetDefaultProfilePic(const std::string& name, std::function<void(std::string)> onSelect,
                                                     std::function<bool()> isSignUpOpen) {
    currentSelectedPic = name;
    _onSelect = std::move(onSelect);
    _isSignUpOpen = std::move(isSignUpOpen);
    Highlight();
}

// Each opening asks the server for the set's stamp; the hub fetches and unpacks the archive
// only when the stamp changed or the folder is empty.
void ProfilePicSelectionPicker::Start() {
    if (fetchFailed) fetchFailed->SetActive(false);
    AnalyticsManager::FirePage("AVATAR", "");
    FetchAvatars();
}

void ProfilePicSelectionPicker::OnRetryButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    FetchAvatars();
}

void ProfilePicSelectionPicker::FetchAvatars() {
    // A retry tap during a running fetch is dropped; OnAvatarsFetched clears the flag.
    if (_fetching) return;
    if (fetchFailed) fetchFailed->SetActive(false);
    _fetching = true;
    MediaCache::Current().AskAvatarsAgain();  // the stamp is asked for again
    Spinner::Current().Start(gameObject());
    MediaCache::Current().DownloadAvatarImages([self = engine::Ref<ProfilePicSelectionPicker>(this)](bool ok) {
        if (self) self->OnAvatarsFetched(ok);
    });
}

void ProfilePicSelectionPicker::OnAvatarsFetched(bool ok) {
    _fetching = false;
    Spinner::Current().Stop();
    // A failed fetch still lists the pictures an earlier one left; with none it is a failure.
    const std::vector<std::string> names = AvatarFiles();
    if (!ok) engine::Log::Warning("ProfilePicSelection", "the avatar set could not be fetched");
    // The folder decides, not ok: an empty one shows the failure even after a fetch that reported
    // success.
    if (names.empty()) {
        if (fetchFailed) fetchFailed->SetActive(true);
        return;
    }
    getImages(MediaCache::Current().AvatarBucketUrl(), names);
    ListAvatars();
}

void ProfilePicSelectionPicker::getImages(const std::string& base, const std::vector<std::string>& names) {
    profilePics.clear();
    const std::string selected = FileNameOf(currentSelectedPic);
    bool marked = false;
    for (const std::string& name : names) {
        // With a base the model holds "base/a.png", without one just "a.png". FileNameOf gives
        // "a.png" for both, which is what the matching relies on.
        AvatarDataModel model{false, base.empty() ? name : base + "/" + name, ""};
        model.isSelected = !marked && !selected.empty() && name == selected;
        marked = marked || model.isSelected;
        profilePics.push_back(std::move(model));
    }
}

void ProfilePicSelectionPicker::ListAvatars() {
    // Cells are built only while there are none, so a second listing cannot stack another grid on
    // the first.
    if (!list || !list->content || !cells.empty()) return;
    engine::TemplateBuilder b;
    for (std::size_t i = 0; i < profilePics.size(); ++i) {
        // The cell's centre, from the content's top left corner. Picture 6 is in column 2 of row
        // 1, so x = 2.5 * 200 = 500 and y = -1.5 * 200 = -300. The division by COLUMNS is done in
        // integers before the cast, which gives whole rows.
        const float x = (static_cast<float>(i % COLUMNS) + 0.5f) * CELL;
        const float y = -(static_cast<float>(i / COLUMNS) + 0.5f) * CELL;
        const std::string name = FileNameOf(profilePics[i].imageUrl);
        auto& button = b.Button(list->content->gameObject(), name, "",
                                engine::Anchored({0, 1}, {0, 1}, {0.5f, 0.5f}, {x, y}, {CELL - 20, CELL - 20}));
        auto& cell = button.gameObject().AddComponent<ProfilePicView>();
        cell.avatarPic = button.GetComponent<engine::Image>();
        auto& highlight = b.Image(button.gameObject(), "Highlight", engine::Color{1, 0.8f, 0.1f, 0.4f}, engine::Stretch());
        // The highlight covers the whole button and must let taps through to it.
        highlight.SetRaycastTarget(false);
        cell.highLight = &highlight.gameObject();
        button.onClick.Add([self = engine::Ref(&cell)] { if (self) self->OnTapAction(); });
        cell.OnLoad(profilePics[i], *this);
        cells.emplace_back(&cell);
    }
    // Rounds up to whole rows: 9 pictures give (9 + 3) / 4 = 3 rows and a content height of 600.
    // The width stays as it was.
    const auto rows = static_cast<float>((profilePics.size() + COLUMNS - 1) / COLUMNS);
    list->content->SetSizeDelta({list->content->sizeDelta().x, rows * CELL});
}

void ProfilePicSelectionPicker::SelectAvatar(const std::string& name) {
    currentSelectedPic = name;
    Highlight();
}

void ProfilePicSelectionPicker::OnSelectCell(ProfilePicView& cell, bool selected) {
    // Switching a cell off does not clear the choice; only another selection replaces it.
    if (!selected) return;
    // From here the choice is the cell's imageUrl and not a bare file name, and saving stores and
    // sends it in that form.
    currentSelectedPic = cell.dataModel.imageUrl;
    Highlight();
}

void ProfilePicSelectionPicker::OnTapAction(ProfilePicView& cell) { cell.OnTapAction(); }

// The opener may give a file name or a full address: pictures are matched by file name, and
// only the first match is marked.
void ProfilePicSelectionPicker::Highlight() {
    const std::string selected = FileNameOf(currentSelectedPic);
    bool marked = false;
    for (const auto& cell : cells) {
        if (!cell) continue;
        const bool on = !marked && !selected.empty() && FileNameOf(cell->dataModel.imageUrl) == selected;
        marked = marked || on;
        cell->dataModel.isSelected = on;
        cell->OnEnableToggle();
    }
}

// Text without a slash is returned whole; text ending in one gives an empty name, which the
// callers treat as no selection.
std::string ProfilePicSelectionPicker::FileNameOf(const std::string& picture) {
    const auto slash = picture.find_last_of('/');
    return slash == std::string::npos ? picture : picture.substr(slash + 1);
}

void ProfilePicSelectionPicker::OnSaveButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The opener hears the choice first, even when SaveProfilePic then finds nothing to send.
    // Destroy comes last because the save still reads this object's fields.
    if (_onSelect) _onSelect(currentSelectedPic);
    SaveProfilePic();
    engine::Destroy(gameObject());
}

// The local record takes the choice at once; a refused save puts the old picture back, in
// the record and at the opener.
void ProfilePicSelectionPicker::SaveProfilePic() const {
    if (!GameServices::Current().data() || !GameServices::Current().data()->userDataModel) return;
    UserDetailsResponseModel& user = *GameServices::Current().data()->userDataModel;
    if (currentSelectedPic.empty() && user.profile_picture.empty()) return;
    if (currentSelectedPic == user.profile_picture) return;
    // Copied before the overwrite, as a refused save has nothing else to restore from.
    const std::string previous = user.profile_picture;
    user.profile_picture = currentSelectedPic;
    const UIManager* ui = UIManager::Instance();
    const bool onProfile = ui && ui->GetCurrentScreenID() == ScreenId::Profile;
    // A "Social" account sends only from the profile screen or while the opener reports sign-up
    // open. "Email" and "Guest" send from anywhere; for other sources the change stays in the
    // local record.
    const bool socialSends = user.source == "Social" && (onProfile || (_isSignUpOpen && _isSignUpOpen()));
    if (user.source != "Email" && user.source != "Guest" && !socialSends) return;
    if (!GameServices::Current().api()) return;
    const nlohmann::ordered_json attributes = {{UserDetailsRequestKeys::profile_picture, currentSelectedPic},
                                               {UserDetailsRequestKeys::source, user.source}};
    const FormFields form = {{UserRequestKeys::attributes, attributes.dump()}};
    // The callback holds copies and no this, since the picker is destroyed right after this method
    // returns and the reply may come later.
    GameServices::Current().api()->UpdateUserDetails(form, {}, "", "", true,
                                       [previous, chosen = currentSelectedPic, onSelect = _onSelect](bool ok) {
        Spinner::Current().Stop();
        if (ok) return;
        // The record is put back only if it still holds this choice, so a newer picture set while
        // the request ran is kept.
        if (GameServices::Current().data() && GameServices::Current().data()->userDataModel &&
            GameServices::Current().data()->userDataModel->profile_picture == chosen)
            GameServices::Current().data()->userDataModel->profile_picture = previous;
        if (onSelect) onSelect(previous);
    });
}

}  // namespace game
