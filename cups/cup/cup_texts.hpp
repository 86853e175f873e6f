// How the state of a cup, a match and an order is put into words.
#pragma once

#include <cstdint>
#include <string>

#include "cups/cup/cup_state.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {

/// "левая", "центр" or "правая".
const char* CupLaneName(int lane);

// These need a cup to be held.
/// The line under the header. `stageNotice` stands in for the wait before a stage unless it is empty.
std::string CupStatusLine(const CupState& cup, std::int64_t now, const std::string& stageNotice);
std::string CupOwnMatchLine(const CupState& cup, std::int64_t now);
/// The line under a pair of the bracket, with the winner's name where there is one.
NameLine CupPairStatus(const CupState& cup, const Networking::CupMatch& match);
/// The order that the player has given, or else those of the last round.
std::string CupOrdersLine(const CupState& cup, const Networking::CupMatch& match);

}  // namespace Vusk::UI
