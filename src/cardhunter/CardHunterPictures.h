#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

// The cache file name of a picture URL: its last path element without query or fragment;
// empty when that is "", "." or "..".
std::string CardHunterPictureName(const std::string& url);

// Fetches url through the file cache (the temporary-cache folder "/TBImages"); done runs once,
// with null when no picture came or the URL names no file.
void DownloadCardHunterPicture(const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> done);

}  // namespace game
