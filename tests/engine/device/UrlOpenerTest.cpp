/*
 * Checks which addresses UrlOpener accepts, how it rewrites them, what it reports and how it
 * starts the browser. The first test calls the static Accept alone, and the second switches
 * launching off and compares the record with the raised events. The launch tests steer the search
 * for xdg-open through PATH, and a script of that name reports its arguments through a file in the
 * scratch folder. PATH belongs to the whole process, so the fixture restores it after each test.
 */
#include "engine/device/ScratchFolder.h"
#include "engine/device/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(UrlOpener, OnlyWebAddressesAreAccepted) {
    struct Case {
        const char* url;
        const char* opened;  // null when refused
    };
    // The scheme matches in any letter case and comes back in lower case, while the host keeps its
    // case. Outer spaces are cut; inner spaces, quotes, angle brackets, bars and backticks are
    // percent-encoded. A line break or tab inside refuses the whole address, as does a missing
    // host or any scheme other than http and https.
    const std::vector<Case> cases = {
        {"http://example.com", "http://example.com"},
        {"https://example.com/path?q=1#top", "https://example.com/path?q=1#top"},
        {"HTTPS://Example.com/A", "https://Example.com/A"},
        {"HtTp://x.org", "http://x.org"},
        {"  https://x.org/a  ", "https://x.org/a"},
        {"https://x.org/a b\"<>|", "https://x.org/a%20b%22%3C%3E%7C"},
        {"https://x.org/$(touch /tmp/p);`id`", "https://x.org/$(touch%20/tmp/p);%60id%60"},
        {"file:///etc/passwd", nullptr},
        {"FILE:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"JavaScript://x.org/%0aalert(1)", nullptr},
        {"mailto:coach@example.com", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"https:", nullptr},
        {"https://", nullptr},
        {"https:///path", nullptr},
        {"http:/example.com", nullptr},
        {"https:\\\\example.com", nullptr},
        {"example.com", nullptr},
        {"//example.com", nullptr},
        {"ftp://example.com", nullptr},
        {"httpx://example.com", nullptr},
        {"ht tp://example.com", nullptr},
        {"data:text/html,<b>x</b>", nullptr},
        {"https://x.org/\nline", nullptr},
        {"https://x.org/\ttab", nullptr},
        {"-https://x.org", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto accepted = UrlOpener::Accept(c.url);
        if (c.opened) {
            ASSERT_TRUE(accepted.has_value());
            EXPECT_EQ(*accepted, c.opened);
        } else {
            // The streamed part is evaluated only when the check fails, and then there is a value
            // to dereference.
            EXPECT_FALSE(accepted.has_value()) << *accepted;
        }
    }
}

TEST(UrlOpener, RecordsWhatItOpensAndNothingElse) {
    UrlOpener opener;
    // No browser starts, yet OpenURL still returns true for accepted addresses, records them and
    // raises the event.
    opener.SetLaunchEnabled(false);
    std::vector<std::string> heard;
    auto listening = opener.onOpened.Subscribe([&](const std::string& url) { heard.push_back(url); });
    EXPECT_FALSE(opener.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(opener.OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(opener.OpenURL("mailto:a@b.c"));
    EXPECT_FALSE(opener.OpenURL(""));
    EXPECT_TRUE(opener.OpenURL("https://example.com/news"));
    EXPECT_TRUE(opener.OpenURL("http://example.com/a b"));
    // Both lists hold the rewritten form, here with %20 for the space, and the four refused
    // addresses leave no trace in either.
    const std::vector<std::string> expected = {"https://example.com/news", "http://example.com/a%20b"};
    EXPECT_EQ(opener.Opened(), expected);
    EXPECT_EQ(heard, expected);
}

// A stand-in xdg-open on PATH shows the address arrives as one argument, untouched by a shell.
class UrlLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        _oldPath = path ? path : "";
        // The script writes its argument count and first argument to args.tmp and then renames
        // that to args. The rename happens in one step, so whoever sees args finds it complete.
        const std::string script = "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + _folder.File("args.tmp") +
                                   "\"\nmv \"" + _folder.File("args.tmp") + "\" \"" + _folder.File("args") + "\"\n";
        ::chmod(_folder.Write("xdg-open", script).c_str(), 0755);
    }
    void TearDown() override { ::setenv("PATH", _oldPath.c_str(), 1); }

    // What the stand-in opener was run with, once it has written it (at most five seconds).
    std::string WaitForArguments() const {
        // The script runs in a process of its own, so its file is polled for: 500 waits of 10 ms
        // make the five seconds.
        for (int i = 0; i < 500 && !std::filesystem::exists(_folder.File("args")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // string.
        EXPECT_TRUE(std::filesystem::exists(_folder.File("args"))) << "the opener ran within five seconds";
        return testing::ScratchFolder::Read(_folder.File("args"));
    }

    testing::ScratchFolder _folder;
    std::string _oldPath;
};

TEST_F(UrlLaunchTest, BrowserGetsTheAddressAsOneArgument) {
    ::setenv("PATH", (_folder.path().string() + ":" + _oldPath).c_str(), 1);
    // The scratch folder stands first on PATH, so its xdg-open is found before an installed one.
    // The old entries stay because the script itself needs mv.
    UrlOpener opener;
    // A shell would act on the dollar sign, brackets, semicolon, ampersands, quotes and star. The
    // leading 1 in the result shows that one argument arrived.
    ASSERT_TRUE(opener.OpenURL("https://x.org/$(id);&&x='1'*"));
    EXPECT_EQ(WaitForArguments(), "1|https://x.org/$(id);&&x='1'*");
}

TEST_F(UrlLaunchTest, MissingBrowserIsAFailure) {
    ::setenv("PATH", _folder.File("nowhere").c_str(), 1);
    // PATH names only a folder that does not exist. The address itself is acceptable, so the false
    // comes from the launch.
    UrlOpener opener;
    EXPECT_FALSE(opener.OpenURL("https://example.com"));
}

}  // namespace
}  // namespace engine
