/*
 * Takes rewarded videos from the availability check through an attempt to its confirmed reward,
 * for daily coins and for hints. An attempt is saved on disk and passes from requested to watched:
 * before that it can be cancelled, afterwards it can only be confirmed. The tests break each step
 * and check that the reward comes once. A hint attempt is also tied to the run that asked for it,
 * so that run's submission or abandonment waits for the attempt to end.
 */
#include "base/lists.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* RewardFile = ".rewarded-ad.json";

class Rewarded : public AccountTest {
 protected:
  using Result = std::optional<RewardedResult>;

  // Begin refuses to work without a known availability, so each test starts with a fresh status.
  Rewarded() { EXPECT_TRUE(Ask(&AccountClient::RefreshRewarded).value); }

  Answer<std::optional<RewardedAttempt>> Begin(const char* purpose) {
    return Ask<std::optional<RewardedAttempt>>(&AccountClient::BeginRewarded, purpose);
  }
  /// Gives the id of an attempt for a hint in a new run of the first level.
  std::string BeginHint() {
    Client().BeginRun(Level(1));
    return Begin("hint").value.value().id;
  }
  Answer<Result> Watched(const std::string& attemptId) {
    return Ask<Result>(&AccountClient::MarkAndCompleteRewarded, attemptId);
  }
  Answer<Result> Retry() { return Ask<Result>(&AccountClient::RetryPendingRewarded); }
  // The empty id stands for whichever attempt is pending, which matters when its id did not reach
  // the client.
  Verdict Cancel() { return Ask(&AccountClient::CancelRewarded, ""); }

  const Testing::TestPlayer anna = SignIn("anna");
};

TEST_F(Rewarded, TheStatusIsKeptForAWhileAndLapsesAtMidnight) {
  EXPECT_TRUE(Ask(&AccountClient::RefreshRewarded).value);
  EXPECT_EQ(SentTo("/api/ads/status"), 1);
  // Twelve hours carry the clock past midnight, so the status fetched earlier no longer counts.
  world.clock.Advance(12 * 3600);
  EXPECT_EQ(Begin("daily").message, "Сначала проверь доступность рекламы при подключении.");

  Tamper<RewardedEnvelope>("/status", [](RewardedEnvelope& reply) { reply.ads->trust = "server"; });
  world.Frames();
  EXPECT_EQ(Ask(&AccountClient::RefreshRewarded).message, "Не удалось прочитать доступность рекламы.");
  // A failed check is followed by a short wait, during which another one is turned down.
  EXPECT_EQ(Ask(&AccountClient::RefreshRewarded).message, "Повтори проверку рекламы через несколько секунд.");
}

TEST_F(Rewarded, AWatchedVideoIsPaidOnceWhateverInterruptsItsConfirmation) {
  const RewardedAttempt attempt = Begin("daily").value.value();
  EXPECT_EQ(attempt.slotId, 2090672);
  // An id that does not match the pending attempt marks nothing as watched, so Retry has nothing
  // to confirm either.
  EXPECT_FALSE(Watched("some-other-attempt").value || Retry().value);
  phone.network.FailNext("/complete", Fault::LoseReply());
  EXPECT_EQ(Watched(attempt.id).message, std::string(Offline) + " Повтор подтверждения безопасен.");

  Crash();
  // The watched state was saved, so it survives the restart. Until it is confirmed it blocks
  // cancelling, a new attempt, the daily reward and deletion of the account.
  EXPECT_EQ(Cancel().message, "Просмотр завершён. Повтори подтверждение награды.");
  EXPECT_EQ(Begin("daily").message, "Сначала подтверди сохранённую награду за просмотр.");
  EXPECT_FALSE(Ask(&AccountClient::ClaimDailyReward).value || Ask(&AccountClient::DeleteAccount, Password, true).value);
  // The reward is 50 coins, so a receipt for 51 is refused and the attempt stays pending.
  Tamper<RewardedResult>("/complete", [](RewardedResult& result) { result.coins = 51; });
  EXPECT_EQ(Retry().message, "Не удалось прочитать награду. Повтор подтверждения безопасен.");
  RevokeToken();
  Retry();
  Login("anna");

  EXPECT_EQ(Retry().value.value().coins, 50);
  EXPECT_EQ(Client().Economy()->wallet.coins, 50);
  EXPECT_FALSE(HasFile(anna, RewardFile));
  EXPECT_EQ(Begin("daily").message, "Рекламные 50 монет сегодня уже получены. Следующая награда — после 00:00 МСК.");
}

