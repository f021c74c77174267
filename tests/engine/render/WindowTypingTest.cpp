#include "engine/core/World.h"
#include "engine/render/Window.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>
#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::optional<pid_t> Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));  // posix_spawn's signature
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    return pid;
}

// X's and D-Bus's client libraries keep some of what they set up until the process ends, which
// the leak check would report: it pauses while the window lives.
void PauseLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_disable();
#endif
}
void ResumeLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
}

// A display server of its own: Xvfb picks a free display and writes its number to a pipe.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        auto pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        ::close(fds[1]);
        if (pid) _pid = *pid;
        pollfd ready{fds[0], POLLIN, 0};
        std::string number;
        char c = 0;
        while (_pid && ::poll(&ready, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
    ~Xvfb() {
        if (!_pid) return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    std::string display;  // empty when it did not start

private:
    pid_t _pid = 0;
};

// A window on the display, its frames run as the app's are: step, draw, take the input.
class WindowTypingTest : public ::testing::Test {
protected:
    static constexpr float W = 600, H = 400;

    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "needs Xvfb and xdotool on the PATH to type into a real window (scripts/setup.sh installs "
                            "the xvfb and xdotool packages)";
        if (_xvfb.display.empty()) GTEST_SKIP() << "Xvfb did not start";
        if (const char* d = std::getenv("DISPLAY")) _oldDisplay = d;
        ::setenv("DISPLAY", _xvfb.display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        // Neither a GL driver nor the session bus: what they keep at exit reads as leaks.
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_VIDEO_ALLOW_SCREENSAVER", "1", 1);
        world.SetScreenSize({W, H});
        PauseLeakCheck();
        _leakCheckPaused = true;
        auto opened = engine::Window::Open({W, H}, TITLE);
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        Frames(10);
    }
    void TearDown() override {
        window.reset();
        SDL_Quit();  // the video driver's connections (X, D-Bus) go only with SDL itself
        if (_leakCheckPaused) ResumeLeakCheck();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_VIDEO_ALLOW_SCREENSAVER"}) ::unsetenv(name);
        if (_oldDisplay) ::setenv("DISPLAY", _oldDisplay->c_str(), 1);
        else ::unsetenv("DISPLAY");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(1.0f / 60);
            window->Present(world);
            window->PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Runs xdotool with args while the window takes its events; true when it succeeded.
    bool Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        const auto pid = Spawn(args);
        if (!pid) return false;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (::waitpid(*pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ::kill(*pid, SIGKILL);
                ::waitpid(*pid, &status, 0);
                return false;
            }
            Frames(1);
        }
        Frames(10);  // the last events reach the fields
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Clicks the field's centre, through the window.
    bool Click(const engine::InputField& field) {
        const engine::Vector2 c = field.transform().WorldRect().center();
        return Xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(::getpid()), ".", "windowfocus", "--sync", "mousemove", "--window", "%1",
                        std::to_string(static_cast<int>(c.x)), std::to_string(static_cast<int>(H - c.y)), "click", "1"});
    }

    static constexpr const char* TITLE = "huddle typing test";
    Xvfb _xvfb;
    bool _leakCheckPaused = false;
    std::optional<std::string> _oldDisplay;
    engine::World world;
    engine::TemplateBuilder builder;
    engine::GameObject& canvas = builder.Canvas("Canvas");
    engine::InputField& name = builder.InputField(canvas, "Name", "NAME", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {50, 250}, {500, 80}));
    engine::InputField& password = builder.InputField(canvas, "Password", "PASSWORD", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {50, 100}, {500, 80}));
    std::unique_ptr<engine::Window> window;
};

TEST_F(WindowTypingTest, KeysTypedIntoTheWindowEditTheFocusedField) {
    name.SetCharacterLimit(10);
    password.SetContentType(engine::InputField::ContentType::Password);
    ASSERT_TRUE(Click(name));
    ASSERT_TRUE(name.isFocused()) << "a click in the window focuses the field";

    // xdotool types a character that has no key on the layout by remapping a key for a moment,
    // which races with the window reading its keymap: characters beyond ASCII come pasted.
    ASSERT_TRUE(Xdotool({"type", "--delay", "20", "hello"}));
    EXPECT_EQ(name.text(), "hello");
    ASSERT_TRUE(Xdotool({"key", "--delay", "20", "BackSpace", "Home", "greater", "space", "End", "Left", "Delete"}));
    EXPECT_EQ(name.text(), "> hel");
    ASSERT_TRUE(Xdotool({"key", "Left"}));
    SDL_SetClipboardText("\xC3\xA9\xE2\x82\xAC\nPASTE");
    ASSERT_TRUE(Xdotool({"key", "ctrl+v"}));
    EXPECT_EQ(name.text(), "> he\xC3\xA9\xE2\x82\xAC" "PASl") << "pasted at the caret without its line break, up to the limit";

    ASSERT_TRUE(Xdotool({"key", "Tab"}));
    ASSERT_TRUE(password.isFocused()) << "Tab moves to the next field";
    ASSERT_TRUE(Xdotool({"type", "--delay", "20", "s3cr3t"}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    EXPECT_EQ(password.text(), "s3cr3t");
    EXPECT_EQ(password.textComponent->text(), "******");
    EXPECT_FALSE(password.isFocused()) << "Return ends the edit";
}

}  // namespace
