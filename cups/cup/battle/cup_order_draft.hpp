// The order that the player is putting together, and the rules that say which orders can be given.
#pragma once

#include <string>

#include "cups/cup/cup_state.hpp"

namespace Vusk::UI {

inline constexpr int MiddleLane = 1;

struct CupOrderDraft {
  std::string cupOrder = Networking::CupOrderType::Focus;
  int cupAim = MiddleLane;
  int cupPower = 1;
  int cupMove = 0;

  [[nodiscard]] bool IsStrike() const { return cupOrder == Networking::CupOrderType::Strike; }
  [[nodiscard]] bool IsMove() const { return cupOrder == Networking::CupOrderType::Move; }
  /// Where the order goes.
  [[nodiscard]] int Lane() const { return IsMove() ? cupMove : cupAim; }

  /// Replaces each choice that the snapshot does not allow.
  void ClampCupDraft(const CupState& cup);
  /// Why the order cannot be given; "" when it can.
  [[nodiscard]] std::string Refusal(const CupState& cup) const;
  [[nodiscard]] std::string Description(const CupState& cup) const;
};

/// The server's lists decide; where it sends none, the rules of the cup's generation do.
bool CupLaneAllowed(const CupState& cup, int lane, bool move);
/// 0 without a fighter.
int OwnCupEnergy(const CupState& cup);

}  // namespace Vusk::UI