TEST_F(Rewarded, AnAttemptWhoseReplyWasOfNoUseIsRecoveredInOrderToCancelIt) {
  // The server has opened the attempt, but the client rejects a reply whose slot does not fit the
  // daily purpose.
  Tamper<RewardedEnvelope>("/attempt", [](RewardedEnvelope& reply) { reply.attempt->slotId = HintRewardedSlot; });
  EXPECT_EQ(Begin("daily").message, "Не удалось прочитать запрос рекламы. Повтор безопасен.");
  EXPECT_EQ(Begin("hint").message, "Сначала отмени предыдущий запрос рекламы.");
  phone.network.FailNext("/cancel", Fault::Answer(503));
  EXPECT_FALSE(Cancel().value);
  EXPECT_TRUE(Cancel().value);
  // Cancelling needs the attempt's id, so the first Cancel repeats the original request to learn
  // it. The second Cancel already has it, hence two requests and not three.
  EXPECT_TRUE(SentAlike("/attempt", 2));
  EXPECT_FALSE(Client().HasPendingRewarded() || HasFile(anna, RewardFile));
}

TEST_F(Rewarded, AHintIsRecordedOnceEvenWhenItsReceiptHasToBeRepeated) {
  const std::string attemptId = BeginHint();
  // The reward is confirmed and the hint recorded, but the attempt's file cannot be cleared. Retry
  // goes through the confirmation again and must not add a second hint to the journal.
  FailRemovals();
  EXPECT_EQ(Watched(attemptId).message, "Награда подтверждена. Повтори безопасный запрос, чтобы сохранить квитанцию.");
  phone.files.StopFailing();
  EXPECT_EQ(Retry().value.value().chipId, Level(1).solution.front());
  EXPECT_EQ(Client().ActiveRun()->actions.size(), 1U);
}

TEST_F(Rewarded, AHintForAPositionThatWasLeftIsRecordedButNotShownAndHoldsItsRunBack) {
  const std::string attemptId = BeginHint();
  Dawdle(1);
  EXPECT_EQ(Begin("hint").message, "Рекламная попытка устарела. Отмени её и запроси новую.");
  Finish(Level(1));
  Crash();
  // The finished run is held back, even across the restart, because the pending hint still has to
  // enter its journal.
  EXPECT_EQ(SentTo("/submit"), 0);

  EXPECT_EQ(Watched(attemptId).value.value().chipId, -1);
  Settle();
  // The hint stands before the reset that followed it, at the place where it was asked for; -1
  // above means there is no move to show for the present position.
  EXPECT_EQ(FromJson<Submit>(*phone.network.Sent("/submit").at(0).body)->actions.front().type, "hint");
  EXPECT_EQ(Client().Progression()->client.best.size(), 1U);
}

TEST_F(Rewarded, AHintOnItsWayCountsTowardTheJournalsLimitAndItsRunIsAbandonedOnlyAfterIt) {
  const std::string attemptId = BeginHint();
  // The pending hint holds one place, so this many resets would make MaxActions + 1 and the run
  // ends. Its abandonment waits for the confirmation and then carries exactly MaxActions actions.
  Dawdle(MaxActions);
  EXPECT_EQ(Client().ActiveRun(), nullptr);
  Crash();
  EXPECT_EQ(SentTo("/abandon"), 0);

  EXPECT_TRUE(Watched(attemptId).value);
  Settle();
  EXPECT_EQ(Count(FromJson<RunCancellation>(*phone.network.Sent("/abandon").at(0).body)->actions), MaxActions);
}

TEST_F(Rewarded, AHintNeedsASoloBoardWithRoomInItsJournal) {
  bool shown = false;
  // The callback reads the local variable by reference, so the board can be switched on later. The
  // restart loses the availability, which is why it is refreshed again.
  owner.soloBoardShown = [&] { return shown; };
  Crash();
  Ask(&AccountClient::RefreshRewarded);
  Client().BeginRun(Level(1));
  EXPECT_TRUE(Begin("hint").message.starts_with("Рекламная подсказка доступна в подключённой одиночной попытке."));

  shown = true;
  const Heard<std::optional<RewardedAttempt>> heard;
  Client().BeginRewarded("hint", heard);
  // The journal fills up while the request is on its way, so the attempt has no room for its hint
  // when the reply comes and is not kept.
  Dawdle(MaxActions - 1);
  EXPECT_EQ(Await(heard).message, "Попытка сменилась.");
  EXPECT_FALSE(Client().HasPendingRewarded());
}

TEST_F(Rewarded, AConfirmationThatWaitsTooLongKeepsItsReward) {
  const std::string attemptId = Begin("daily").value.value().id;
  // The slow run requests hold up the confirmation until it gives up waiting. The watched state is
  // saved by then, so a later Retry still collects the reward.
  phone.network.FailAlways("/api/runs", Fault::Delay(12));
  Solve(1);
  world.Frames(2);
  EXPECT_TRUE(Watched(attemptId).message.starts_with("Просмотр сохранён."));
  EXPECT_TRUE(Client().PendingRewardedEarned());
  EXPECT_TRUE(Retry().value);
}

}  // namespace
}  // namespace Vusk::Networking
