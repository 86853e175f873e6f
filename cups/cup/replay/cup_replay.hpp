// The round that is being replayed, on a clock of its own that fits the reveal into whatever time is left for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/wire/cup_match.hpp"

namespace Vusk::UI {

/// A pointer that it gives is null for "none", and is good until the replay is stopped or replaced.
class CupReplay {
 public:
  /// `now` is in seconds. Of events at the same moment, those of `ownId` are put first.
  void Begin(Networking::CupRound round, const std::string& ownId, double now, std::int64_t remainingMs);
  void Stop() { cupPlayingRound.reset(); }

  /// Its events are in the order in which they are shown.
  [[nodiscard]] const Networking::CupRound* Round() const { return cupPlayingRound ? &*cupPlayingRound : nullptr; }
  /// From 0 to 3000, in the milliseconds by which events are timed; the end while nothing is replayed.
  [[nodiscard]] float CupPresentationElapsed(double now) const;

  /// The fighter with the health and the energy that it has at that moment.
  [[nodiscard]] Networking::CupFighter PresentedCupFighter(const Networking::CupFighter& served, float elapsed,
                                                           bool shieldGivesEnergy) const;
  [[nodiscard]] const Networking::CupRoundEvent* EventBy(const std::string& actorId, const char* type) const;
  [[nodiscard]] const Networking::CupRoundEvent* HitOn(const std::string& targetId) const;

 private:
  [[nodiscard]] int EnergyChangesAt(const std::string& fighterId, bool shieldGivesEnergy) const;

  std::optional<Networking::CupRound> cupPlayingRound;
  double cupPresentationStartedAt = 0;
  double cupPresentationSeconds = 0;
  /// The first part, in which fighters change lanes, keeps its pace when the rest is hurried.
  double cupMoveSeconds = 0;
};

}  // namespace Vusk::UI
