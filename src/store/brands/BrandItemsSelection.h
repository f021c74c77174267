#pragma once

#include "src/store/brands/BrandRecords.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace game {

class BrandItem;
class StoreView;

// Runs a brand carousel from its scroll content: styles the cells by their distance from the
// centre, picks the brand in the centre band, snaps it to the centre and has its cell load
// the brand's list.
class BrandItemsSelection : public engine::Behaviour {
public:
    static constexpr float SNAP_SPEED = 12;     // below it the centred brand is snapped and loaded
    static constexpr float NUDGE_SPEED = 50;    // of the intro nudge, leftwards
    static constexpr float SNAP_SECONDS = 0.05f;

    // Bound to the carousel's value change.
    void OnValueChnage();
    // Records child as the store's selected brand object; centres the selection when slow.
    void MoveObjectInCenter(engine::GameObject& child);
    // Snaps the selected brand to the centre and loads its list, once per brand in a row.
    void MoveBrandsContentToAllignCentre();
    // The intro nudge, each time the carousel is shown.
    engine::Task ShowScrollEffectInStart();

    // Set by the template.
    float m_Duration = 0.2f;
    engine::Vector3 m_HideValue{0.4f, 0.4f, 1};
    engine::Vector3 m_SecondHideValue{0.3f, 0.3f, 1};
    engine::Ref<engine::ScrollRect> m_Scroll;
    engine::Ref<engine::GameObject> m_MidPosition;
    engine::Ref<engine::GameObject> m_LeftPosition;
    engine::Ref<engine::GameObject> m_RightPosition;
    engine::Ref<engine::GameObject> m_SecondLeftPosition;
    engine::Ref<engine::GameObject> m_SecondRightPosition;

    bool _flag = false;  // a brand has been centred
    engine::Ref<BrandItem> SelectedBrandItem;
    bool _onClickBrandItem = false;
    float _initialPositionX = -768;  // the content's start position, taken when the carousel starts
    engine::Ref<engine::RectTransform> _contentRect;
    float _fadevalue = 0.7f;
    float _secondFadeValue = 0.3f;
    std::string tempSelectedName;
    std::vector<BrandDetail> items;  // the brands of the owning tab list
    engine::Ref<StoreView> _storeView;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Band { Centre, Inner, Outer };
    Band BandOf(float x) const;
    void Style(engine::GameObject& child, float opacity, engine::Vector3 nameScale) const;
    static float WorldX(const engine::Ref<engine::GameObject>& mark);
    static BrandItem* CellOf(engine::GameObject& child);

    engine::Subscription _changed;
    engine::TaskId _nudge = 0;
};

}  // namespace game
