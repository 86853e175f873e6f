// A headless phone that runs the real game, and the ways in which its player plays it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/vusk_app.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {

/// Whatever cannot be done throws std::runtime_error, which fails the test with the reason.
class GamePhone : public Phone {
 public:
  using Phone::Phone;

  /// Starts the game, or starts it again on the same files, and runs its first frames.
  UI::VuskApp& Launch();
  [[nodiscard]] UI::VuskApp& App() const { return Get<UI::VuskApp>(); }

  /// "" when there is none.
  [[nodiscard]] std::string SheetKind() const;
  [[nodiscard]] std::string ToastText() const;
  /// The first text at or below the named node.
  [[nodiscard]] std::string TextOf(std::string_view name) const;
  /// After a press that did what it should, and says so otherwise than in a toast: lets a few frames more pass, since a
  /// second call of the same press may come a little later, and throws when any toast was shown since the last tap,
  /// even one gone again or replaced by another of the same words.
  void ExpectNoRefusal(std::string_view press);
  /// Whether the named button takes presses.
  [[nodiscard]] bool Enabled(std::string_view name) const;

  /// Runs frames until the condition holds. The failure names what was awaited and all that the screen says.
  void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
  void WaitForText(std::string_view textPart, double seconds = 30);
  void WaitForSheet(std::string_view kind, double seconds = 30);

  /// Waits until the board takes a tap, presses the chip, and waits for the chips to come to rest. For any mode.
  void TapChip(int chipId);
  /// Taps a shortest solution from the position on screen.
  void SolveBoard();
  /// Taps a shortest solution as a player who knows it does, once the board has been seen: a tap that many seconds
  /// after the one before, each held that long, with no wait for the chips or the screen.
  void SolveBoardAtPace(double secondsApart, double heldSeconds);
  /// Makes a move that changes the board, does not win it and leaves it solvable.
  void MakeMove();

  /// Records the campaign's first levels at par in the save in use, without playing them, and shows the home screen.
  void ClearCampaign(int levels);
  /// Opens a campaign level, clearing those before it first.
  void OpenLevel(int id);
  /// Gives the save in use the cosmetic and equips it.
  void Wear(const std::string& cosmeticId);
  /// Signs in through the account client, and waits until it is idle.
  void SignIn(const std::string& username, const std::string& password);

  /// Writes the screen at each of the three phone sizes to `pathPrefix` + "-360x640.png" and so on.
  void CaptureSizes(const std::string& pathPrefix);

 protected:
  void BeforeTap() override;
  void AfterFrame() override;

 private:
  /// The toast on screen at the end of the last frame, or before the last tap.
  Ref<Node> lastToast;
  /// The words of every toast that came after the last tap.
  std::vector<std::string> toastsSinceTap;
};

}  // namespace Vusk::Testing
