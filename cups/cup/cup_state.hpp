// The last cup that the server sent, as the player stands in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/cup.hpp"

namespace Vusk::UI {

inline constexpr int LastCupStage = 3;
inline constexpr int CupLanes = 3;
inline constexpr int MaxCupEnergy = 3;
inline constexpr int FullCupHealth = 150;
inline constexpr int DamagePerEnergy = 30;
/// What the first bid of a cup takes at the least.
inline constexpr int CupEntryCoins = 500;
inline constexpr int CupEntryHints = 5;

inline bool IsFighting(const Networking::CupMatch& match) {
  return match.status == Networking::CupMatchStatus::Fighting;
}
inline bool InTieBreak(const Networking::CupMatch& match) {
  return match.status == Networking::CupMatchStatus::TieBreak;
}
inline bool IsDecided(const Networking::CupMatch& match) {
  return match.status == Networking::CupMatchStatus::Finished;
}
/// Whether the round's orders are being revealed rather than given.
inline bool InResolution(const Networking::CupMatch& match) {
  return match.phase == Networking::CupPhase::Resolution;
}
inline std::int64_t PhaseEndsAt(const Networking::CupMatch& match) {
  return InResolution(match) ? match.resolutionEndsAt : match.roundEndsAt;
}

/// A pointer that it gives is null for "none", and is good until the next snapshot.
class CupState {
 public:
  CupState() = default;
  /// Brings stages, lanes and board sizes into their ranges, so that they can be used to index and to shift.
  explicit CupState(Networking::CupSnapshot served);

  explicit operator bool() const { return cup.has_value(); }
  /// Only while a cup is held.
  const Networking::CupSnapshot* operator->() const { return &cup.value(); }
  [[nodiscard]] bool Is(const char* status) const { return cup && cup->status == status; }
  /// Someone who may do nothing, while the server has not said otherwise.
  [[nodiscard]] const Networking::CupSelf& Self() const;
  [[nodiscard]] bool IsSelf(const std::string& participantId) const;

  [[nodiscard]] const Networking::CupMatch* MyCupMatch() const;
  [[nodiscard]] const Networking::CupFighter* MyCupFighter() const;
  [[nodiscard]] const Networking::CupFighter* OtherCupFighter() const;
  [[nodiscard]] const Networking::CupTiePlayer* MyCupTie() const;
  [[nodiscard]] bool CupOwnBattle() const;
  /// Whether the player's tie-break has both its level and its position.
  [[nodiscard]] bool HasTieBoard() const;

  /// The server's name of the stage, as the screens show it.
  [[nodiscard]] std::string StageName() const;
  [[nodiscard]] const Networking::CupParticipant* Participant(const std::string& id) const;
  [[nodiscard]] std::string CupPlayerName(const std::string& id) const;
  /// The same, ending in "…" where it would be longer than the limit.
  [[nodiscard]] std::string ShortPlayerName(const std::string& id, std::size_t limit) const;
  /// The name as it fits a seat of the bracket.
  [[nodiscard]] std::string CupPairName(const std::string& id) const;

  // The generations of the rules. Without a cup, those of the second apply.
  [[nodiscard]] bool HasTwoFunds() const { return !cup || cup->rulesVersion >= 2; }
  /// The generation that brought the entry fee also shortened the waits and limited a strike's reach.
  [[nodiscard]] bool HasEntryRules() const { return cup && cup->rulesVersion >= 3; }
  [[nodiscard]] bool ShieldGivesEnergy() const { return cup && cup->combatVersion >= 3; }
  [[nodiscard]] bool FirstEntry() const { return HasEntryRules() && !Self().entryFeeCharged; }
  [[nodiscard]] int CupEntryMinimum() const;
  [[nodiscard]] int CupEntryHintFee() const;

  /// Changes whenever the screen must be built anew.
  [[nodiscard]] std::string CupViewKey() const;

 private:
  [[nodiscard]] std::string CupLookKey(const std::string& id) const;

  std::optional<Networking::CupSnapshot> cup;
};

}  // namespace Vusk::UI
