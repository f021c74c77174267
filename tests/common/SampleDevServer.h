#pragma once

#include "TestPaths.h"
#include "devserver/DevServer.h"
#include "devserver/Endpoints.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

// The devserver with its sample data and every endpoint, started on a free loopback port;
// started tells whether it listens. The options' data folder is set here.
inline std::unique_ptr<devserver::DevServer> StartSampleDevServer(bool& started,
                                                                  devserver::DevServerOptions options = {}) {
    options.dataDir = std::filesystem::path(HUDDLE_TEST_DATA).parent_path().parent_path() / "devserver" / "data";
    auto server = std::make_unique<devserver::DevServer>(options);
    devserver::InstallEndpoints(*server);
    std::string error;
    started = server->Start(error);
    return server;
}

// The address the app's settings give for the server.
inline std::string LoopbackBase(const devserver::DevServer& server) {
    return "http://127.0.0.1:" + std::to_string(server.Port());
}

}  // namespace testing_support
