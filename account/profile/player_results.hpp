// The signed-in player's statistics and match history, loaded on demand.
#pragma once

#include <optional>
#include <string>

#include "account/flow/busy_flag.hpp"
#include "account/wire/player_profile.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

class PlayerResults {
 public:
  explicit PlayerResults(Cloud& features);

  [[nodiscard]] const std::optional<PlayerProfileEnvelope>& Profile() const { return profile; }
  /// The profile's first page, or the pages of one mode that were loaded since.
  [[nodiscard]] const std::optional<PlayerHistoryPage>& History() const { return history; }
  [[nodiscard]] bool Fresh() const { return fresh; }
  [[nodiscard]] bool ProfileBusy() const { return static_cast<bool>(profileBusy); }
  [[nodiscard]] bool HistoryBusy() const { return static_cast<bool>(historyBusy); }
  [[nodiscard]] const std::string& Status() const { return status; }

  void LoadPlayerProfile();
  void LoadPlayerHistory(const std::string& requestedMode, bool more);

  /// Starts afresh for whoever is signed in now, from their cached profile if there is one.
  void ResetPlayerProfileContext(std::optional<PlayerProfileEnvelope> cached = std::nullopt);

 private:
  [[nodiscard]] bool CanLoad() const;
  Routine FetchProfile();
  Routine FetchHistory(std::string mode, std::string cursor);
  void AcceptProfile(PlayerProfileEnvelope received);
  void Report(const char* text);

  Cloud& cloud;
  std::optional<PlayerProfileEnvelope> profile;
  std::optional<PlayerHistoryPage> history;
  bool fresh = false;
  BusyFlag profileBusy;
  BusyFlag historyBusy;
  std::string status;
};

}  // namespace Vusk::Networking
