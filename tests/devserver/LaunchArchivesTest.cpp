/*
 * Follows the path from a JSON listing to usable pictures on the project's own data. Data fetches
 * the listing, FetchAndExtract downloads the archive it names from the same server and unpacks it,
 * and IsPng inspects the resulting files. The base fixture has already started the server and
 * installed the endpoints when a test body begins.
 */
#include "DevServerFixture.h"


#include "engine/formats/ZipExtraction.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

// The project's own data folder.
class LaunchArchivesTest : public ProjectDataTest {
protected:

    // Returns a null JSON value when the reply is not an object or has no data, so callers assert
    // the type before indexing.
    ordered_json Data(const std::string& target) const {
        const HttpReply reply = Request("GET", target);
        EXPECT_EQ(reply.status, 200) << target;
        auto body = ordered_json::parse(reply.body, nullptr, false);
        return body.is_object() ? body.value("data", ordered_json()) : ordered_json();
    }

    // Fetches the archive at url from this server and extracts it into a folder of the test.
    std::filesystem::path FetchAndExtract(const std::string& url, const std::string& folder) const {
        const std::string origin = "http://127.0.0.1:" + std::to_string(server->Port());
        EXPECT_TRUE(url.starts_with(origin)) << url << " names this server";
        // Keeps only the path for Request. The min matters when the check above has failed: substr
        // throws if it starts beyond the end, and a short url yields an empty path instead.
        const std::string path = url.substr(std::min(url.size(), origin.size()));
        const HttpReply reply = Request("GET", path);
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.Header("Content-Type"), "application/zip") << path;
        // A view, not a copy: reply must stay alive until the extraction is done.
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size());
        const std::filesystem::path target = extracted.Path() / folder;
        const engine::ZipExtractResult result = engine::ExtractZipMemory(bytes, target);
        EXPECT_TRUE(result.Succeeded()) << path << ": " << result.error;
        return target;
    }

    // A missing file, or one shorter than eight bytes, leaves the stream in a failed state and so
    // counts as no PNG. Only the signature is read, not the picture.
    static bool IsPng(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string head(8, '\0');
        in.read(head.data(), 8);
        return in && head == std::string("\x89PNG\r\n\x1a\n", 8);
    }

    // Kept apart from the data folder the server reads, and deleted with the test.
    TempFolder extracted;
};

TEST_F(LaunchArchivesTest, TheTeamsArchiveHoldsALogoAndAHelmetOfEveryTeamListed) {
    const ordered_json teams = Data("/teams-service/teams");
    ASSERT_TRUE(teams.is_object());
    ASSERT_FALSE(teams.value("zip_last_modified_time", "").empty());
    const auto folder = FetchAndExtract(teams.value("zip_url", ""), "logos");
    ASSERT_FALSE(teams["list"].empty());
    for (const auto& team : teams["list"]) {
        // The app asks for a team's pictures by its decimal id.
        EXPECT_EQ(team.value("teamId", ""), std::to_string(team.value("id", 0)));
        // A team with id 7 needs 7_logo.png and 7_helmet.png at the top of the archive.
        for (const char* suffix : {"_logo.png", "_helmet.png"}) {
            const std::string name = team.value("teamId", "") + suffix;
            EXPECT_TRUE(IsPng(folder / name)) << name;
        }
    }
}

TEST_F(LaunchArchivesTest, TheAvatarArchiveHoldsPngImages) {
    const ordered_json avatars = Data("/avatars");
    ASSERT_TRUE(avatars.is_array());
    ASSERT_FALSE(avatars.empty());
    ASSERT_FALSE(avatars[0].value("updated_date_time", "").empty());
    // Only the first entry's archive is fetched.
    const auto folder = FetchAndExtract(avatars[0].value("avatar_cloud_url", ""), "avatars");
    int images = 0;
    std::error_code ec;
    // The error_code forms keep the loop from throwing. A folder that cannot be opened ends it at
    // once with no images, which the count below turns into a failure.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        EXPECT_TRUE(it->is_regular_file() && IsPng(it->path())) << it->path();
        ++images;
    }
    EXPECT_GE(images, 2);
}

}  // namespace
}  // namespace devserver::testing
