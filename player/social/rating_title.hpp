// The heading with an award's picture that the rankings and the profile share.
#pragma once

#include <string>

#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

inline constexpr const char* CupTrophyArt = "CupTrophy-v022";
inline constexpr const char* RaceRatingArt = "RaceRating-v022";

/// `objectName` names the picture, and with "Row" appended the row.
void BuildRatingIconTitle(const Factory& ui, const Ref<Node>& parent, const std::string& title, const char* resource,
                          const std::string& objectName);

}  // namespace Vusk::UI
