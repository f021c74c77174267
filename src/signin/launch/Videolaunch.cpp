/*
 * Runs the intro scene and decides when the launch scene may load. Start either finds the storage
 * permission granted or opens the permission pop-up, and both ways lead to StartGame, which runs
 * the hub's start-up and then asks for the scene load. The video's end reaches the same load
 * through EndReached. Two flags tie the paths together: _isStarted holds the load back until the
 * start-up has run, and _isLoading keeps it from being requested twice. The builder at the end
 * assembles the scene and wakes the controller last.
 */
#include "src/signin/launch/Videolaunch.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/permissions/AndroidPermission.h"
#include "src/core/permissions/AndroidPermissionManager.h"
#include "src/core/permissions/PermissionController.h"
#include "src/core/permissions/PermissionDeniedAlert.h"
#include "src/core/permissions/PermissionHelper.h"
#include "src/core/permissions/StoragePermissionFlow.h"
#include "src/core/navigation/SceneType.h"
#include "src/core/services/AppStart.h"
#include "src/core/services/PopUps.h"
#include "src/platform/SoundSource.h"
#include "src/signin/networks/AppleSignInManagerAdapter.h"
#include "src/signin/networks/SocialNetworkingManager.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

void Videolaunch::Awake() {
    UIManager* ui = UIManager::Instance();
    // An existing screen manager is reused; one is created only when none is there yet, and either
    // way it is given this scene's canvas.
    if (!ui) ui = &engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    ui->Init();
    ui->SetNavigationalTopCanvas(canvas.get());
}

void Videolaunch::Start() {
    if (videoPlayer) {
        // The subscription is kept in a member because the callback captures this and must not
        // outlive the controller.
        _endReached = videoPlayer->loopPointReached.Subscribe([this](engine::VideoPlayer& source) { EndReached(source); });
    }
    StoragePermissionFlow* permission = AppStart::Current().StoragePermission();
    if (!permission) return;
    // With the permission already held, no pop-up is loaded and the start-up runs at once.
    if (AndroidPermissionManager::CheckSelfPermission(AndroidPermission::WRITE_EXTERNAL_STORAGE)) {
        StartGame();
        return;
    }
    // Set before the pop-up is loaded, so a quick answer finds its handler. The reference is
    // checked because the permission flow belongs to the hub and can outlive this scene.
    permission->onPermissionGranted = [self = engine::Ref(this)] {
        if (self) self->StartGame();
    };
    AppStart::Current().LoadPermissionPopUp();
}

void Videolaunch::Update() {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts || !alerts->CurrentAlertView()) return;
    // Picture and sound are separate players, so each is paused on its own. Nothing here resumes
    // them when the dialog closes.
    if (videoPlayer && videoPlayer->isPlaying()) videoPlayer->Pause();
    if (audioSource && audioSource->isPlaying()) audioSource->Pause();
}

void Videolaunch::StartGame() {
    // A second call is ignored. While the host is not running the call returns with _isStarted
    // still false, so a later one can succeed.
    if (_isStarted || !AppStart::Current().HostRuns()) return;
    // Has to be set before EndReached is called below, which otherwise returns without loading.
    _isStarted = true;
    AppStart::Current().Initialize();
    if (videoPlayer) {
        // Loads without waiting for the film: a permission granted halfway through the intro cuts
        // it short. When the video's own end is reported afterwards, _isLoading makes it a no-op.
        EndReached(*videoPlayer);
    } else {
        _isLoading = true;
        engine::SceneManager::LoadSceneAsync(static_cast<int>(SceneType::Launch));
    }
}

void Videolaunch::EndReached(engine::VideoPlayer&) {
    // The launch scene needs the hub's start-up: an intro that ends while the permission is
    // still asked for waits for it.
    if (!_isStarted || _isLoading) return;
    _isLoading = true;
    // The engine keeps no unreferenced assets, so there is nothing to release first.
    engine::SceneManager::LoadSceneAsync(static_cast<int>(SceneType::Launch));
}

