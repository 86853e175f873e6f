// Remembers which cup medals an account has been seen to own, so that each new one is announced once.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.hpp"
#include "core/progress/medals.hpp"

namespace Vusk::Core {

namespace CupMedalCategory {
inline constexpr const char* Played = "cup_played";
inline constexpr const char* Won = "cup_won";
inline constexpr const char* PrizeCoins = "cup_prize_coins";
inline constexpr const char* BoutsWon = "cup_bouts_won";
inline constexpr const char* SpectatorCorrect = "cup_spectator_correct";
inline constexpr std::array All = {Played, Won, PrizeCoins, BoutsWon, SpectatorCorrect};
}  // namespace CupMedalCategory

struct TournamentMedalJournal {
  static constexpr int CurrentVersion = 1;

  int version = CurrentVersion;
  std::string owner;
  /// False until the first list is observed; what is earned by then is never announced.
  bool initialized = false;
  std::vector<std::string> observed;
  /// Earned and not yet announced.
  std::vector<MedalProgress> pending;

  /// Takes in the server's list, unless it is partial or inconsistent. True when the journal must be written.
  bool Observe(const std::vector<MedalProgress>& medals);

  /// Whether a stored journal may be used for the account.
  [[nodiscard]] static bool Valid(const TournamentMedalJournal& journal, std::string_view accountId);
  [[nodiscard]] static bool ValidId(std::string_view id);
  [[nodiscard]] static bool ValidMedal(const MedalProgress& medal);

  VUSK_FIELDS(version, owner, initialized, observed, pending)
  bool operator==(const TournamentMedalJournal&) const = default;
};

}  // namespace Vusk::Core
