/*
 * Checks that a stake is taken only on confirmation and comes back when a room is left before its
 * race starts. Each step begins with both the game's wallet at its full funds and no room, and has
 * to restore that for the next. Cancelling is tried for creating and for joining, and refunds are
 * tried while waiting and during the countdown. The account must be registered and funded
 * beforehand.
 */
#include "self-checks/race/stake_steps.hpp"

#include "rooms/lobby/ranked_sheets.hpp"

namespace Vusk::QA {

using namespace Networking;

Routine StakeSteps::CheckStakeConfirmations() {
  co_await CheckCancelledCreation();
  co_await CheckWaitingRefund();

  // One invitation serves both join checks, so the cancelled join has to leave the seat free for
  // the real one. The opponent's wallet stands at 100 - 20 = 80 meanwhile.
  const RoomEnvelope invitation = co_await opponent.CreatePaidRace(EntryFee);
  Check(invitation.room && invitation.economy && invitation.economy->wallet.coins == Funds - EntryFee,
        "Second QA paid waiting room");
  co_await CheckCancelledJoin(invitation.room->code);
  co_await CheckCountdownRefund(invitation.room->code);
}

Routine StakeSteps::CheckCancelledCreation() {
  app.Ranked().CreateRankedRoom(DuelType::Race);
  co_await NextFrame();
  // An open sheet alone must cost nothing: the wallet still holds 100 coins and no room exists.
  Check(app.sheets.IsOpen(EntrySheet) && WalletCoins() == Funds && !app.room,
        "Paid race created or charged before confirmation");
  report.createCancelFree = Check(co_await CancelsForFree(), "Canceled race creation charged coins");
}

Routine StakeSteps::CheckWaitingRefund() {
  app.Ranked().CreateRankedRoom(DuelType::Race);
  co_await Capture("native-race-entry-confirm-v09.png");
  Press(PayLabel);
  // Looked up straight after the press, with no wait between, so the file has to be written during
  // the press itself.
  report.pendingEntryPersisted =
      Check(host.files.Exists(account.AccountFile(account.AccountId(), ".ranked-entry.json")),
            "Paid entry did not persist request before POST");

  co_await Await([&] { return !CurrentRoomCode().empty() && WalletCoins() == Funds - EntryFee; }, 20,
                 "Waiting paid race");
  Check(Room().stake && Room().stake->entryFee == EntryFee && Room().stake->state == StakeState::Reserved,
        "Native waiting room lacks reserved stake");
  co_await LeaveForRefund("Waiting stake refund");
  // Reached only when the wait for the refund has not timed out.
  report.waitingRefund = true;
}

Routine StakeSteps::CheckCancelledJoin(std::string code) {
  co_await AskToJoin(code, "Paid invite preview confirmation");
  report.joinCancelFree = Check(co_await CancelsForFree(), "Canceled paid join charged wallet");
}

Routine StakeSteps::CheckCountdownRefund(std::string code) {
  co_await AskToJoin(code, "Second paid invite preview");
  Press(PayLabel);
  // The wallet must drop to 80 here; otherwise the later wait for 100 coins would prove no refund.
  co_await Await([&] { return CurrentRoomCode() == code && WalletCoins() == Funds - EntryFee; }, 15,
                 "Confirmed paid invite");
  // Once the race is playing, leaving would no longer test a cancelled countdown, so the status is
  // confirmed first.
  Check(Room().status == RoomStatus::Countdown, "Cannot verify cancellation before countdown ends");
  co_await LeaveForRefund("Countdown cancellation refund");

  const AccountEnvelope other = co_await opponent.LoadAccount();
  // Only the game has left, yet the opponent's coins must be back as well, and neither rating may
  // count a game.
  report.countdownRefund = Check(other.economy && other.economy->wallet.coins == Funds && other.progression &&
                                     other.progression->rating.games == 0 && Progression().rating.games == 0,
                                 "Countdown cancellation did not refund both accounts without a ranked game");
}

Routine StakeSteps::AskToJoin(std::string code, std::string label) const {
  rooms.Join(code, app.PlayerDisplayName());
  co_await Await([&] { return app.sheets.IsOpen(EntrySheet); }, 15, label);
}

// Expects the entry sheet to be open. It gives the verdict back, so that each caller can set its
// own flag and message.
RoutineOf<bool> StakeSteps::CancelsForFree() const {
  Press("Отмена");
  co_await NextFrame();
  co_return WalletCoins() == Funds&& CurrentRoomCode().empty();
}

Routine StakeSteps::LeaveForRefund(std::string label) const {
  const Departure departure = LeaveRoom();
  // The acknowledgement alone is not enough: the account must also be idle and show all 100 coins,
  // so that the next step starts from a settled wallet.
  co_await Await([&] { return departure.acknowledged.Is(true) && !account.Busy() && WalletCoins() == Funds; }, 20,
                 label);
}

}  // namespace Vusk::QA
