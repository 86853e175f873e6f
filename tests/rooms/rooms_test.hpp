// The fixture of the room client's whole-game tests: the ways into a room, and what the server knows of it.
#pragma once

#include <string>
#include <vector>

#include "account/account_client.hpp"
#include "account/wire/matchmaking.hpp"
#include "account/wire/room_rules.hpp"
#include "app/menus/modes_menu.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/weekly/weekly_expedition.hpp"
#include "tests/game_rig/online_game_test.hpp"
#include "tests/server_rig/room_seat.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {

namespace DuelType = Networking::DuelType;
namespace RoomStatus = Networking::RoomStatus;

class RoomsTest : public OnlineGameTest {
 protected:
  static constexpr const char* PayCaption = "Внести 20 монет и войти";

  RoomsTest() { world.frameSeconds = 0.05; }

  static const Networking::RoomSnapshot& RoomOf(const GamePhone& phone) { return phone.App().room.value(); }
  static std::string LinkTo(const std::string& code) { return "https://vusk.example/join/" + code; }
  static bool Stored(const GamePhone& phone, const std::string& setting) {
    return phone.GetHost().settings.Has(setting);
  }

  static void WaitForStatus(GamePhone& phone, const std::string& status) {
    phone.WaitFor("a room that is " + status, [&] { return phone.App().room && RoomOf(phone).status == status; });
  }
  static void WaitForRoom(GamePhone& phone, const std::string& code) {
    phone.WaitFor("the room " + code, [&] { return phone.App().room && RoomOf(phone).code == code; });
  }
  static void WaitForIdleAccount(GamePhone& phone) {
    phone.WaitFor("an idle account", [&] { return !phone.App().Account().Busy(); });
  }
  static void WaitForPlay(GamePhone& phone) {
    phone.WaitFor("a playable board", [&] { return phone.App().CanPlay(); });
  }

  void OpenDuelLobby(GamePhone& phone) {
    phone.App().Modes().OpenModes();
    world.Frames();
    phone.PressText("Играть с другом по коду");
  }

  /// From the ranked modes to the choice between a room of one's own and the queue.
  void OpenRankedConnection(GamePhone& phone, const std::string& duelType) {
    WaitForIdleAccount(phone);
    phone.App().Ranked().OpenRankedModes();
    world.Frames();
    phone.PressText(duelType == DuelType::Race ? "Рейтинговая гонка" : "Классическая дуэль");
  }

  /// From the ranked modes into the common queue of the ranked race, paying the entry.
  void SearchRankedRace(GamePhone& phone) {
    OpenRankedConnection(phone, DuelType::Race);
    phone.PressText("Общая очередь · найти соперника");
    phone.PressText("Найти · взнос 20 монет");
    phone.PressText(PayCaption);
  }

  static void WaitForTheSearchToEnd(GamePhone& phone) {
    phone.WaitFor("the search to end", [&] {
      return !phone.App().Rooms().IsMatchmaking() && !phone.App().Rooms().HasPendingMatchmakingCancellation();
    });
  }

  /// What the server says of the player's place in the queue.
  std::string SearchStatusOf(const TestPlayer& player) {
    return Read<Networking::MatchEnvelope>(server.Get("/api/matchmaking", player.token)).matchmaking.value().status;
  }

  static void OpenWeeklyTeamRoom(GamePhone& phone) {
    phone.App().Weekly().OpenWeekly();
    phone.WaitForText("Собрать вместе");
    phone.PressText("Собрать вместе");
  }

  /// The host opens the weekly team room and the partner, whose game runs, comes in by its link.
  static void PlayWeeklyTeamRoom(GamePhone& host, GamePhone& partner) {
    OpenWeeklyTeamRoom(host);
    WaitForStatus(host, RoomStatus::Waiting);
    partner.OpenLink(LinkTo(RoomOf(host).code));
    WaitForPlay(host);
  }

  /// Anna, whose game runs, joins a casual room of the rival and plays its first field.
  void JoinRival(const std::string& duelType) {
    anna.App().Rooms().Join(rival.Create(duelType).code, "Анна");
    WaitForPlay(anna);
    anna.network.ForgetSent();
  }

  /// Anna, who is signed in, pays into a ranked race of the given seat and plays its first field.
  void JoinRankedRace(RoomSeat& host) {
    anna.App().Rooms().Join(host.Create(DuelType::Race, true).code, "anna");
    anna.WaitForSheet("ranked-entry-confirm");
    anna.PressText(PayCaption);
    WaitForPlay(anna);
  }

  RoomSeat FundedSeat(const std::string& username) {
    const TestPlayer player = server.Register(username);
    server.Grant(username, 100);
    return RoomSeat(server, player);
  }

  /// Solves the fields on the phone's screen until its seat has finished.
  static void PlayToTheEnd(GamePhone& phone) {
    while (RoomOf(phone).status != RoomStatus::Finished) {
      phone.SolveBoard();
      phone.WaitFor("the next field",
                    [&] { return phone.App().CanPlay() || RoomOf(phone).status == RoomStatus::Finished; });
    }
  }

  RoomSeat rival{server};
};

}  // namespace Vusk::Testing
