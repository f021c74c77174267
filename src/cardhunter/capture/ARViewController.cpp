/*
 * Runs the camera view of a card hunt: the countdown, the spinning card, the cover count and the
 * turning of the view. Start fills the labels and starts the timer and the ticking sound; after
 * that Update advances the spin each frame and LookAround places the card. The cover kind and
 * counts are read from CardHunterController at each use, so they must be changed there before the
 * labels are refreshed. When the countdown ends, the UI manager is told to go back to the map.
 */
#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/capture/CaptureRules.h"

#include "src/base/TextCase.h"
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/platform/ATSoundManager.h"
#include "src/platform/SoundClipLoader.h"
#include "src/platform/SoundSource.h"
#include "src/ui/Timer.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/device/Sensors.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

namespace game {

namespace {

constexpr float EASE_PER_SECOND = 0.001f;
constexpr float HALF_VIEW = 540;

// Degrees in -180..180.
float Wrap(float degrees) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // 350 becomes -10 and -270 becomes 90.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

void SetText(engine::GameObject& root, const std::string& path, const std::string& text) {
    engine::GameObject* object = root.FindChild(path);
    if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void SetBar(engine::GameObject& root, const std::string& path, int value) {
    engine::GameObject* object = root.FindChild(path);
    // The bar is full at 1000: 750 fills 0.75 of it, and 1200 is clamped to 1.
    if (auto* bar = object ? object->GetComponent<engine::Image>() : nullptr) bar->SetFillAmount(std::clamp(value / 1000.0f, 0.0f, 1.0f));
}

}  // namespace

void ARViewController::Awake() { Instance = this; }

void ARViewController::OnDestroy() {
    // Cleared only while it still points here, so a newer view that has set itself in Awake is not
    // wiped out by the old one going.
    if (Instance.get() == this) Instance = nullptr;
    if (_countdown) _countdown->DestroyTime();
    StopTick();
}

void ARViewController::StopTick() {
    if (timeClickAudioSource) ATSoundManager::Instance().Stop(timeClickAudioSource.get());
    // Cleared so that a second call, or a later mute or unmute, finds no source to act on.
    timeClickAudioSource = nullptr;
}

void ARViewController::Start() {
    auto* controller = CardHunterController::Instance.get();
    // Anything but baseCover counts as hard covers, including none, which Kind returns without a
    // controller. The frame colour and KindCount split the kinds the same way.
    if (coverKindText) coverKindText->SetText(Kind() == CoverType::baseCover ? "SLEEVES" : "HARD COVERS");
    if (controller && cardImage && controller->currentselectedCard) cardImage->SetSprite(controller->currentselectedCard);
    FillAttributes();
    // The callback tests its Ref because the timer may finish after the view has gone.
    _countdown = &Timer::Createtimer(countDownTime, [self = engine::Ref(this)] {
        if (self) self->CardTimerCompleted();
    }, TIMER_NAME);
    SetCardTypeOf(Kind() == CoverType::baseCover ? baseCoverColor : insertCovercolor);
    CardHunterAPI(GameServices::Current().api()).GetCardHunterUserDetails([self = engine::Ref(this)](bool ok, std::optional<Combo> combo) {
        auto* c = CardHunterController::Instance.get();
        if (!ok || !combo || !self || !c) return;
        // The counts go into the controller first, since both refreshes below read them from
        // there. A failed reply leaves the earlier numbers on screen.
        c->SetBaseCovers(combo->b_cvrs);
        c->SetInsertCovers(combo->i_cvrs);
        self->UpdateButtonStatus();
        self->UpdateCoversCountText();
    });
    // Shows the counts the controller holds now, without waiting for the reply.
    UpdateCoversCountText();
    UpdateButtonStatus();
    timeClickAudioSource = ATSoundManager::Instance().PlaySound(nullptr, SoundClipLoader::Load(timerClick), true, 0);
    // The tick plays silently from the start; Update unmutes it once the countdown is down to
    // TICK_FROM.
    if (timeClickAudioSource) timeClickAudioSource->audio.SetMute(true);
    if (capture) engine::Tweens::Scale(capture->transform(), {0.8f, 0.8f, 1}, 0.5f).SetLoops(8, engine::LoopType::Yoyo);
    std::random_device seed;
    // The card stands at a random whole degree from 0 to 179, which LookAround compares with the
    // camera's heading.
    cardYaw = static_cast<float>(std::uniform_int_distribution<int>(0, 179)(seed));
    attempts = 0;
}

void ARViewController::FillAttributes() {
    auto* controller = CardHunterController::Instance.get();
    // Without a locked card the panel keeps the template's texts.
    if (!controller || !controller->currentSelected || !attributePanel) return;
    const Card& locked = controller->currentSelected->data;
    engine::GameObject& panel = *attributePanel;
    const std::pair<const char*, int> rows[] = {{"Skill", locked.skill}, {"Hands", locked.hands}, {"Power", locked.power},
                                                {"Strength", locked.strength}, {"Speed", locked.speed}};
    for (const auto& [name, value] : rows) {
        // The row name gives the child paths: "Skill" leads to "Skill/SkillText" and
        // "Skill/SkillImage1". Renaming a child in the template breaks its row silently, as a path
        // that isn't found is skipped.
        SetText(panel, std::string(name) + "/" + name + "Text", std::to_string(value));
        SetBar(panel, std::string(name) + "/" + name + "Image1", value);
    }
    SetText(panel, "PowerRank/PowerRankText", std::to_string(locked.power_rank));
    SetText(panel, "Multiplier/MultiplierText", std::to_string(locked.multiplier));
    if (engine::GameObject* name = panel.FindChild("PlayerNameText"))
        if (auto* text = name->GetComponent<engine::Text>()) text->SetPlainText(ToUpper(locked.Card_Full_Name()));
    if (!locked.group_name.empty())
        if (engine::GameObject* group = panel.FindChild("GroupNameText"))
            if (auto* text = group->GetComponent<engine::Text>()) text->SetPlainText(ToUpper(locked.group_name));
}

void ARViewController::SetCardTypeOf(engine::Color look) {
    if (frame) frame->SetColor(look);
}

CoverType ARViewController::Kind() const {
    const auto* controller = CardHunterController::Instance.get();
    return controller ? controller->coverType : CoverType::none;
}

int ARViewController::KindCount() const {
    const auto* controller = CardHunterController::Instance.get();
    if (!controller) return 0;
    return Kind() == CoverType::baseCover ? controller->baseCovers() : controller->insertCovers();
}

void ARViewController::UpdateButtonStatus() {
    if (!capture) return;
    if (engine::GameObject* label = capture->gameObject().FindChild("Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(CaptureRules::ButtonLabel(Kind(), KindCount()));
}

void ARViewController::UpdateCoversCountText() {
    const auto& [shown, waiting] = coversCountText;
    if (shown) shown->SetText(std::to_string(KindCount()));
    // The waiting label already holds the next lower number: with 5 on show it reads 4, so a roll
    // can start without setting any text.
    if (waiting) waiting->SetText(std::to_string(KindCount() - 1));
}

void ARViewController::DecreaseCoverCount() {
    auto& [shown, waiting] = coversCountText;
    if (!shown || !waiting) return;
    // Rolls still under way are ended first, so that two tweens don't pull at the same label.
    engine::Tweens::Kill(shown->transform(), true);
    engine::Tweens::Kill(waiting->transform(), true);
    engine::Tweens::MoveAnchored(waiting->transform(), {0, COUNT_SHOWN_Y}, COUNT_ROLL_SECONDS);
    // The label that rolled out is put back in the waiting place with the next number. Going from
    // 5 to 4, it should then read 3, which needs the controller's count to be 4 by the time the
    // roll ends. The label is captured by copy because the swap below changes the pair before this
    // runs.
    engine::Tweens::MoveAnchored(shown->transform(), {0, COUNT_GONE_Y}, COUNT_ROLL_SECONDS)
        .OnComplete([self = engine::Ref(this), gone = shown] {
            if (!self || !gone) return;
            gone->transform().SetAnchoredPosition({0, COUNT_WAITING_Y});
            gone->SetText(std::to_string(self->KindCount() - 1));
        });
    // Swapped at once, not at the end of the roll, so a refresh in between writes the current
    // count to the label that is coming in.
    std::swap(shown, waiting);
}

void ARViewController::OnStoreOpen() {
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger) controller->uimanger->StoreActions(CoverType::none);
}

void ARViewController::BackEvent() {
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger) controller->uimanger->Setstate(CardHunterState::Map);
}

void ARViewController::ShowCapturedCardsPanel() {
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger) controller->uimanger->Setstate(CardHunterState::CardCollection);
}

void ARViewController::CardTimerCompleted() {
    if (timeClickAudioSource) timeClickAudioSource->audio.SetMute(true);
    // The return to the map waits half a second, while the analytics event below goes out at once.
    engine::Invoke(*this, "BackToMap", 0.5f, [this] { BackEvent(); });
    AnalyticsManager::FireAnalyticsEvent("CardHunt", {{"Status", "Fail"}, {"Attempts", attempts}});
}

void ARViewController::Update() {
    const float dt = engine::Time::deltaTime();
    if (_countdown && countDownText) {
        countDownText->SetText(_countdown->GetFormatedText());
        if (_countdown->currenttime <= TICK_FROM && timeClickAudioSource) timeClickAudioSource->audio.SetMute(false);
    }
    // Kept within one turn so that the angle doesn't grow and lose float precision in a long
    // session.
    spinYaw = std::fmod(spinYaw + SPIN_DEGREES_PER_SECOND * dt, 360.0f);
    // Despite its name this is a value worked out from the spin angle, not a time. The circle
    // takes the capture colour while it is below greenTime.
    capturetime = CaptureRules::FacingValue(spinYaw);
    // The spin is shown by narrowing the card to the cosine of its angle: full width at 0 degrees,
    // half at 60. The floor of 0.05 leaves a thin strip at 90, where the width would reach zero.
    if (card) card->transform().SetLocalScale({std::max(0.05f, std::abs(std::cos(spinYaw * 3.14159265f / 180))), 1, 1});
    if (circle) circle->SetColor(capturetime < CaptureRules::greenTime ? captureColor : noncaptureColor);
    LookAround();
}

// The gyroscope turns the view; without its data (or after a capture) the view eases back to
// straight ahead and the card stands there.
void ARViewController::LookAround() {
    const engine::Attitude attitude = engine::Gyroscope::Instance().attitude;
    // An attitude with x, y and z all at zero is taken as no sensor data, whatever w holds.
    const bool data = attitude.x != 0 || attitude.y != 0 || attitude.z != 0;
    if (data && !MovetoCenter) {
        // With w and z negated, the next line takes the turn about the y axis from the quaternion.
        // For x and z at 0 and w and y at 0.7071, it is atan2(-1, 0), or -90 degrees.
        const float w = -attitude.w, z = -attitude.z;
        cameraYaw = std::atan2(2 * (w * attitude.y + attitude.x * z), 1 - 2 * (attitude.y * attitude.y + attitude.x * attitude.x)) *
                    180 / 3.14159265f;
    } else {
        cameraYaw += (0 - cameraYaw) * std::clamp(engine::Time::time() * EASE_PER_SECOND, 0.0f, 1.0f);
        // This overwrites the random heading from Start, so the card stays straight ahead even if
        // sensor data comes in later.
        cardYaw = 0;
    }
    // Wrapping picks the shorter way round: a card at 170 with the camera at -170 differs by 340,
    // which becomes -20, so the card lies to the left.
    const float offset = Wrap(cardYaw - cameraYaw) * PIXELS_PER_DEGREE;
    if (cardPivot) cardPivot->transform().SetAnchoredPosition({offset, cardPivot->transform().anchoredPosition().y});
    const bool shown = infoBG && infoBG->activeSelf();
    // An arrow shows only when the card's offset is more than HALF_VIEW to that side, so at most
    // one is on. Both stay off while the info panel is open.
    if (leftArrow) leftArrow->SetActive(!shown && offset < -HALF_VIEW);
    if (rightArrow) rightArrow->SetActive(!shown && offset > HALF_VIEW);
}

}  // namespace game
