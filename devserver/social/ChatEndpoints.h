#pragma once

namespace devserver {

class DevServer;

// The chat history, chat-partner, flag, partner-push and in-app notification endpoints. Flags
// and read marks are remembered in the state; histories start empty (the chat service's web
// hook, which fills them on the real servers, is not part of this stand-in).
void InstallChatEndpoints(DevServer& server);

}  // namespace devserver
