/*
 * Checks the ways into a room by invitation: links read as text, links that open or launch the
 * game, and invitations sent to a login. It also covers the count of players online, which falls
 * back to -1 when no good answer is at hand. The link table needs no phone or server; the other
 * tests drive phones against the test server.
 */
#include "rooms/client/invites/invite_link.hpp"
#include "tests/rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

using Invitation = RoomsTest;

TEST(InviteLink, IsReadOnlyFromTheGamesOwnHost) {
  // The code comes back in capitals, and an empty string stands for no code. %41 is the letter A,
  // so %41bc123 reads as ABC123, and a bare room without a value does not spoil the link. Two
  // values are refused even when equal, as are a port other than the scheme's own, a user name and
  // a longer host.
  const std::pair<const char*, const char*> cases[] = {
      {"https://vusk.example/join/abc123", "ABC123"},
      {"http://VUSK.example:80/join/ABC123?from=chat", "ABC123"},
      {"https://vusk.example/?a=1&room=%41bc123&room", "ABC123"},
      {"https://vusk.example/?room=ABC123&room=ABC123", ""},
      {"https://vusk.example/?room=%zzC123", ""},
      {"https://vusk.example/play?room=ABC123", ""},
      {"https://vusk.example/join/ABC123/more", ""},
      {"https://vusk.example:8443/join/ABC123", ""},
      {"https://anna@vusk.example/join/ABC123", ""},
      {"https://vusk.example.test/join/ABC123", ""},
      {"ftp://vusk.example/join/ABC123", ""},
      {"ABC123", ""},
  };
  for (const auto& [link, code] : cases) {
    EXPECT_EQ(Networking::RoomCodeOfLink(link, {.webHost = "vusk.example"}).value_or(""), code) << link;
  }
}

TEST_F(Invitation, ACopiedLinkOpensTheRoomInAGameThatItLaunches) {
  anna.Launch().Rooms().Create("race", "Анна");
  WaitForStatus(anna, RoomStatus::Waiting);
  anna.Press("IconButton Links");
  EXPECT_FALSE(anna.Shows("Пригласить по логину"));
  anna.PressText("Скопировать приглашение");

  boris.arguments = {anna.device.Clipboard()};
  boris.Launch();
  WaitForPlay(boris);
  EXPECT_EQ(RoomOf(boris).code, RoomOf(anna).code);
  EXPECT_TRUE(boris.App().IsRace());
}

TEST_F(Invitation, ALinkAsksBeforeItLeavesARankedGame) {
  LaunchSignedIn(anna, "anna", 100);
  RoomSeat host = FundedSeat("boris");
  JoinRankedRace(host);
  const std::string link = LinkTo(rival.Create(DuelType::Classic).code);

  anna.OpenLink(link);
  anna.WaitForText("После начала рейтинговой партии выход считается поражением.");
  anna.PressText("Остаться");
  world.Run(2);
  EXPECT_TRUE(anna.App().CanPlay());

  // Also when the link launches the game, which does not know yet what its stored room is.
  anna.Kill();
  anna.arguments = {link};
  anna.Launch();
  anna.WaitForSheet("notification-invite");
  // Still playing: launching from the link has not forfeited the match before the player answers.
  EXPECT_EQ(host.Poll().matchStatus, RoomStatus::Playing);

  anna.PressText("Перейти к приглашению");
  WaitForRoom(anna, rival.code);
  // Leaving counts as a defeat, so the win goes to the host at index 0.
  EXPECT_EQ(host.Poll().winnerIndex, 0);
}

TEST_F(Invitation, ByLoginArrivesOnceHoweverOftenItIsRetried) {
  LaunchSignedIn(anna, "anna");
  const TestPlayer invited = server.Register("boris");
  const std::string requestId = server.NewId();
  const auto invite = [&](const std::string& login) {
    std::optional<std::string> answer;
    anna.App().Rooms().InvitePlayer(login, requestId, [&](bool, const std::string& message) { answer = message; });
    anna.WaitFor("an answer", [&] { return answer.has_value(); });
    return *answer;
  };
  EXPECT_EQ(invite("boris"), "Приглашения доступны в ожидающей комнате аккаунта.");

  OpenRankedConnection(anna, DuelType::Classic);
  anna.PressText("Отдельная комната · пригласить");
  anna.WaitForText("Пригласить по логину");
  EXPECT_TRUE(invite("bo-ris").starts_with("Укажи уникальный логин друга"));
  // The server takes this invitation and only its answer is lost. The retry carries the same
  // request id, so the inbox must hold one entry, which is shown below by the first and last match
  // being at the same place.
  anna.network.FailNext("/invite", Fault::LoseReply());
  EXPECT_EQ(invite("boris"), "Не удалось отправить приглашение. Повтор безопасен.");
  EXPECT_EQ(invite(" @@Boris "), "Приглашение отправлено · @boris");

  const std::string inbox = server.Get("/api/notifications", invited.token).body;
  const std::string action = "\"roomCode\":\"" + RoomOf(anna).code;
  EXPECT_NE(inbox.find(action), std::string::npos) << inbox;
  EXPECT_EQ(inbox.find(action), inbox.rfind(action));
}

TEST_F(Invitation, ByLoginLeavesTheOpenLobbyOnceThePartnerHasCome) {
  LaunchSignedIn(anna, "anna");
  OpenRankedConnection(anna, DuelType::Classic);
  anna.PressText("Отдельная комната · пригласить");
  anna.WaitForText("Пригласить по логину");
  RoomSeat partner = FundedSeat("boris");
  partner.Join(RoomOf(anna).code);
  anna.WaitFor("a second player", [&] { return RoomOf(anna).players.size() == 2; });
  // Two more frames let the sheet follow the room's new state; it must drop the button without
  // closing.
  world.Frames(2);
  EXPECT_TRUE(anna.App().sheets.IsOpen("room-lobby"));
  EXPECT_FALSE(anna.Shows("Пригласить по логину"));
}

TEST_F(Invitation, TheOnlineCountIsUnknownWhileItCannotBeTrusted) {
  const Networking::RoomClient& rooms = anna.Launch().Rooms();
  EXPECT_EQ(rooms.OnlineCount(), -1);
  world.Run(3);
  EXPECT_GE(rooms.OnlineCount(), 0);

  world.frameSeconds = 1;
  anna.network.FailNext("/api/online", Fault::Answer(503));
  // With one-second frames, 61 seconds need 61 frames and are long enough for the next count
  // request to meet the fault.
  world.Run(61);
  EXPECT_EQ(rooms.OnlineCount(), -1);
  anna.network.FailNext("/api/online", Fault::Answer(200, R"({"count":7,"approximate":true})"));
  world.Run(61);
  EXPECT_EQ(rooms.OnlineCount(), 7);
  anna.Pause();
  EXPECT_EQ(rooms.OnlineCount(), -1);
}

}  // namespace
}  // namespace Vusk::Testing
