/*
 * Drives hint requests through the client against a test server and compares three things: the
 * answer, the wallet, and the action journal of the active run. The fixture starts a run for a
 * player who owns one hint. Each test then disturbs the request with network faults, a change of
 * position or run, or a nearly full journal.
 */
#include "base/lists.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

class Hints : public AccountTest {
 protected:
  // Members are initialised before this body runs, so the player is signed in and level is bound
  // when the run begins.
  Hints() { Client().BeginRun(level); }

  Answer<int> Hint() { return Ask<int>(&AccountClient::RequestHint); }
  std::vector<std::string> Journal() const {
    std::vector<std::string> types;
    std::ranges::transform(Client().ActiveRun()->actions, std::back_inserter(types), &ReplayAction::type);
    return types;
  }

  const Testing::TestPlayer anna = SignIn("anna", 0, 1);
  const Core::Level& level = Level(1);
};

TEST_F(Hints, OpenTheRunArePaidForAndSpoilTheCleanResult) {
  EXPECT_EQ(Hint().value, level.solution.front());
  EXPECT_EQ(Client().Economy()->wallet.hints, 0);
  EXPECT_EQ(Hint().message, "Подсказки закончились. Забери ежедневную награду.");
  Finish(level);
  Settle();
  EXPECT_EQ(Client().Progression()->client.best.size(), 1U);
  EXPECT_TRUE(Client().Progression()->client.cleanBest.empty());
  EXPECT_EQ(Hint().message, "Попытка не подключена к облаку. Начни уровень заново при подключении.");
}

TEST_F(Hints, WhoseReplyIsLostAreChargedOnceAndRecordedWhereTheyWereAsked) {
  phone.network.FailNext("/hint", Fault::LoseReply());
  phone.network.FailNext("/hint", Fault::Garbage());
  EXPECT_EQ(Hint().message, Offline);
  EXPECT_EQ(Hint().message, "Не удалось прочитать подсказку. Повтори запрос без двойного расхода.");
  // The reset moves the run off the position the hint was asked for. The repeated request is
  // therefore answered with -1, while the journal still gets "hint" ahead of "reset".
  Dawdle(1);

  const Answer<int> late = Hint();
  EXPECT_EQ(late.value, -1);
  EXPECT_EQ(late.message, "Получена подсказка для предыдущей позиции. Запроси следующий ход для текущей.");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"hint", "reset"}));
  EXPECT_TRUE(SentAlike("/hint", 3));
  EXPECT_EQ(server.WalletOf("anna").hints, 0);
}

TEST_F(Hints, ThatAreRefusedForGoodAreForgotten) {
  phone.network.FailNext("/hint", Fault::Answer(409));
  Hint();
  EXPECT_EQ(Client().ActiveRun()->pendingHintId, "");
  EXPECT_EQ(Hint().message, "Для облачной подсказки подключи и синхронизируй профиль.");
}

TEST_F(Hints, ForAnAttemptThatWasLeftOnlyUpdateTheWallet) {
  Settle();
  const Heard<int> heard;
  Client().RequestHint(heard);
  // The new run replaces the one that asked before the reply arrives. The charge still shows in
  // the wallet, but the new journal must stay empty.
  Client().BeginRun(level);
  EXPECT_EQ(Await(heard).message, "Попытка сменилась.");
  EXPECT_EQ(Client().Economy()->wallet.hints, 0);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(Hints, NeedRoomInTheJournal) {
  Dawdle(MaxActions - 1);
  EXPECT_EQ(Hint().message, "Очень длинная попытка. Начни заново для облачной подсказки.");
}

TEST_F(Hints, OnTheirWayCountTowardTheJournalsLimit) {
  Settle();
  const Heard<int> fitting;
  Dawdle(MaxActions - 2);
  Client().RequestHint(fitting);
  Finish(level);
  // Losing submissions keeps the finished run in place to be counted: MaxActions - 2 resets, one
  // hint and one winning move make MaxActions.
  phone.network.FailAlways("/submit", Fault::LoseRequest());
  Await(fitting);
  ASSERT_EQ(Count(Journal()), MaxActions);
  phone.network.StopFailing();
  server.Grant("anna", 0, 1);
  Crash();
  EXPECT_EQ(Client().Progression()->client.best.size(), 1U);

  Client().BeginRun(level);
  Settle();
  Dawdle(MaxActions - 2);
  Client().RequestHint({});
  // The pending hint already holds a place: MaxActions - 2 + 1 + 2 is MaxActions + 1, so the run
  // is dropped.
  Dawdle(2);
  EXPECT_EQ(Client().ActiveRun(), nullptr) << "With the hint, that would have been one action too many";
}

}  // namespace
}  // namespace Vusk::Networking
