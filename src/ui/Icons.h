#pragma once

// Icon glyphs of the icon face (FontRole::Icon, Material Icons), as UTF-8 texts: a text in
// that face showing one of these draws the icon.
namespace game::icon {

inline constexpr const char* Home = "\xee\xa2\x8a";  // home
inline constexpr const char* Store = "\xee\xa3\x91";  // store
inline constexpr const char* Album = "\xee\x90\x91";  // photo_album
inline constexpr const char* Social = "\xee\x9f\xaf";  // group
inline constexpr const char* News = "\xee\xae\x81";  // newspaper
inline constexpr const char* Settings = "\xee\xa2\xb8";  // settings
inline constexpr const char* Notifications = "\xee\x9f\xb4";  // notifications
inline constexpr const char* Back = "\xee\x97\x84";  // arrow_back
inline constexpr const char* Close = "\xee\x97\x8d";  // close
inline constexpr const char* Menu = "\xee\x97\x92";  // menu
inline constexpr const char* Add = "\xee\x85\x85";  // add
inline constexpr const char* Coins = "\xee\x89\xa3";  // monetization_on
inline constexpr const char* Trophy = "\xee\xa8\xa3";  // emoji_events
inline constexpr const char* Football = "\xee\xa8\xa9";  // sports_football
inline constexpr const char* Person = "\xee\x9f\xbd";  // person
inline constexpr const char* Star = "\xee\xa0\xb8";  // star
inline constexpr const char* Lock = "\xee\xa2\x97";  // lock
inline constexpr const char* Check = "\xee\x97\x8a";  // check
inline constexpr const char* Gift = "\xee\xa3\xb6";  // card_giftcard
inline constexpr const char* Touch = "\xee\xa4\x93";  // touch_app
inline constexpr const char* Cards = "\xee\x90\x9d";  // style
inline constexpr const char* Trade = "\xee\xa3\x94";  // swap_horiz
inline constexpr const char* Games = "\xee\xa8\xa8";  // sports_esports
inline constexpr const char* Info = "\xee\xa2\x8e";  // info
inline constexpr const char* Mail = "\xee\x85\x98";  // mail
inline constexpr const char* Logout = "\xee\xa6\xba";  // logout
inline constexpr const char* ChevronRight = "\xee\x97\x8c";  // chevron_right
inline constexpr const char* ChevronLeft = "\xee\x97\x8b";  // chevron_left
inline constexpr const char* ExpandMore = "\xee\x97\x8f";  // expand_more
inline constexpr const char* ExpandLess = "\xee\x97\x8e";  // expand_less
inline constexpr const char* Visibility = "\xee\xa3\xb4";  // visibility
inline constexpr const char* VisibilityOff = "\xee\xa3\xb5";  // visibility_off
inline constexpr const char* Edit = "\xee\x8f\x89";  // edit
inline constexpr const char* Help = "\xee\xa2\x87";  // help
inline constexpr const char* Leaderboard = "\xef\x88\x8c";  // leaderboard
inline constexpr const char* Send = "\xee\x85\xa3";  // send

}  // namespace game::icon
