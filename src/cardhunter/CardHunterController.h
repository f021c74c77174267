#pragma once

#include "src/cardhunter/CardHunterUiManager.h"
#include "src/cardhunter/records/CardHunterRecords.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/model/CoverType.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

class Maps;

// Card hunter's main screen: what the map and the capture view share (the chosen venue, its
// lock, the cover type, the user's covers) and the flags that hold touches back.
class CardHunterController : public MosvalBase, public ScreenTouches {
public:
    // The top bar's left button steps back towards the map as the back key does; on the map, settings.
    TopBarLeft LeftButtonAnswer(int) override;
    // The bottom menu asks before it leaves the module.
    MenuLeave LeaveForMenu(int) override { return MenuLeave::AskToExit("CARD HUNTER"); }
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/cardHunterView";
    static constexpr char CAMERA_PERMISSION[] = "android.permission.CAMERA";
    static constexpr char TUTORIAL_PATH[] = "Prefabs/CardHunter/CardHunterTutorialPanel";
    static inline engine::Ref<CardHunterController> Instance;

    // The UI manager found, the map state entered, the covers fetched.
    void Init();
    void UpdateCovers();
    bool CheckCameraPermission() const;
    // Shows the camera alert when the permission is missing, then checks again.
    bool CanProcedToAR() const;
    void CreateTutorialPopUp();
    void CreateAlert(const std::string& description, std::function<void()> callback) const;
    // Locks currentSelctedPoint on the server; with a cover for the card its picture is fetched
    // and the capture view opens, without one the covers alert shows.
    void LockSelectedPoint();
    // Spends one cover of type on the server; the reply is not waited for.
    void ReduceCover(CoverType type) const;

    int baseCovers() const { return m_basecovers; }
    int insertCovers() const { return m_insertCovers; }
    // Store the count and show it in its counter.
    void SetBaseCovers(int count);
    void SetInsertCovers(int count);

    engine::Ref<CardHunterUiManager> uimanger;
    engine::Ref<Maps> map;  // the map, once it runs
    std::optional<CardhunterSettings> cardHunterSettings;  // the latest settings the map fetched
    std::optional<CardHunterPoints> currentSelctedPoint;
    std::optional<LockedCardResponseModel> currentSelected;
    std::string currentSelectedVenueID;
    std::shared_ptr<engine::Sprite> currentselectedCard;  // the locked card's picture
    CoverType coverType = CoverType::baseCover;
    bool cardCaptureTried = false;
    bool venueLoading = false;
    bool canBlockTouches = false;  // the map, the camera controller and the claim button ignore touches
    void BlockTouches(bool block) override { canBlockTouches = block; }
    bool IsPlayerMoving = false;
    engine::Ref<engine::GameObject> tutorial;
    static constexpr engine::Color hasCoversBGColor = {208 / 255.0f, 38 / 255.0f, 37 / 255.0f, 1};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Locked(const std::string& id, LockedCardResponseModel reply);

    int m_basecovers = 0;
    int m_insertCovers = 0;
};

}  // namespace game
