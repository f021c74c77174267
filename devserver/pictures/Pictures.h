#pragma once

namespace devserver {

class DevServer;

// Serves drawn pictures as PNG: the teams archive (a logo and a helmet for each team of the
// teams list, named <teamId>_logo.png and <teamId>_helmet.png), the avatars archive, banner
// posters (/images/banners/<name>?w=&h=&title=) and avatars (/images/avatars/<name>).
void InstallPictureEndpoints(DevServer& server);

}  // namespace devserver
