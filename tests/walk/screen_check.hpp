// Looks at what a phone shows, as a player would, and says what on it cannot be read or pressed as it should.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/game_rig/game_phone.hpp"

namespace Vusk::Testing {

/// A label whose text is allowed to be cut short, found by the name of its node, and why.
struct DeliberateCut {
  std::string_view node;
  std::string_view reason;
};

/// The only labels that may drop text, each with its reason.
const std::vector<DeliberateCut>& DeliberateCuts();

/// A button that shows whether it takes input by other means than its tint, found by the start of its node's name,
/// and how it shows it.
struct StillButton {
  std::string_view prefix;
  std::string_view reason;
};

/// The only buttons whose look may stay the same whether they take input or not.
const std::vector<StillButton>& StillButtons();

/// Every fault names the screen, the node's path and the text it holds.
class ScreenCheck {
 public:
  explicit ScreenCheck(GamePhone& looked, std::vector<DeliberateCut> cuts = DeliberateCuts())
      : phone(looked), deliberate(std::move(cuts)) {}

  /// Lets the screen come to rest, then looks at it.
  std::vector<std::string> Faults(const std::string& screen);
  /// The same, keeping the faults that have not been seen before.
  void Look(const std::string& screen);
  /// Every fault kept, one a line; "" when there is none.
  [[nodiscard]] std::string Report() const;

 private:
  void CheckLabels(const std::string& screen, std::vector<std::string>& faults);
  void CheckButtons(const std::string& screen, std::vector<std::string>& faults);
  /// A button that takes no input must draw differently from the same button taking it.
  void CheckDisabledLooks(const std::string& screen, std::vector<std::string>& faults);
  [[nodiscard]] bool CutOnPurpose(const Ref<Node>& node) const;

  GamePhone& phone;
  std::vector<DeliberateCut> deliberate;
  std::vector<std::string> found;
};

/// A rectangle as the faults give it: its lower left and upper right corners.
std::string Describe(const Rect& rect);

/// The path of a node below the scene's root.
std::string PathOf(const Ref<Node>& node);

}  // namespace Vusk::Testing
