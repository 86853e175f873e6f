/*
 * Runs one online race, casual or ranked, from creating the room until both players have left it.
 * The game plays its side through the app and waits for a newer room revision after each action,
 * while the opponent acts by plain requests. The game finishes all its fields before the opponent
 * starts, which makes it the faster racer and lets the waiting state be checked. A charged restart
 * at the start decides which side must win. Ranked races also follow the stake from entry fee to
 * payout.
 */
#include "self-checks/race/room_race_steps.hpp"

#include <fmt/format.h>

#include "app/play/board_play.hpp"
#include "core/puzzle/race_generator.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/race/practice_race.hpp"
#include "self-checks/harness/raw_request.hpp"

namespace Vusk::QA {

using namespace Networking;
using Core::RaceGenerator;

// A plan without an opponent makes the race casual, and a fresh guest seat is used. A ranked
// opponent is copied together with its account token.
RoomRaceSteps::RoomRaceSteps(const RaceDriver& driver, const RoomRacePlan& plan)
    : RaceDriver(driver),
      ranked(plan.rankedOpponent.has_value()),
      chargeReset(plan.chargeReset),
      opponent(plan.rankedOpponent.value_or(SecondSeat(scenario))) {}

Routine RoomRaceSteps::CheckRoomRace() {
  co_await CreateRoom();
  co_await SeatOpponent();
  if (chargeReset) {
    // Must come before any tap: the check expects a race total of exactly 1 after it.
    co_await CheckChargedRestart();
  }
  for (int field = 0; field < RaceGenerator::TaskCount; ++field) {
    co_await SolveField(field);
  }
  co_await CheckEarlyFinish();
  // Starting the opponent only now gives it the longer time on which the winner check depends.
  co_await opponent.PlayRace();
  co_await CheckWinner();
  if (ranked) {
    (chargeReset ? report.rankedMovesWinner : report.rankedTimeWinner) = true;
    co_await CheckPayout();
  } else {
    report.casualMoves = RaceTotalMoves();
    report.casualFinished = true;
  }
  co_await Capture(FinalCapture());
  co_await CheckBothLeave();
}

Routine RoomRaceSteps::CreateRoom() {
  if (ranked) {
    // Leaving a room refreshes the profile, and no stake is taken while that is in flight.
    co_await Await([&] { return !account.Busy(); }, 25, "Account idle before ranked race");
    // Read once the account is idle and before the sheet is confirmed; both the fee check and the
    // payout are reckoned from it.
    stakeBase = WalletCoins();
    app.Ranked().CreateRankedRoom(DuelType::Race);
    co_await NextFrame();
    Check(app.sheets.IsOpen(EntrySheet), "Ranked race has no entry confirmation");
    Press(PayLabel);
  } else {
    rooms.CreateDuel(RoomMode::Duel, "QA Race native", DuelType::Race);
  }
  co_await Await([&] { return !CurrentRoomCode().empty(); }, 25, "Race creation");
}

Routine RoomRaceSteps::SeatOpponent() {
  const RoomEnvelope seat = co_await opponent.Join(CurrentRoomCode(), ranked ? EntryFee : 0);
  Check(!seat.token.empty(), "Race second seat");
  if (ranked) {
    const auto paid = [](const std::optional<RoomSnapshot>& room) { return room && room->stake && room->stake->paid; };
    // With 100 coins before, the wallet must now show 80, and both the game's room and the
    // opponent's reply must mark their stake as paid.
    report.paidBothSeats = Check(WalletCoins() == stakeBase - EntryFee && paid(app.room) && paid(seat.room),
                                 "Both ranked seats must pay exact entry fee");
  }
  co_await Await([&] { return Room().status == RoomStatus::Playing; }, 20, "Race countdown");
  Check(Room().duelType == DuelType::Race && Room().totalLevels == 12, "Server did not create race type");
  // The report is shared by several races, so a later ranked one must not clear what a casual one
  // has set.
  report.casualStarted = report.casualStarted || !ranked;
}

Routine RoomRaceSteps::CheckChargedRestart() {
  // Taken before the request: only a snapshot with a higher revision proves that the server has
  // handled the restart.
  const int revision = Room().revision;
  app.Practice().RestartRace();
  co_await Await([&] { return Room().revision > revision && !app.BoardBusy(); }, 12, "Server charged restart");
  report.serverResetCharged = Check(RaceTotalMoves() == 1 && app.moves == 1, "Server race reset lost +1 charge");
}

// Plans the whole path from the field's level, not from the current board, so the board has to be
// at its start. A charged restart keeps that true.
Routine RoomRaceSteps::SolveField(int field) {
  co_await Await([&] { return Room().status == RoomStatus::Playing && Room().levelIndex == field && !app.BoardBusy(); },
                 12, fmt::format("Native race field {}", field));
  // The par is checked before solving, because the totals of 30 and 31 moves expected at the end
  // rest on it.
  Check(Room().currentLevel && Room().currentLevel->par == RaceGenerator::Pars.at(field),
        "Server race difficulty progression mismatch");
  const std::optional<std::vector<int>> path = RacePath(Room().currentLevel);
  Check(path.has_value(), "Server race field cannot solve");

  for (const int chipId : *path) {
    co_await Seconds(ThinkingSeconds);
    // Read anew for each tap. The next tap is sent only after a higher revision has arrived and
    // the board is idle, so taps cannot overtake each other.
    const int revision = Room().revision;
    host.log.Info(
        fmt::format("VUSK_RACE_MOVE_SEND: field={} chip={} revision={} {}", field, chipId, revision, RaceDetails()));
    app.Play().TapChip(chipId);
    co_await Await([&] { return Room().revision > revision && !app.BoardBusy(); }, 12,
                   fmt::format("Native authoritative race move field={} chip={}", field, chipId),
                   [&] { return fmt::format("expectedRevision>{} {}", revision, RaceDetails()); });
  }
}

Routine RoomRaceSteps::CheckEarlyFinish() {
  co_await Await([&] { return Room().status == RoomStatus::Finished; }, 10, "Native own race finish");
  // The player's own status is finished while the match's is still playing; the final sheet must
  // wait for the latter.
  report.serverEarlyWait = Check(Room().matchStatus == RoomStatus::Playing && !app.sheets.IsOpen(FinalSheet),
                                 "Server race declared early finisher winner");
  co_await Capture("native-race-online-waiting.png");
}

Routine RoomRaceSteps::CheckWinner() {
  co_await Await([&] { return Room().matchStatus == RoomStatus::Finished && app.sheets.IsOpen(FinalSheet); }, 15,
                 "Final authoritative race result");
  // The game created the room and holds seat 0; the opponent joined into seat 1. The winner is
  // given as one of these numbers.
  const RoomPlayer& own = Room().players.at(0);
  const RoomPlayer& other = Room().players.at(1);
  if (chargeReset) {
    // The restart makes it 31 moves against 30, so the slower opponent wins: moves count before
    // time.
    Check(Room().winner == 1 && RaceTotalMoves() == ParTotal + 1 && other.totalMoves == ParTotal,
          "Faster native with extra move beat exact slower opponent");
  } else {
    // At 30 moves each, the shorter elapsed time decides.
    Check(Room().winner == 0 && RaceTotalMoves() == ParTotal && other.totalMoves == ParTotal &&
              own.elapsedMs < other.elapsedMs,
          "Equal total moves did not select faster native racer");
  }
}

Routine RoomRaceSteps::CheckPayout() {
  const int prize = Room().winner == Room().you ? Prize : 0;
  // From 100 coins a loss leaves 100 - 20 = 80. From 80 a win leaves 80 - 20 + 40 = 100.
  const int balance = stakeBase - EntryFee + prize;
  try {
    co_await Await([&] { return !account.Busy() && WalletCoins() == balance; }, 20, "Settled native race wallet");
  } catch (const CheckFailed& late) {
    scenario.Fail(late.what());  // The stake, which is judged all the same, may tell more.
  }
  const std::optional<RoomStake>& stake = Room().stake;
  // The balance is compared again, so a wallet that never settled cannot pass on the stake's data
  // alone.
  report.payoutVerified =
      Check(stake && stake->state == "settled" && stake->receivedCoins == prize && WalletCoins() == balance,
            "Ranked race prize or settled balance is incorrect");
}

Routine RoomRaceSteps::CheckBothLeave() {
  const Departure departure = LeaveRoom();
  co_await opponent.Leave();
  // Both departures must be through before the poll, which expects the room to be gone.
  co_await Await([&] { return departure.acknowledged.Is(true); }, 12, "Native room leave");
  report.bothLeft =
      Check(co_await opponent.PollStatus() == HttpNotFound, "Empty race room survived both players leaving");
}

std::string RoomRaceSteps::FinalCapture() const {
  if (!ranked) {
    return "native-race-online-final.png";
  }
  return chargeReset ? "native-race-ranked-moves-final.png" : "native-race-ranked-time-final.png";
}

}  // namespace Vusk::QA
