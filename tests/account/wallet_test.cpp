/*
 * Checks the commands that spend or grant coins and hints, and the rules by which the client
 * accepts a balance. A command is written to a file before it is sent and removed once its outcome
 * is final, so a lost reply or a restart leads to a repeat of the same request, which the server
 * charges once. The tests compare the client's view with the server's wallet and look for that
 * file to tell a pending command from a finished one. Ask() runs the world until the answer
 * arrives and returns its value and message.
 */
#include "account/wire/wallet.hpp"

#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* CommandFile = ".economy-operation.json";

class Wallet : public AccountTest {
 protected:
  Verdict Buy(const char* itemId) { return Ask(&AccountClient::PurchaseCosmetic, itemId); }
  Verdict Retry() { return Ask(&AccountClient::RetryEconomyOperation); }

  // The starting 2000 coins are the base of the sums below: a hint pack for 250 leaves 1750, and
  // chip_pulse for 1000 leaves 1000.
  const Testing::TestPlayer anna = SignIn("anna", 2000);
};

TEST_F(Wallet, APurchaseWhoseReplyIsLostIsChargedOnceAfterBothSidesRestart) {
  // The server has already charged for the pack when the reply is lost. Restarting both sides then
  // shows that the server's record of the command and the phone's file each outlive the process.
  phone.network.FailNext("/hint-pack", Fault::LoseReply());
  EXPECT_EQ(Ask(&AccountClient::PurchaseHints, "hint_5").message,
            std::string(Offline) + " Можно безопасно повторить запрос.");
  server.Restart();
  Crash();
  // A different purchase is refused while one is unresolved, since the file of the first is what
  // makes its repeat harmless.
  EXPECT_EQ(Buy("chip_pulse").message, "Сначала повтори незавершённый запрос. Повтор не спишет ресурсы дважды.");

  EXPECT_EQ(Retry().message, "Запас подсказок пополнен.");
  // Both requests must be alike; a repeat that differed could be taken by the server for a new
  // purchase.
  EXPECT_TRUE(SentAlike("/api/economy/", 2));
  EXPECT_EQ(Client().LastPurchasedHints(), 5);
  EXPECT_EQ(Client().Economy()->wallet, (Core::WalletBalance{1750, 5}));
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{1750, 5}));
  EXPECT_FALSE(HasFile(anna, CommandFile));
  EXPECT_EQ(Retry().message, "Нет незавершённых запросов.");
}

TEST_F(Wallet, TheGiftIsClaimedOnceADay) {
  EXPECT_EQ(Ask(&AccountClient::ClaimDailyReward).message, "Получено: 1 подсказка и 100 монет.");
  EXPECT_EQ(Ask(&AccountClient::ClaimDailyReward).message,
            "Награда сегодня уже получена. Следующая — после 00:00 МСК.");
  // The second claim was refused on the device, from the state the first one returned.
  EXPECT_EQ(SentTo("/claim"), 1);

  world.clock.Advance(24 * 3600);
  // The refresh brings in the server's new day; until then the client's own state says that the
  // gift has been taken.
  Client().Refresh();
  Settle();
  EXPECT_EQ(Ask(&AccountClient::ClaimDailyReward).message, "Получено: 2 подсказки.");
  EXPECT_EQ(Client().LastClaimReward()->day, 2);
}

TEST_F(Wallet, AClaimReplyWithoutARewardReadsAsZeros) {
  // Takes the reward out of a claim that the server did carry out. The claim still succeeds and
  // the balance moves from 2000 to 2100; only the description of the gift falls back to zeros.
  Tamper<EconomyEnvelope>("/claim", [](EconomyEnvelope& reply) { reply.reward.reset(); });
  const Verdict verdict = Ask(&AccountClient::ClaimDailyReward);
  EXPECT_TRUE(verdict.value);
  EXPECT_EQ(verdict.message, "Получено: 0 подсказок.");
  EXPECT_EQ(*Client().LastClaimReward(), Core::DailyReward{});
  EXPECT_EQ(Client().Economy()->wallet.coins, 2100);
}

TEST_F(Wallet, ACommandStaysPendingOnlyWhileItMayYetSucceed) {
  // None of these answers proves that the purchase was refused, so the command stays stored and
  // the balance is marked as not fresh. Buying the same item again resends the command and meets
  // the next fault.
  for (const Fault& fault : {Fault::Answer(425), Fault::Answer(429), Fault::Answer(500), Fault::Garbage("{}")}) {
    phone.network.FailNext("/purchase", fault);
    EXPECT_FALSE(Buy("chip_pulse").value);
    EXPECT_TRUE(HasFile(anna, CommandFile) && !Client().EconomyFresh()) << fault.reply->status;
  }
  EXPECT_EQ(Retry().message, "Покупка добавлена в коллекцию.");

  // This refusal is final, so the file is removed, but the next purchase must wait for a sync.
  EXPECT_TRUE(Buy("chip_void").message.ends_with(" Синхронизируй баланс."));
  EXPECT_FALSE(HasFile(anna, CommandFile));
  EXPECT_EQ(Buy("shape_hex").message, "Для облачных ресурсов нужно подключение. Синхронизируй профиль.");
  Client().Sync();
  Settle();

  RevokeToken();
  Buy("shape_hex");
  EXPECT_FALSE(Client().IsSignedIn() || HasFile(anna, CommandFile));
  // Five attempts and a retry for chip_pulse cost 1000 once, and neither later purchase was
  // charged.
  EXPECT_EQ(server.WalletOf("anna").coins, 1000);
}

