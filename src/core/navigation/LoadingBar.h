#pragma once

#include "src/core/navigation/GameLoadingBarType.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A bar that climbs towards its target at a set speed and drops at once to a lower one; the
// launch scene's bar moves by loading stages and by increments of the launch downloads.
class LoadingBar : public engine::Behaviour {
public:
    static constexpr float DEFAULT_SPEED = 0.75f;

    // The stage's percent becomes the target; stages 1 and 2 slow the bar to a quarter,
    // stages 3 to 5 reset its speed.
    void UpdateProgressBar(GameLoadingBarType stage);
    // Adds increment percent, only while the bar is at rest and below the next stage's percent.
    void UpdateProgressBar(int increment);
    // The stage's percent; 100 for a value outside the stages.
    static int ProgressRange(GameLoadingBarType stage);
    // The target in percent, rounded half to even; written, clamped to 0..100.
    int Value() const;
    void SetValue(float percent);
    void SetFillerSizeAsPercentage(float percent);
    // The fill shown, directly.
    void SetFillerSize(float fill);
    bool isDone() const;
    void OnProgressBarFinished();

    engine::Ref<engine::Image> barFill;  // set by the scene
    bool triggerOnComplete = false;
    float progressSpeed = DEFAULT_SPEED;  // fill per second while climbing
    float defaultProgressSpeed = DEFAULT_SPEED;
    GameLoadingBarType loadingBarType = GameLoadingBarType::AnalyticsInitilized;
    float m_Value = 0;           // the target fill, 0..1
    float TransitoryValue = 0;   // the fill shown now, 0..1
    engine::Event<> OnComplete;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
