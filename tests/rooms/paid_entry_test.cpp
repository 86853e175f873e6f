/*
 * Follows the 20-coin stake of a ranked race from the confirmation sheet to the server's wallet
 * and back. The entry request is written to a file of the account before it is sent, and the file
 * stays until the server has clearly accepted or refused it. Until then every attempt repeats the
 * same request, which is how a player is charged once despite lost replies and restarts. The tests
 * break single steps and compare the file, the phone's wallet and the server's coins. The last
 * test checks on its own which stored entries are accepted at all.
 */
#include "player/wallet/player_wallet.hpp"
#include "rooms/client/entry/ranked_entry_command.hpp"
#include "rooms/client/session/room_session_store.hpp"
#include "tests/rooms/rooms_test.hpp"

namespace Vusk::Testing {
namespace {

class PaidEntry : public RoomsTest {
 protected:
  // With 100 coins to start, 80 means exactly one stake is out and 60 would mean a double charge.
  void SetUp() override { account = LaunchSignedIn(anna, "anna", 100); }

  void AskForRace() {
    OpenRankedConnection(anna, DuelType::Race);
    anna.PressText("Отдельная комната · пригласить");
  }

  // While this file exists, an entry is unfinished. It belongs to one account id, so another
  // player on the same phone does not inherit it.
  bool EntryOnDisk() { return anna.files.Exists(anna.App().Account().AccountFile(account.id, ".ranked-entry.json")); }
  // The server's own figure, which can be ahead of the wallet shown on the phone.
  int Coins() { return server.WalletOf("anna").coins; }