TEST_F(Wallet, StorageFailuresNeitherSendUnwrittenNorChargeTwice) {
  // A command that cannot be written is not sent: if it were and the reply were lost, nothing
  // would be left to repeat it with.
  phone.files.FailWrites(CommandFile);
  EXPECT_EQ(Buy("chip_pulse").message, "Не удалось сохранить запрос покупки. Освободи место и повтори.");
  EXPECT_EQ(SentTo("/purchase"), 0);
  // Now the purchase goes through but its file cannot be removed. The command stays open, and the
  // retry that finally closes it does not charge again.
  FailRemovals();
  EXPECT_EQ(Buy("chip_pulse").message,
            "Операция подтверждена. Не удалось сохранить квитанцию; повтор запроса безопасен.");
  phone.files.FailWrites(CommandFile);
  EXPECT_EQ(Retry().message, "Не удалось сохранить запрос. Ресурсы не списаны этим повтором.");
  phone.files.StopFailing();
  EXPECT_TRUE(Retry().value);
  EXPECT_EQ(Client().Economy()->wallet.coins, 1000);
}

TEST_F(Wallet, TakesOnlyASoundAndNewerSnapshotOfItsOwnAccount) {
  using State = Core::EconomyState;
  // Each entry breaks one rule of a snapshot: balances within 0 and MaxBalance, an intact reward
  // table, a real date, a next claim later than the server's time, worn items that fit their
  // slots, and a time no earlier than the one already held.
  const std::function<void(State&)> flaws[] = {[](State& s) { s.wallet.hints = -1; },
                                               [](State& s) { s.wallet.hints = Core::MaxBalance + 1; },
                                               [](State& s) { s.daily.rewards.pop_back(); },
                                               [](State& s) { ++s.daily.rewards[2].coins; },
                                               [](State& s) { s.daily.day = 2; },
                                               [](State& s) { s.daily.date = "2026-02-30"; },
                                               [](State& s) { s.daily.nextClaimAt = s.daily.serverNow; },
                                               [](State& s) { s.equipped.chip = "chip_void"; },
                                               [](State& s) { s.equipped.ring = "chip_classic"; },
                                               [](State& s) { s.equipped.shape = ""; },
                                               [](State& s) { s.catalog.back().slot = "hat"; },
                                               [](State& s) { --s.daily.serverNow; }};
  State other = *Client().Economy();
  // The 9 coins are a marker: if a spoiled snapshot were accepted, the balance would change from
  // 2000 to 9.
  other.wallet.coins = 9;
  for (const auto& spoil : flaws) {
    State state = other;
    spoil(state);
    Client().ReceiveRoomEconomy(anna.id, state);
    ASSERT_EQ(Client().Economy()->wallet.coins, 2000) << ToJson(state);
  }
  Client().ReceiveRoomEconomy("boris", other);
  EXPECT_EQ(Client().Economy()->wallet.coins, 2000);
  EXPECT_TRUE(Client().EconomyFresh());

  std::erase_if(other.catalog, [](const Core::CosmeticItem& item) { return item.slot == "shape"; });
  // An empty shape was a flaw while the catalog offered shapes. Without any in the catalog it is
  // accepted and read as shape_classic. This snapshot has the same server time as the current one,
  // so an equal time is not too old.
  other.equipped.shape = "";
  Client().ReceiveRoomEconomy(anna.id, other);
  EXPECT_EQ(Client().Economy()->wallet.coins, 9);
  EXPECT_EQ(Client().Economy()->equipped.shape, "shape_classic");
}

TEST_F(Wallet, TheAppearanceWaitsForACommandAndShowsWhatIsWorn) {
  Buy("chip_pulse");
  // Holds the equip request for a second, so the appearance is asked for while it is still open.
  // The new chip in the result shows that it waited.
  phone.network.FailNext("/equip", Fault::DelayRequest(1));
  Client().EquipCosmetic("chip_pulse", {});
  EXPECT_TRUE(Ask(&AccountClient::SynchronizeAppearance, "mint").value);
  EXPECT_EQ(Client().Appearance()->style, "chip_pulse");
  EXPECT_EQ(Client().Appearance()->color, "mint");

  phone.network.FailNext("/appearance", Fault::Garbage("{}"));
  EXPECT_EQ(Ask(&AccountClient::SynchronizeAppearance, "mint").message, "Не удалось подтвердить образ.");
}

}  // namespace
}  // namespace Vusk::Networking
