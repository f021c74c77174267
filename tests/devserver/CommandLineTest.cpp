/*
 * Tests the dev server's command line in two ways: by calling the parser directly and by running
 * the built program. ServerProcess starts the program with its standard output on a pipe, so the
 * test can read the line that announces the port, send a request there and then stop the program
 * by signal.
 */
#include "TestPaths.h"
#include "DevServerFixture.h"

#include "devserver/CommandLine.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

// POSIX leaves this declaration to the program; it is passed on so that the child inherits the
// environment.
extern char** environ;

namespace devserver::testing {
namespace {

TEST(CommandLineTest, OptionsAreReadAndMistakesNamed) {
    struct Case {
        std::vector<std::string> args;
        int port;
        std::string dataDir, logFile, error;
        bool help;
    };
    // An absent option leaves port 0 and the data folder given as default. 65535 is the largest
    // port, so 65536 is the first one refused.
    const Case cases[] = {
        {{}, 0, "/default", "", "", false},
        {{"--port", "8080", "--data", "/srv/data", "--log", "/tmp/r.jsonl"}, 8080, "/srv/data", "/tmp/r.jsonl", "", false},
        {{"--port=0", "--data=/d"}, 0, "/d", "", "", false},
        {{"--help"}, 0, "/default", "", "", true},
        {{"-h", "--port", "1"}, 1, "/default", "", "", true},
        {{"--port"}, 0, "/default", "", "--port needs a value", false},
        {{"--port", "65536"}, 0, "/default", "", "--port takes a number from 0 to 65535, not 65536", false},
        {{"--port", "80x"}, 0, "/default", "", "--port takes a number from 0 to 65535, not 80x", false},
        {{"--port", "-1"}, 0, "/default", "", "--port takes a number from 0 to 65535, not -1", false},
        {{"--verbose"}, 0, "/default", "", "unknown option --verbose", false},
        {{"stray"}, 0, "/default", "", "unknown option stray", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        CommandLine line = ParseCommandLine(c.args, "/default");
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.help, c.help);
        // After a mistake the options are not compared, so the port and folder in those rows are
        // placeholders.
        if (!c.error.empty()) continue;
        EXPECT_EQ(line.options.port, c.port);
        EXPECT_EQ(line.options.dataDir, c.dataDir);
        EXPECT_EQ(line.options.logFile.value_or(""), c.logFile);
    }
}

// The devserver program, started with its output on a pipe.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child writes its output into the pipe and closes the read end, which belongs to the
        // parent.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::string program = std::string(HUDDLE_BINARY_DIR) + "/devserver/devserver";
        args.insert(args.begin(), program);
        // The pointers refer to the strings in args, so they are collected after the insert, which
        // may move the strings, and args must stay unchanged until the spawn.
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // With the parent's write end closed above, reading reports the end of output once the
        // child has exited.
        _out = pipeEnds[0];
    }
    ~ServerProcess() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) ::close(_out);
    }

    // The first line of output, waiting at most a few seconds.
    std::string FirstLine() const {
        std::string line;
        char c = 0;
        // Reads byte by byte so that nothing after the newline is consumed. The timeout of 10000
        // ms applies to each byte, and on a timeout or end of output the text so far is returned.
        pollfd fd{_out, POLLIN, 0};
        while (::poll(&fd, 1, 10000) > 0 && ::read(_out, &c, 1) == 1 && c != '\n') line.push_back(c);
        return line;
    }
    // Sends the signal and returns the exit status, -1 when it did not exit normally.
    int StopWith(int signal) {
        ::kill(_pid, signal);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        // The process is reaped, so its number may be reused; clearing it keeps the destructor
        // from signalling a stranger.
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    int _out = -1;
};

TEST(DevServerProgramTest, PrintsItsPortServesAndStopsOnTerm) {
    if (::access((std::string(HUDDLE_BINARY_DIR) + "/devserver/devserver").c_str(), X_OK) != 0) {
        GTEST_SKIP() << "the devserver program is not built";
    }
    TempFolder data;
    data.Write("routes/GET/ping.json", R"({"pong": true})");
    ServerProcess process({"--port", "0", "--data", data.Path().string()});
    std::string line = process.FirstLine();
    std::smatch match;
    // Port 0 lets the system choose, so the real port is known only from this line.
    ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(devserver listening on 127\.0\.0\.1:(\d+))"))) << line;
    int port = std::stoi(match[1]);
    EXPECT_EQ(Send(port, "GET", "/ping").body, R"({"pong":true})");
    // A status of 0 means that the program handled the signal and exited by itself; being killed
    // by it would give -1.
    EXPECT_EQ(process.StopWith(SIGTERM), 0);
    EXPECT_FALSE(SendRaw(port, BuildRequest("GET", "/ping")).has_value());
}

}  // namespace
}  // namespace devserver::testing
