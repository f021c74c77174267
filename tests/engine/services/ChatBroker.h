#pragma once

#include "TestPaths.h"
#include "engine/device/ScratchFolder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace engine::testing {

// A Mosquitto broker of the test's own on a free loopback port, configured as scripts/run.sh
// configures it: the app's access list, a password for every user (the user name is the client
// id), payloads up to MESSAGE_SIZE_LIMIT bytes. Stopped (and its files removed) when the object
// goes. Start reports a missing broker or one that does not listen within five seconds.
class ChatBroker {
public:
    static constexpr int MESSAGE_SIZE_LIMIT = 16384;

    // The broker reads its password file after giving up root: the folder must be readable.
    ChatBroker() {
        std::filesystem::permissions(_folder.path(), std::filesystem::perms(0755));
        _folder.Write("passwords", "");
    }
    ~ChatBroker() { Stop(); }
    ChatBroker(const ChatBroker&) = delete;
    ChatBroker& operator=(const ChatBroker&) = delete;

    // Empty when it listens, else why not. A second start reuses the port.
    std::string Start() {
        if (_pid > 0) return "";
        const std::string binary = BrokerBinary();
        if (binary.empty()) return "the mosquitto broker is not installed (scripts/setup.sh installs it)";
        if (_port == 0) _port = FreePort();
        if (_port == 0) return "no free loopback port";
        const std::string acl = std::string(HUDDLE_SOURCE_DIR) + "/config/chat-broker.acl";
        const std::string config = _folder.Write(
            "broker.conf", "listener " + std::to_string(_port) + " 127.0.0.1\nallow_anonymous false\npassword_file " +
                               PasswordFile() + "\nuse_username_as_clientid true\nmessage_size_limit " +
                               std::to_string(MESSAGE_SIZE_LIMIT) + "\nacl_file " + acl +
                               "\npersistence false\nlog_dest stderr\n");
        char* argv[] = {const_cast<char*>(binary.c_str()), const_cast<char*>("-c"), const_cast<char*>(config.c_str()),
                        nullptr};
        // The log is opened here: the broker, started as root, gives up root before it writes.
        const std::string log = _folder.File("broker.log");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        const int spawned = posix_spawn(&_pid, binary.c_str(), &files, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) {
            _pid = 0;
            return "cannot start " + binary;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Listens()) return "";
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = 0;
                return "the broker exited at start: " + ScratchFolder::Read(_folder.File("broker.log"));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Stop();
        return "the broker did not listen on port " + std::to_string(_port) + " within five seconds";
    }

    void Stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }

    // Adds or replaces the user's password (with the broker's own tool) and has a running
    // broker read the file again; empty when done, else why not.
    [[nodiscard]] std::string AddUser(const std::string& name, const std::string& password) {
        const char* tool = "/usr/bin/mosquitto_passwd";
        const std::string file = PasswordFile();
        char* argv[] = {const_cast<char*>(tool), const_cast<char*>("-b"), const_cast<char*>(file.c_str()),
                        const_cast<char*>(name.c_str()), const_cast<char*>(password.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, tool, nullptr, nullptr, argv, environ) != 0) return "cannot run mosquitto_passwd";
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "mosquitto_passwd failed";
        if (_pid > 0 && !Reload()) return "the broker did not read its password file again within five seconds";
        return "";
    }

    // Has a running broker read its password file again; true once its log says it did. The
    // broker serves one thing at a time and reads the file right after that line, so a login
    // sent afterwards meets the new file.
    [[nodiscard]] bool Reload() const {
        if (_pid <= 0) return false;
        const std::size_t before = Reloads();
        kill(_pid, SIGHUP);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Reloads() == before) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::string PasswordFile() const { return _folder.File("passwords"); }
    pid_t Pid() const { return _pid; }
    int Port() const { return _port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(_port); }

private:
    // How many times the broker's log says it read its settings again.
    std::size_t Reloads() const {
        const std::string log = ScratchFolder::Read(_folder.File("broker.log"));
        std::size_t count = 0;
        for (std::size_t at = log.find(RELOAD_LINE); at != std::string::npos; at = log.find(RELOAD_LINE, at + 1)) ++count;
        return count;
    }
    static constexpr const char* RELOAD_LINE = "Reloading config.";

    static std::string BrokerBinary() {
        for (const char* candidate : {"/usr/sbin/mosquitto", "/usr/bin/mosquitto", "/usr/local/sbin/mosquitto"})
            if (access(candidate, X_OK) == 0) return candidate;
        return "";
    }

    static int FreePort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        int port = 0;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(fd);
        return port;
    }

    bool Listens() const {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        return ok;
    }

    ScratchFolder _folder;
    pid_t _pid = 0;
    int _port = 0;
};

}  // namespace engine::testing
