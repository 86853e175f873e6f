// The server's addresses for cups and the storm.
#pragma once

#include <string>

#include "platform/services/url.hpp"

namespace Vusk::UI {

inline constexpr const char* CupsRoot = "/api/cups/";
inline constexpr const char* CurrentCupPath = "/api/cups/current";
inline constexpr const char* OpenCupPath = "/api/cups/open";
inline constexpr const char* StormRoot = "/api/storm/";
inline constexpr const char* CurrentStormPath = "/api/storm/current";
inline constexpr const char* StartStormPath = "/api/storm/start";

/// The last part of the address of a cup's command.
namespace CupCommand {
inline constexpr const char* Open = "open";
inline constexpr const char* Bid = "bid";
inline constexpr const char* Support = "support";
inline constexpr const char* Order = "order";
}  // namespace CupCommand

inline std::string CupPath(const std::string& cupId) {
  return CupsRoot + EscapeUrl(cupId);
}

inline std::string CupCommandPath(const std::string& cupId, const std::string& command) {
  return command == CupCommand::Open ? OpenCupPath : CupPath(cupId) + "/" + command;
}

inline std::string StormActionPath(const std::string& runId) {
  return StormRoot + EscapeUrl(runId) + "/action";
}

}  // namespace Vusk::UI
