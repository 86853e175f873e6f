// The base of every part of the cup's screen and of its sheets.
#pragma once

#include "app/controller.hpp"
#include "cups/cup/cup_state.hpp"

namespace Vusk::UI {

inline constexpr const char* CupEyebrow = "КУБОК МАЯКОВ";
inline constexpr const char* CupTitle = "Кубок маяков";

/// A section outlives its views, which go with their screen or sheet: whatever refreshes one first checks it is there.
class CupSection : public Controller {
 public:
  CupSection(VuskApp& owner, const CupState& state) : Controller(owner), cup(state) {}

 protected:
  ~CupSection() = default;

  /// Whether no earlier command is still unconfirmed.
  [[nodiscard]] bool CanCommand() const;
  /// The account's coins and hints, whichever save is in use; none until they are known.
  [[nodiscard]] Core::WalletBalance Balance() const;
  /// Lets a tap beside the open sheet close it.
  void AllowCupOutsideClose() const;

  const CupState& cup;
};

}  // namespace Vusk::UI