void Videolaunch::PlayVideo() {
    if (audioSource) audioSource->audio.Play();
    if (videoPlayer) videoPlayer->Play();
}

namespace {

// Offsets from the screen's centre. The logo is 480 by 360 and sits 100 up, so it spans -80 to
// 280; the title's box, 200 high and 220 down, spans -320 to -120. That leaves 40 between them.
constexpr float INTRO_LOGO_WIDTH = 480;
constexpr float INTRO_LOGO_RISE = 100;
constexpr float INTRO_TITLE_DROP = 220;

}  // namespace

void BuildVideolaunchScene(engine::Scene&) {
    engine::TemplateBuilder b;
    // Both panels are instantiated further down, so their templates must exist by then; any
    // already registered are left as they are.
    if (!engine::Resources::Load(PermissionHelper::PERMISSION_PANEL_PATH)) RegisterPermissionPanelTemplate();
    if (!engine::Resources::Load(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH))
        RegisterPermissionDeniedAlertTemplate();
    auto& canvas = b.Canvas("Canvas");
    canvas.AddComponent<PermissionController>();
    auto& backdrop = b.Image(canvas, "Intro", engine::Color::White(), engine::Stretch());
    backdrop.SetGradient(engine::Gradient::Radial(Theme::SurfaceRaised, Theme::Background, {0.5f, 0.55f}));
    auto& intro = backdrop.gameObject();
    auto& video = b.Object(intro, "VideoPlayer");
    auto& player = video.AddComponent<engine::VideoPlayer>();
    player.url = "Video/Intro.mp4";
    player.playOnAwake = true;
    auto& sound = video.AddComponent<SoundSource>();
    auto& title = b.Text(intro, "TitleText", "HUDDLE", engine::Centered(800, 200));
    style::Label(title, FontRole::Title);
    title.SetFontSize(2 * Theme::Font(FontRole::Title).size);
    title.SetColor(Theme::Primary);
    title.gameObject().transform().SetAnchoredPosition({0, -INTRO_TITLE_DROP});
    // The emblem above the name: drawing only, nothing looks it up.
    b.Image(intro, "Logo", engine::Color::White(), engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, INTRO_LOGO_RISE}, {INTRO_LOGO_WIDTH, INTRO_LOGO_WIDTH * 0.75f}))
        .SetArt(art::Emblem());

    // Must come before the next line, which dereferences the permission flow without a test.
    AppStart::EnsureHost();
    StoragePermissionFlow& permission = *AppStart::Current().StoragePermission();
    if (engine::GameObject* panel = engine::Resources::Instantiate(PermissionHelper::PERMISSION_PANEL_PATH, &canvas))
        permission.permissionPanelCache = panel->GetComponent<PermissionHelper>();
    // The same template is instantiated twice, so the denied notice and the settings notice are
    // separate objects that can be shown and filled independently.
    permission.permissionDeniedAlertView =
        engine::Resources::Instantiate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH, &canvas);
    permission.permissionSettingsAlertView =
        engine::Resources::Instantiate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH, &canvas);

    // Created only when no instance exists, so building this scene again does not add a second
    // sign-in dispatcher.
    if (!SocialNetworkingManager::Instance()) {
        auto& social = b.Object("SocialNetworkingManager");
        auto& manager = social.AddComponent<SocialNetworkingManager>();
        manager.mAppleManagerInstance = &social.AddComponent<AppleSignInManager>();
    }

    // Filled before it wakes: its Awake hands the canvas to the screen manager.
    auto& controller = b.Object("Videolaunch");
    controller.SetActive(false);
    auto& launch = controller.AddComponent<Videolaunch>();
    launch.videoPlayer = &player;
    launch.audioSource = &sound;
    launch.canvas = &canvas;
    controller.SetActive(true);
}

}  // namespace game
