/*
 * Holds the exit statuses that --help lists against the ones real runs end with. The listing is
 * read first; then each case launches the app and must match three ways: its line is in the
 * listing, the run ends with that status, and the output has the expected message. A final count
 * catches a listed status that the cases leave out.
 */
#include "AppLaunchFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

using ExitStatusTest = app_testing::AppLaunchTest;
using app_testing::Outcome;

// Each status --help lists is the one a run of that kind ends with, and the run says why.
TEST_F(ExitStatusTest, HelpListsTheStatusesRunsEndWith) {
    const Outcome help = Launch("--help");
    ASSERT_EQ(help.status, 0) << help.output;
    const auto listing = help.output.find("Exit status:");
    ASSERT_NE(listing, std::string::npos) << help.output;
    // Cutting at the heading keeps the rest of the help text out of the searches and the count
    // below.
    const std::string statuses = help.output.substr(listing);

    // The settings without a required key.
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(config));
    // The other settings stay as shipped, so the missing key is what the run has to complain
    // about.
    settings.erase("remoteConfigURLForLogin");
    std::ofstream(dir / "nokey.json") << settings.dump();

    const std::string base = "--config " + config.string() + " --seconds 30";
    const struct {
        std::string arguments;
        std::string script;
        int status;
        std::string listed;  // the start of the status's line in --help
        // Text the run's output must contain; the first case's empty text is found at position 0
        // of any output, so that case checks no message.
        std::string said;
    } cases[] = {
        {base, "wait 1\n", 0, "  0  the run ended", ""},
        {base + " --screenshot " + (dir / "no-folder" / "x.png").string(), "", 1,
         "  1  the first scene did not load, or the --screenshot", "could not write the screenshot"},
        {base + " --speed 2", "", 2, "  2  a command-line or settings error", "unknown option --speed"},
        {"--seconds 1 --config " + (dir / "nokey.json").string(), "", 2, "  2  a command-line or settings error",
         "\"remoteConfigURLForLogin\" is missing"},
        {base, "wait soon\n", 2, "  2  a command-line or settings error", "wait needs a number of seconds, not \"soon\""},
        {base, "waitfor NEVER SHOWN 1\n", 3, "  3  a waitfor that timed out",
         "waitfor timed out after 1 s waiting for \"NEVER SHOWN\""},
        {base, "tap Nowhere/Button\n", 4, "  4  a tap, press or type whose target never appeared",
         "nothing to tap: \"Nowhere/Button\""},
        {base, "type Nowhere/Field ANA\n", 4, "  4  a tap, press or type whose target never appeared",
         "no input field: \"Nowhere/Field\""},
    };
    for (const auto& c : cases) {
        EXPECT_NE(statuses.find(c.listed), std::string::npos) << statuses;
        const Outcome run = Launch(c.arguments, c.script);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << c.script << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
    const std::regex statusLine("\n  [0-9]  ");
    // The eight cases cover five statuses, 0 to 4, as 2 comes up three times and 4 twice. The
    // pattern wants a single digit between double spaces at a line's start, so wrapped text is not
    // counted.
    EXPECT_EQ(std::distance(std::sregex_iterator(statuses.begin(), statuses.end(), statusLine), std::sregex_iterator()), 5)
        << "no status listed that no run ends with:\n" << statuses;
}

}  // namespace
