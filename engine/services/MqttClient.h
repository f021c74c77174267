#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct mosquitto;
struct mosquitto_message;

namespace engine {

// What a broker connection tells its owner, from inside MqttClient::Loop.
class MqttClientListener {
public:
    // The broker answered the connect: code 0 took it, any other refused it.
    virtual void OnMqttConnect(int code) = 0;
    // The connection closed: code 0 when this side asked for it.
    virtual void OnMqttDisconnect(int code) = 0;
    virtual void OnMqttMessage(const std::string& topic, std::string payload) = 0;

protected:
    ~MqttClientListener() = default;
};

// One client connection to the MQTT broker (libmosquitto) with the settings every service over
// the broker shares: keep-alive, quality of service, the network loops of a frame, and the
// count of open clients. Polled from the owner's frame: no thread of its own.
class MqttClient {
public:
    static constexpr int KEEPALIVE_SECONDS = 30;
    static constexpr int QOS = 1;
    // Each loop reads at most one packet; a few a frame keep up with a busy channel.
    static constexpr int LOOPS_PER_SERVICE = 16;

    struct Login {
        std::string clientId;
        std::string userName;  // none when empty
        std::string password;  // none when empty
        bool mqtt5 = false;
        std::string willTopic;  // the broker's last word for this client, when set
        std::string willPayload;
        std::size_t maxPayload = 0;  // larger messages are dropped; 0 keeps them all
    };
    using UserProperties = std::vector<std::pair<std::string, std::string>>;

    explicit MqttClient(MqttClientListener& listener) : _listener(listener) {}
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // Makes the client and starts its connect. False when it cannot be made (nothing is kept);
    // connecting false when the connect could not start (the client is kept until Release).
    bool Open(const Login& login, const std::string& host, int port, bool& connecting);
    bool IsOpen() const { return _client != nullptr; }
    // Up to LOOPS_PER_SERVICE network loops while running() holds; false when one failed.
    template <typename Running>
    bool Loop(Running running) {
        for (int i = 0; i < LOOPS_PER_SERVICE && _client && running(); ++i) {
            if (!LoopOnce()) return false;
        }
        return true;
    }
    // Sends what is still queued, a few loops at most: before the socket closes.
    void Flush();
    bool Publish(const std::string& topic, const std::string& payload, const UserProperties& properties = {});
    bool Subscribe(const std::string& topic);
    bool Unsubscribe(const std::string& topic);
    void Disconnect();
    // Destroys the client; never from inside Loop's callbacks.
    void Release();

    // Clients of the process that hold a broker connection or are making one (a refused or lost
    // connection no longer counts). The broker is a real-time peer: a headless frame loop paces
    // itself to the clock while any is open.
    static int ClientsOpen();

private:
    static void OnConnect(mosquitto* client, void* self, int code);
    static void OnDisconnect(mosquitto* client, void* self, int code);
    static void OnMessage(mosquitto* client, void* self, const mosquitto_message* message);
    bool LoopOnce();
    // Counts the client among the open ones from a started connection until it is lost.
    void SetLive(bool live);

    MqttClientListener& _listener;
    mosquitto* _client = nullptr;
    std::size_t _maxPayload = 0;
    bool _live = false;
};

// "host:port" split; false when it is not one (no host, a port outside 1..65535).
bool SplitChatAddress(const std::string& address, std::string& host, int& port);

// Sets up the broker client library, once in the process, for every client that connects.
void InitMqttLibraryOnce();

}  // namespace engine
