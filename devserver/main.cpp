/*
 * Starts the development server, and the pack-wars rooms when a broker is given, then sleeps until
 * a stop signal arrives. Signals are set up first, endpoints are installed before the server
 * starts, and the rooms start after it. On a signal the rooms stop before the server.
 */
#include "devserver/accounts/ChatCredentials.h"
#include "devserver/CommandLine.h"
#include "devserver/DevServer.h"
#include "devserver/Endpoints.h"
#include "devserver/packwars/RoomHost.h"

#include "engine/services/MqttRoomsProtocol.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <pthread.h>

// Serves until SIGINT or SIGTERM; exit status 0 then, 1 when the server cannot start, 2 for a
// wrong command line.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto line = devserver::ParseCommandLine(args, DEVSERVER_DATA_DIR);
    if (!line.error.empty()) {
        std::fprintf(stderr, "devserver: %s\nTry 'devserver --help'.\n", line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(devserver::Usage().c_str(), stdout);
        return 0;
    }

    // Blocked before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. If one left the signals unblocked, the default action could
    // end the process without the Stop calls below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Without this, writing to a connection the client has closed could kill the whole process.
    std::signal(SIGPIPE, SIG_IGN);

    devserver::DevServer server(line.options);
    devserver::InstallEndpoints(server);
    std::string error;
    if (!server.Start(error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    devserver::RoomHost rooms;
    if (!line.options.roomsBroker.empty()) {
        std::string password;
        server.WithState([&](nlohmann::ordered_json& state) {
            password = devserver::ChatPasswordFor(server.options(), state, engine::rooms::HOST_LOGIN);
        });
        // Failing rooms are reported but do not end the program; the server goes on without them.
        if (!rooms.Start(line.options.roomsBroker, password, error))
            std::fprintf(stderr, "devserver: no pack-wars rooms: %s\n", error.c_str());
    }
    std::printf("devserver listening on 127.0.0.1:%d\n", server.Port());
    // Standard output into a pipe is buffered, so a waiting parent process would not see the port
    // without a flush.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    rooms.Stop();
    server.Stop();
    return 0;
}