  TestPlayer account;
};

TEST_F(PaidEntry, CostsNothingUntilConfirmedAndComesBackOnLeavingBeforeTheStart) {
  AskForRace();
  anna.PressText("Отмена");
  EXPECT_EQ(anna.SheetKind(), "ranked-modes");
  EXPECT_TRUE(anna.network.Sent("/api/rooms").empty());

  AskForRace();
  // The request is held on its way for a second, which opens a moment to see the order: the file
  // is already written while the server still has all 100 coins.
  anna.network.FailNext("/api/rooms", Fault::DelayRequest(1));
  anna.PressText(PayCaption);
  EXPECT_TRUE(EntryOnDisk());
  EXPECT_EQ(Coins(), 100);
  anna.WaitForText("Взнос: 20 монет · приз победителю: 40. Монеты внесены.");
  EXPECT_FALSE(EntryOnDisk() || anna.App().gameVisible);
  EXPECT_EQ(anna.App().Wallet().WalletCoins(), 80);

  anna.PressText("Выйти из комнаты");
  anna.WaitFor("the refund", [&] { return anna.App().Wallet().WalletCoins() == 100; });
}

// The wish to leave is stored, so it outlives failed requests and a killed game and is repeated
// until the server takes it.
TEST_F(PaidEntry, ComesBackWhenTheLeaveGetsThroughOnlyLaterAlsoAcrossARestart) {
  AskForRace();
  anna.PressText(PayCaption);
  anna.WaitForText("Взнос: 20 монет · приз победителю: 40. Монеты внесены.");
  ASSERT_EQ(anna.App().Wallet().WalletCoins(), 80);

  // Until the server reads the leave it holds the stake, and it would until the room expires, half an hour on.
  anna.network.FailNext("/leave", Fault::LoseRequest());
  // Status 200 alone is not enough: a body that is not the expected answer counts as a failed
  // leave.
  anna.network.FailNext("/leave", Fault::Answer(200, "<html>"));
  anna.network.FailNext("/leave", Fault::Answer(503));
  anna.PressText("Выйти из комнаты");
  world.Run(1);
  EXPECT_TRUE(Stored(anna, Networking::RoomSessionStore::LeftSessionKey));
  anna.Kill();
  anna.Launch();
  anna.WaitFor("the refund", [&] { return Coins() == 100 && anna.App().Wallet().WalletCoins() == 100; }, 60);
  // Three failed attempts and the one that got through.
  EXPECT_EQ(anna.network.Sent("/leave").size(), 4);
  EXPECT_EQ(server.Coins().inEscrow, 0);
  EXPECT_TRUE(anna.App().Account().EconomyFresh());
  EXPECT_FALSE(Stored(anna, Networking::RoomSessionStore::LeftSessionKey));
}

// The server takes the stake but the phone sees only an error, so it cannot know whether it has
// paid. The entry stays pending and blocks other rooms until it is recovered.
TEST_F(PaidEntry, AnsweredWith500IsChargedOnceAlsoAcrossARestart) {
  AskForRace();
  // Only the reply is replaced: the server still handles the request, as the 80 coins below show.
  anna.network.FailNext("/api/rooms", {.reply = HttpResponse{.status = 500}});
  anna.PressText(PayCaption);
  anna.WaitForText("Нет связи с сервером.");
  EXPECT_EQ(Coins(), 80);
  anna.App().Rooms().CreateDuel("duel", "anna", DuelType::Classic);
  EXPECT_EQ(anna.ToastText(), "Сначала восстанови незавершённый платный вход в гонку.");

  anna.Kill();
  server.Restart();
  anna.Launch();
  WaitForIdleAccount(anna);
  OpenDuelLobby(anna);
  anna.PressText("Восстановить платный вход");
  WaitForStatus(anna, RoomStatus::Waiting);

  const std::vector<HttpRequest> sent = anna.network.Sent("/api/rooms");
  // The phone may retry on its own before the button is pressed, so the number of requests is only
  // bounded from below.
  ASSERT_GE(sent.size(), 2);
  // The whole body is equal, request id included, so the server can match the repeat with the
  // entry it has already charged.
  EXPECT_EQ(sent[1].body, sent[0].body);
  EXPECT_EQ(Coins(), 80);
  EXPECT_EQ(server.Coins().inEscrow, 20);
  EXPECT_FALSE(EntryOnDisk());
}

// Errors that may pass, and a 200 without a usable room, leave the entry on disk. Only the 409
// removes it, and it comes last because the other cases need the file.
TEST_F(PaidEntry, IsKeptUntilTheServerRefusesItForGood) {
  AskForRace();
  // The request never reaches the server, which leaves an entry on disk for the loop to resend.
  anna.network.FailNext("/api/rooms", Fault::LoseRequest());
  anna.PressText(PayCaption);
  world.Run(1);
  for (const auto& [status, kept] : {std::pair(401, true), {408, true}, {429, true}, {200, true}, {409, false}}) {
    // Forgetting the traffic makes `at(0)` the first request of this round.
    anna.network.ForgetSent();
    anna.network.FailNext("/api/rooms", Fault::Answer(status));
    anna.App().Rooms().Join("ABC123", "anna");  // Any join resends the entry instead.
    world.Run(1);
    // The request goes to the stored entry's address, not to /api/rooms/ABC123/join.
    EXPECT_EQ(TargetOf(anna.network.Sent("/api/rooms").at(0)), "/api/rooms") << status;
    EXPECT_EQ(EntryOnDisk(), kept) << status;
  }
}

// No coin may be staked without a record on disk, so a failed write stops the request. Terms other
// than the known ones stop it too: here a fee of 25 instead of 20, before any confirmation sheet
// opens.
TEST_F(PaidEntry, IsNotSentWhenItCannotBeWrittenOrItsTermsHaveChanged) {
  AskForRace();
  anna.files.FailWrites(".ranked-entry.json");
  anna.PressText(PayCaption);
  EXPECT_EQ(anna.ToastText(), "Не удалось сохранить запрос входа. Монеты не списаны. Освободи место и повтори.");
  EXPECT_TRUE(anna.network.Sent("/api/rooms").empty());

  const Networking::RoomPreview dearer{
      .code = "ABC123", .duelType = "race", .ranked = true, .entryFee = 25, .prize = 40};
  anna.network.FailNext("/preview", Fault::Answer(200, ToJson(dearer)));
  anna.App().Rooms().Join("ABC123", "anna");
  anna.WaitForText("Условия гонки изменились. Обнови игру.");
  EXPECT_EQ(anna.SheetKind(), "");
}

// One coin short: the check happens on the phone, and the player stays on the sheet where the
// choice was made.
TEST_F(PaidEntry, NeedsTwentyCoins) {
  LaunchSignedIn(boris, "boris", 19);
  OpenRankedConnection(boris, DuelType::Race);
  boris.PressText("Отдельная комната · пригласить");
  EXPECT_EQ(boris.ToastText(), "Для участия нужно 20 монет. Забери подарок дня или пройди новые уровни.");
  EXPECT_EQ(boris.SheetKind(), "ranked-connection");
}

// Anna's own status is Finished while the match is still Playing. Her stake is not settled yet, so
// opening the ranked modes leads back to the lobby of the running race.
TEST_F(PaidEntry, HoldsTheRacerWhoFinishedFirstUntilTheRaceIsOver) {
  RoomSeat host = FundedSeat("boris");
  JoinRankedRace(host);
  PlayToTheEnd(anna);
  ASSERT_EQ(RoomOf(anna).matchStatus, RoomStatus::Playing);
  EXPECT_EQ(anna.SheetKind(), "");

  anna.App().Ranked().OpenRankedModes();
  EXPECT_EQ(anna.SheetKind(), "room-lobby");
  EXPECT_EQ(anna.ToastText(), "Сначала заверши текущую рейтинговую игру.");
}

// Each refused case breaks one rule: a duel type other than race, a fee other than 20, an
// upper-case id, a body whose id differs from the command's, a lower-case room code, or an address
// that is no room entry.
TEST(StoredRankedEntry, IsOnlyEverTheKnownStakeUnderItsOwnId) {
  const std::string id(32, 'a');
  const std::string upperId(32, 'A');
  const auto join = [](int fee, const std::string& requestId) {
    return ToJson(Networking::JoinBody{"anna", fee, requestId});
  };
  const auto create = [&](const char* duelType) {
    return ToJson(Networking::RankedCreateBody{.duelType = duelType, .entryFee = 20, .requestId = id});
  };
  const std::pair<Networking::RankedEntryCommand, bool> cases[] = {
      {{"anna", "/api/rooms", create("race"), id}, true},
      {{"anna", "/api/rooms/ABC123/join", join(20, id), id}, true},
      {{"anna", "/api/rooms", create("classic"), id}, false},
      {{"anna", "/api/rooms/ABC123/join", join(25, id), id}, false},
      {{"anna", "/api/rooms/ABC123/join", join(20, upperId), upperId}, false},
      {{"anna", "/api/rooms/ABC123/join", join(20, std::string(32, 'b')), id}, false},
      {{"anna", "/api/rooms/abc123/join", join(20, id), id}, false},
      {{"anna", "/api/account/delete", join(20, id), id}, false},
  };
  for (const auto& [command, valid] : cases) {
    EXPECT_EQ(ValidRankedEntry(command), valid) << ToJson(command);
  }
}

}  // namespace
}  // namespace Vusk::Testing
