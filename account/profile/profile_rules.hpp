// What the game accepts from the server as a player's results, and how pages of history join.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/wire/player_profile.hpp"

namespace Vusk::Networking {

inline constexpr const char* AllHistoryModes = "all";

bool ValidHistoryPage(const PlayerHistoryPage& page);
bool ValidPlayerProfile(const PlayerProfileEnvelope& data, std::string_view owner);

/// A mode that has no history of its own stands for all of them.
std::string NormalizeHistoryMode(const std::string& mode);
/// The earlier items and then the new ones, each once, as many as a history holds.
std::vector<PlayerHistoryItem> JoinHistory(std::vector<PlayerHistoryItem> earlier,
                                           const std::vector<PlayerHistoryItem>& next);

}  // namespace Vusk::Networking
