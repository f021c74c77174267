#pragma once

namespace game {

// The social screen's tabs, in the order of its tab toggles.
enum class SocialTab { AllUsers = 0, Friends = 1, Followers = 2, Following = 3, PrivateChat = 4, CommunityChat = 5 };

// How the signed-in user relates to another user, as the server sends it in `relation`.
enum class SocialFriendType { None = 0, Friend = 1, Follower = 2, Following = 3 };

}  // namespace game
