/*
 * Reads and drives the running game through the VuskApp that a suite passes in. Nothing is
 * remembered between calls, so a suite that compares before and after must keep the earlier
 * balance itself. Presses go through the harness's finger functions on the host's scene, and the
 * card lookups search the content of the sheet that is open.
 */
#include "self-checks/interface/kit/game_state.hpp"

#include <fmt/format.h>

#include "app/screen_kit.hpp"
#include "base/date.hpp"
#include "player/wallet/player_wallet.hpp"
#include "self-checks/harness/check_failed.hpp"
#include "self-checks/harness/finger.hpp"
#include "self-checks/harness/isolation.hpp"
#include "self-checks/interface/kit/scene_search.hpp"

namespace Vusk::QA {

std::string SizeName(Vec2 size) {
  return fmt::format("{}x{}", size.x, size.y);
}

void SetScreenSize(const UI::VuskApp& app, Vec2 size) {
  app.host.display.SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
}

void ForceLayout(const UI::VuskApp& app) {
  app.host.GetScene().UpdateLayout();
}

bool IsIsolatedGuest(const UI::VuskApp& app) {
  // Without an isolated save the answer is false and no paths are compared.
  const std::optional<std::string> save = IsolatedSave(app.host);
  return save && SamePath(*save, app.progress.SavePath()) && !app.HasAccount();
}

std::string GameDay(const UI::VuskApp& app, int daysAhead) {
  // Days are added as milliseconds before the date is taken: at 23:30 in Moscow, 1 gives
  // tomorrow's date, and a negative count gives an earlier one.
  return Core::ProgressStore::MoscowDate(app.UtcMillis() + daysAhead * MillisPerDay);
}

Core::WalletBalance Balance(const UI::VuskApp& app) {
  return {.coins = app.Wallet().WalletCoins(), .hints = app.Wallet().WalletHints()};
}

Core::WalletBalance Plus(Core::WalletBalance balance, int coins, int hints) {
  return {.coins = balance.coins + coins, .hints = balance.hints + hints};
}

bool Owns(const UI::VuskApp& app, const std::string& cosmeticId) {
  return Contains(app.progress.Data().economy.owned, cosmeticId);
}

bool MetAccountGate(const UI::VuskApp& app, const std::string& cosmeticId, int coins) {
  // The coins are those counted before the press; hints are not compared.
  return app.sheets.IsOpen("account") && Balance(app).coins == coins && !Owns(app, cosmeticId);
}

bool TryPressCosmetic(const UI::VuskApp& app, const std::string& cosmeticId, const std::string& action) {
  // The prefix lets "Buy" find a caption such as "Buy 120". A missing card reaches FindButton as
  // an empty root, so it ends in false and not in an error.
  const Ref<Button> button = FindButton(app.sheets.Content()->Find("Cosmetic" + cosmeticId), action, Match::Prefix);
  if (!button || !button->IsInteractable()) {
    return false;
  }
  PressButton(app, button, FirstText(button));
  return true;
}

void PressButton(const UI::VuskApp& app, const Ref<Button>& button, const std::string& name) {
  Press(app.host.GetScene(), button, name);
}

void TapRefusing(const UI::VuskApp& app, const Ref<Button>& button, const std::string& name) {
  Scene& scene = app.host.GetScene();
  // An empty reason means that the tap can land. PressButton would not do here, since it throws
  // when the tap does not press the button.
  const std::string reason = WhyUnreachable(scene, button);
  Check(reason.empty(), Unpressed(name, reason));
  TapCentre(scene, button);
}

Ref<Button> ClaimButton(const UI::VuskApp& app, const std::string& questId) {
  // The quest's card must be on the open sheet, for First is called straight on what Find returns.
  return app.sheets.Content()->Find("Quest " + questId)->First<Button>();
}

RoutineOf<bool> BoardSettles(const UI::VuskApp& app, double seconds) {
  return Until([&app] { return !app.BoardBusy(); }, seconds);
}

void DeclarePassed(const UI::VuskApp& app, const std::string& path, const std::string& summary,
                   const std::string& line) {
  WriteDurably(app.host.files, path, summary);
  app.host.log.Info(line);
}

}  // namespace Vusk::QA
