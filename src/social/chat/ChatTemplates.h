#pragma once

namespace game {

inline constexpr const char* CHAT_CELL = "Prefabs/Social/ChatCell";
inline constexpr const char* USER_CHAT_CELL = "Prefabs/Social/UserChatCell";

// The message cells (ChatCellTemplates.cpp).
void RegisterChatCellTemplates();
// The forum and private chat screens (ChatScreenTemplates.cpp).
void RegisterChatScreenTemplates();
// The flag and report sheets (FlagSheetTemplates.cpp).
void RegisterFlagSheetTemplates();
// The chat guidelines sheet.
void RegisterChatGuidelinesTemplate();

}  // namespace game
