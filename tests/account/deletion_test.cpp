/*
 * Follows the deletion of an account from the password to the server's receipt. The client writes
 * the request to a file before sending it and keeps it until the outcome is certain, so most tests
 * break one step on that path: the write, the request, the reply, the receipt or the removal of
 * the file. They then check three things against each other: the server's account, the pending
 * request and the files on the phone.
 */
#include "account/wire/deletion.hpp"

#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* CommandFile = ".delete-account.json";

class Deletion : public AccountTest {
 protected:
  Verdict Delete(const std::string& password) { return Ask(&AccountClient::DeleteAccount, password, true); }
  // Asks with the token from registration, not the phone's own, so it still answers after
  // RevokeToken.
  bool ExistsOnServer() { return server.Get("/api/account", anna.token).status == Server::Status::Ok; }

  const Testing::TestPlayer anna = SignIn("anna");
};

TEST_F(Deletion, WhoseReplyIsLostCompletesAfterARestartAndLeavesOnlyWhatIsNotTheAccounts) {
  Solve(1);
  Settle();
  const std::map<std::string, std::string> others = {{"/data/vusk-save-v3.json", "guest save"},
                                                     {Client().AccountFile("boris", ".practice.json"), "other"}};
  // These belong to the guest and to another account and must survive; the replays set aside below
  // belong to anna and must go.
  phone.files.contents.insert(others.begin(), others.end());
  phone.files.contents[FileOf(anna, ".replays.json.corrupt")] = "moved aside";

  // The server carries out the deletion, but the client cannot know it.
  phone.network.FailNext("/delete", Fault::LoseReply());
  EXPECT_FALSE(Delete(Password).value);
  EXPECT_FALSE(ExistsOnServer());
  // The request is kept on disk without the password.
  EXPECT_EQ(phone.files.Read(FileOf(anna, CommandFile)).find(Password), std::string::npos);
  const std::string requestId = Client().PendingDeletionRequestId();

  phone.network.ForgetSent();
  Crash();
  Client().Refresh();
  Client().Logout();
  // While the outcome is open, neither Refresh nor Logout sends anything, even after a minute.
  world.Run(60);
  EXPECT_EQ(SentTo(""), 0);
  EXPECT_EQ(Client().Status(), "Удаление не подтверждено. Повтори сохранённый запрос в профиле.");
  EXPECT_EQ(Client().PendingDeletionRequestId(), requestId);
  // The server may already have acted, so the request can no longer be withdrawn.
  EXPECT_FALSE(Client().CancelPendingDeletion());

  // Repeats the stored request under its old id, and the server confirms it although the account
  // is gone.
  const Verdict verdict = Delete("");
  EXPECT_TRUE(verdict.value);
  EXPECT_EQ(verdict.message, "Аккаунт удалён. Гостевой путь сохранён.");
  phone.Close();
  // Compares the whole disk, so any leftover file of anna's fails the test.
  EXPECT_EQ(phone.files.contents, others);
}

TEST_F(Deletion, IsNotSentUnlessConfirmedAuthorisedAndWritten) {
  EXPECT_EQ(Ask(&AccountClient::DeleteAccount, Password, false).message, "Подтверди удаление аккаунта.");
  EXPECT_EQ(Delete("").message, "Введи текущий пароль аккаунта.");
  phone.files.FailWrites(CommandFile);
  EXPECT_EQ(Delete(Password).message, "Не удалось сохранить запрос. Аккаунт не удалён; освободи место и повтори.");
  EXPECT_FALSE(Client().HasPendingDeletion());
  // Left unanswered on purpose: the client is still busy with it when the deletion is asked for.
  Client().ClaimDailyReward({});
  EXPECT_EQ(Delete(Password).message, "Дождись завершения текущего запроса.");
  EXPECT_EQ(SentTo("/delete"), 0);
}

TEST_F(Deletion, AWrongPasswordIsFinalOnlyWhenNoEarlierAttemptIsInDoubt) {
  EXPECT_EQ(Delete("not-mine").message, "Пароль не подошёл. Аккаунт сохранён; введи текущий пароль.");
  EXPECT_FALSE(Client().Busy() || HasFile(anna, CommandFile));

  // The server never sees this request, but to the client it looks just like a lost reply. A later
  // refusal therefore proves nothing about the first attempt, and the request stays pending until
  // the right password settles it.
  phone.network.FailNext("/delete", Fault::LoseRequest());
  Delete(Password);
  EXPECT_TRUE(Delete("").message.starts_with("Квитанция пока не получена."));
  EXPECT_TRUE(Client().HasPendingDeletion() && ExistsOnServer());
  EXPECT_TRUE(Delete(Password).value);
  EXPECT_FALSE(ExistsOnServer());
}

TEST_F(Deletion, NeedsTheReceiptOfItsOwnRequest) {
  const std::function<void(DeletionReceipt&)> forgeries[] = {[](DeletionReceipt& r) { r.requestId += "0"; },
                                                             [](DeletionReceipt& r) { r.deletedAt = 0; },
                                                             [](DeletionReceipt& r) { r.deleted = false; }};
  // Each forgery spoils one field of a real receipt. The first pass already deletes the account,
  // and the later ones repeat the same pending request.
  for (const auto& forge : forgeries) {
    Tamper("/delete", forge);
    EXPECT_FALSE(Delete(Password).value);
    EXPECT_TRUE(Client().HasPendingDeletion());
  }
}

TEST_F(Deletion, ARefusalWhoseFileIsStuckCanBeCancelledAndEverythingResumes) {
  // Two reads are under way when the deletion begins; both must work again after it is cancelled.
  phone.network.FailNext("/api/notifications", Fault::Delay(1));
  phone.network.FailNext("/api/profile", Fault::Delay(1));
  Client().RequestNotifications();
  Client().LoadPlayerProfile();
  // The server refuses the wrong password, but the request's file cannot be removed, so the
  // deletion stays pending and has to be cancelled by hand.
  FailRemovals();
  Delete("not-mine");
  Settle();
  ASSERT_TRUE(Client().CanCancelDeletion());
  EXPECT_FALSE(Client().CancelPendingDeletion());

  phone.files.StopFailing();
  EXPECT_TRUE(Client().CancelPendingDeletion());
  EXPECT_TRUE(Ask(&AccountClient::RequestNotifications).value);
  Client().LoadPlayerProfile();
  Settle();
  EXPECT_TRUE(Client().PlayerProfileFresh());
  // The restart shows that the file is gone, not just the copy in memory.
  Crash();
  EXPECT_FALSE(Client().HasPendingDeletion());
}

TEST_F(Deletion, WithARevokedTokenSignsOutAndKeepsTheAccount) {
  RevokeToken();
  EXPECT_EQ(Delete(Password).message, "Сессия недействительна. Войди снова; удаление не подтверждено.");
  EXPECT_FALSE(Client().IsSignedIn() || HasFile(anna, CommandFile));
  EXPECT_TRUE(ExistsOnServer() && HasFile(anna, ".replays.json"));
}

}  // namespace
}  // namespace Vusk::Networking
