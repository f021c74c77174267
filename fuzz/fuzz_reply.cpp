// Reply handling: any bytes as the reply text of every account operation, the server-time
// request and the support ticket. Nothing may crash or leak, and each completion runs exactly once.
// No alert queue is made: the failure alerts end at their "no alert queue" line, which the rig
// keeps out of the log, so that the dialogs' own costs stay out of the measure.
#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/net/HttpClient.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::APIHandler;

// Answers every request at the next Poll with the text set last, keeping no record of it.
class ReplyClient : public engine::HttpClient {
public:
    engine::HttpRequestHandle Start(engine::HttpRequest, engine::HttpCallback onDone) override {
        engine::detail::RequestTicket ticket(std::move(onDone));
        engine::HttpRequestHandle handle = ticket.Handle();
        _pending.push_back({std::move(ticket), engine::ReplyResult(200, {}, engine::ToBytes(reply))});
        return handle;
    }
    void Poll() override { engine::detail::CompleteAll(std::exchange(_pending, {})); }

    std::string reply;

private:
    std::vector<engine::detail::EndedRequest> _pending;
};

struct Rig {
    Rig() {
        // The app's own diagnostics would fill the log; the sanitizers write past these streams.
        std::cerr.rdbuf(nullptr);
        std::cout.rdbuf(nullptr);
        const auto folder = std::filesystem::temp_directory_path() / "huddle-fuzz-reply";
        std::filesystem::create_directories(folder);
        engine::DeviceFolders::SetPersistent(folder.string());
        game::AppConfig config;
        const std::string base = "http://fuzz.test";
        config.remoteConfigURLForLogin = base + "/auth";
        config.remoteConfigURLForUser = base + "/user";
        config.remoteConfigURLForTeamsList = base + "/teams";
        config.remoteConfigURLForAvatarPics = base + "/avatars";
        config.remoteTicketURL = base + "/tickets";
        config.remoteConfigURLFortimeStamp = base + "/time";
        config.TOKEN_DATA_PATH = "/token.dat";
        config.filePassPhrase = "fuzzpassphrase0123456789abcdefg";
        config.encryptedFileSuffix = ".dat";
        game::AppConfig::SetInstance(config);

        auto http = std::make_unique<ReplyClient>();
        replies = http.get();
        api = &engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
        api->Init(std::move(http));
        world.Step(1.0f / 60);
    }

    // Answers the next request with text, runs the operation and steps until it has called back.
    void Run(const std::string& text, const std::function<void(std::function<void()> done)>& operation) {
        replies->reply = text;
        int calls = 0;
        operation([&calls] { ++calls; });
        for (int frame = 0; frame < 4; ++frame) world.Step(1.0f / 60);
        if (calls != 1) std::abort();
    }

    engine::World world;
    ReplyClient* replies = nullptr;
    APIHandler* api = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    const std::string text(reinterpret_cast<const char*>(data), size);
    APIHandler& api = *rig.api;
    api.authToken = "fuzz-token";
    using Done = std::function<void()>;

    rig.Run(text, [&](Done done) { api.UserLogin(game::GuestLoginModel{}, [done](bool, auto) { done(); }); });
    rig.Run(text, [&](Done done) { api.RegisterUser({}, true, [done](bool) { done(); }); });
    rig.Run(text, [&](Done done) { api.ForgotPassword("a@b.c", [done](bool) { done(); }); });
    rig.Run(text, [&](Done done) { api.UpdatePassword({}, [done](bool, std::string) { done(); }); });
    rig.Run(text, [&](Done done) { api.GetUserDetails(true, [done](bool, auto, bool) { done(); }); });
    rig.Run(text, [&](Done done) { api.AddUserDetails({{"attributes", "{}"}}, {}, "", "", true, [done](bool) { done(); }); });
    rig.Run(text, [&](Done done) { api.UpdateUserDetails({{"attributes", "{}"}}, {}, "", "", true, [done](bool) { done(); }); });
    rig.Run(text, [&](Done done) { api.UpdateNickName(true, "n", [done](bool) { done(); }); });
    rig.Run(text, [&](Done done) { api.GetTeamsList([done](bool, auto) { done(); }); });
    rig.Run(text, [&](Done done) { api.GetProfilePics([done](bool, auto) { done(); }); });
    rig.Run(text, [&](Done done) {
        api.UpdateContactTokenDetails(true, "u", "n", "k", 1, "e", "t", "p", "d", [done](bool) { done(); });
    });
    rig.Run(text, [&](Done done) { api.GetServerTimeStamp([done](bool, std::int64_t) { done(); }); });
    return 0;
}
