#pragma once

#include <string>
#include <string_view>

namespace devserver {

// SVG pictures the devserver serves as PNG: team logos and helmets in the team's colours
// with its initials, avatars (distinct faces) and banner posters with a title. Colours are
// HTML colours as the teams list gives them.
std::string TeamLogoSvg(const std::string& color, const std::string& background, std::string_view initials);
std::string TeamHelmetSvg(const std::string& color, const std::string& background, std::string_view initials);
// The face of avatar number index (any number: the looks repeat after a while).
std::string AvatarSvg(unsigned index);
// A poster of width x height with the title across it; seed picks its colours.
std::string PosterSvg(std::string_view title, unsigned seed, int width, int height);

// A team's initials: the first letters of the words of its market, and of its name when the
// market has one word; two or three letters.
std::string TeamInitials(std::string_view market, std::string_view name);

}  // namespace devserver
