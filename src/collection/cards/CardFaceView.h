#pragma once

#include "src/model/Card.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/Theme.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

// The face of a card as every card view draws it: a face generated from the record (the
// team's gradient, a helmet in the team's colours, position and name) inside a rim whose
// colour and label show the card's kind, and the server's picture laid over it once it has
// loaded (a picture without a texture draws nothing). Without a picture, or when it fails,
// the generated face stays.
class CardFaceView : public engine::Behaviour {
public:
    // Draws the generated face, the rim and the labels; the picture over it is left as it is.
    void SetCard(const Card& card);
    // The picture at url through the image cache; done (may be empty) gets whether it showed.
    void LoadPicture(const std::string& url, std::function<void(bool)> done = {});
    // The card's picture at the size the face draws it: the thumbnail, then, on a face with a
    // large layer, the full picture over it when the thumbnail would be stretched (or did not
    // come). done gets whether the thumbnail showed.
    void LoadCardPicture(const Card& card, std::function<void(bool)> done = {});
    // Shows the texture as the picture (a video frame), or hides the picture when it is null.
    void ShowTexture(std::shared_ptr<engine::Texture> texture);
    bool IsShowingPicture() const;

    // The rim's colour and label of a kind of card.
    static engine::Color RimColour(ECardType type);
    static std::string KindLabel(const Card& card);
    // The team's accents from the teams list, else the theme's.
    static TeamAccent TeamColoursOf(int teamId);

    // Set by the template.
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Image> helmet;
    engine::Ref<engine::RawImage> picture;
    engine::Ref<RemoteImageBehaviour> remoteImage;
    // Large faces only: the full picture, drawn over the thumbnail once it has come.
    engine::Ref<engine::RawImage> largePicture;
    engine::Ref<RemoteImageBehaviour> largeImage;
    engine::Ref<engine::Image> positionBadge;
    engine::Ref<engine::Text> positionText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> serialText;
    engine::Ref<engine::Text> kindText;
    engine::Ref<engine::Image> kindPlate;
    float rimWidth = 8;

private:
    engine::Task LoadLargerWhenDrawn(std::string url, std::string thumbnail);
    void ClearLargerPicture();

    std::string _pictureUrl;
    engine::TaskId _largeTask = 0;  // the load under way or shown; a late answer for another is dropped
};

}  // namespace game
