/*
 * Claims quest rewards through the client and checks that a reward is paid once, whatever happens
 * to the reply. A claim is kept in a file until the server confirms or refuses it, and while it
 * exists any further claim resumes it. The tests interrupt that path with lost replies, restarts,
 * an expired session and altered envelopes, then compare receipt, wallet and file.
 */
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* ClaimFile = ".quest-claim.json";

class Quests : public AccountTest {
 protected:
  /// Completes the quests for stars and for a streak.
  Quests() {
    // Five first clears also bring 25 coins, the base of the wallet sums below.
    for (int id = 1; id <= 5; ++id) {
      Solve(id);
    }
    Settle();
    EXPECT_TRUE(Ask(&AccountClient::RequestQuests).value);
  }

  Verdict Claim(const char* questId) { return Ask(&AccountClient::ClaimQuest, questId); }

  const Testing::TestPlayer anna = SignIn("anna");
};

TEST_F(Quests, AnInterruptedClaimIsResumedWhateverIsTappedAndPaidOnce) {
  EXPECT_EQ(Claim("human_race").message, "Задание ещё не выполнено или награда уже получена.");
  phone.network.FailNext("/claim", Fault::LoseReply());
  EXPECT_EQ(Claim("campaign_stars").message, std::string(Offline) + " Повтор запроса безопасен.");
  Crash();
  ASSERT_TRUE(Client().HasPendingQuestClaim());

  // The tap names another quest, but the saved claim for campaign_stars is sent again. The wallet
  // confirms it: 30 coins and a hint were added, not the 90 coins of perfect_streak.
  EXPECT_TRUE(Claim("perfect_streak").value);
  EXPECT_TRUE(SentAlike("/claim", 2));
  EXPECT_EQ(Client().LastQuestClaimReceipt()->questId, "campaign_stars");
  EXPECT_EQ(Client().LastQuestClaimOwner(), anna.id);
  EXPECT_EQ(Client().Economy()->wallet, (Core::WalletBalance{25 + 30, 1}));
  EXPECT_FALSE(Claim("campaign_stars").value || HasFile(anna, ClaimFile));
}

TEST_F(Quests, AClaimOutlivesItsSessionButNotARefusal) {
  // A 403 is final: the server's own message is shown and the saved claim is dropped. The expired
  // session below keeps the claim instead.
  phone.network.FailNext("/claim", Fault::Answer(403, R"({"message":"Нельзя."})"));
  EXPECT_EQ(Claim("perfect_streak").message, "Нельзя.");
  EXPECT_FALSE(HasFile(anna, ClaimFile));

  RevokeToken();
  Claim("perfect_streak");
  EXPECT_EQ(Client().Status(), "Сессия истекла. Войди снова и повтори награду задания.");
  SignIn("boris");
  // The claim and the quests belong to anna, so neither is visible in this session. Her claim
  // waits for her next login.
  EXPECT_FALSE(Client().HasPendingQuestClaim() || Client().DailyQuests());
  Client().Logout();
  Login("anna");
  EXPECT_TRUE(Ask(&AccountClient::RetryQuestClaim).value);
  EXPECT_EQ(server.WalletOf("anna").coins, 25 + 90);
}

TEST_F(Quests, AProgressionWithoutItsVerifiedPartIsNotShownButTheRewardStands) {
  phone.network.FailNext("/claim", Fault::Edit([](std::string body) {
                           const std::string part = R"("progression":{"client":)";
                           // Makes sure that the edit finds its target; without a match, replace
                           // would throw because of the position npos.
                           EXPECT_NE(body.find(part), std::string::npos);
                           return body.replace(body.find(part), part.size(), R"("progression":{"elsewhere":)");
                         }));
  EXPECT_EQ(Claim("campaign_stars").message, "Награда задания получена.");
  // The five results come from the progression held before the claim. The reply's own is discarded
  // and the profile marked stale, until the refresh during Settle replaces it.
  EXPECT_EQ(Client().Progression()->client.best.size(), 5U);
  EXPECT_FALSE(Client().ProfileFresh());
  EXPECT_EQ(Client().LastQuestClaimReceipt()->questId, "campaign_stars");
  EXPECT_EQ(Client().Economy()->wallet, (Core::WalletBalance{25 + 30, 1}));
  EXPECT_FALSE(HasFile(anna, ClaimFile));

  Settle();
  EXPECT_TRUE(Client().ProfileFresh());
  EXPECT_EQ(Client().Progression()->client.best.size(), 5U);
  EXPECT_EQ(Client().Status(), "Облачный профиль обновлён");
}

TEST_F(Quests, UnsoundRepliesAreRefused) {
  using Change = std::function<void(QuestEnvelope&)>;
  // Flaws in turn: a missing quest, an unknown id, a duplicate, a different version, an impossible
  // progress and a negative reward.
  const Change badQuests[] = {[](QuestEnvelope& e) { e.quests->items.pop_back(); },
                              [](QuestEnvelope& e) { e.quests->items[0].id = "other"; },
                              [](QuestEnvelope& e) { e.quests->items[0] = e.quests->items[1]; },
                              [](QuestEnvelope& e) { e.quests->version = 2; },
                              [](QuestEnvelope& e) { e.quests->items[1].progress = 2; },
                              [](QuestEnvelope& e) { e.quests->items[2].reward.coins = -1; }};
  for (const Change& change : badQuests) {
    Tamper("/api/quests", change);
    EXPECT_EQ(Ask(&AccountClient::RequestQuests).message, "Не удалось прочитать задания.");
  }
  const Change badReceipts[] = {[](QuestEnvelope& e) { e.receipt->reward = {}; },
                                [](QuestEnvelope& e) { e.receipt->date = "2026-03-10"; },
                                [](QuestEnvelope& e) { e.receipt->questId = "human_race"; },
                                [](QuestEnvelope& e) { e.receipt->claimed = false; }};
  for (const Change& change : badReceipts) {
    // The server's real reply is altered on its way, so the claim stays pending after each refusal
    // and the next round repeats it.
    Tamper("/claim", change);
    EXPECT_EQ(Claim("campaign_stars").message, "Не удалось прочитать награду. Повтор запроса безопасен.");
  }
}

}  // namespace
}  // namespace Vusk::Networking
