/*
 * Plays the cup lobby as a whole game, from the home screen through bidding and the bracket to the
 * result, with Anna at the phone and a rig server holding the true wallet and cup. Tests press and
 * read nodes by name, then compare the screen with the server. Time passes in two ways: SkipTo
 * jumps the shared clock and runs three frames, while the waits run the game until something
 * shows. A bid is only on its way after PressBid, so a test that needs its outcome waits for a
 * text or for WaitForConfirmation. Reply edits and network faults must be set before the request
 * they are meant for.
 */
#include <fmt/format.h>

#include "account/wire/cup_player.hpp"
#include "base/date.hpp"
#include "base/text.hpp"
#include "platform/scene/pointer_router.hpp"
#include "platform/widgets/text_label.hpp"
#include "tests/cups/featured_test.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;
using CupLobby = CupTest;

// The cup is entered first because its reply brings the server's time, and the home is read only
// after that. The expected text is the whole seconds from the server's now to the start of its
// next game day, so 3725 seconds left reads 01:02:05.
TEST_F(CupLobby, OnceACupHasToldTheServersTimeTheHomeCountsDownToTheServersMidnight) {
  EnterCup();
  anna.Press("IconButton Back");
  WaitForNode("HomeDaily");
  const std::int64_t now = world.clock.UtcMillis();
  const std::int64_t left = (GameTime(now).date.AddDays(1).GameDayStart() - now) / MillisPerSecond;
  const auto clock = [](std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  };
  // The second may have turned since the home was drawn.
  EXPECT_TRUE(anna.Shows(clock(left)) || anna.Shows(clock(left + 1))) << clock(left);
}

// Follows one wallet of 2000 coins and 10 hints through three bids. The entry takes 500 coins and
// 5 hints, the top-up 300 more coins, and the last bid the remaining 1200. The hints stay at 5
// after the entry, which shows that the fee is not taken again.
TEST_F(CupLobby, RefusesHopelessBidsAndChargesTheEntryFeeOnce) {
  EnterCup();
  EXPECT_EQ(anna.Find("CupBidAmount")->Get<InputField>()->Text(), "500");
  // One amount below the range, one coin short of the first bid, and one beyond both the balance
  // and a 32-bit integer. The last must get the ordinary refusal for an amount out of range, not
  // wrap round to some payable number.
  const struct {
    const char* amount;
    const char* refusal;
  } cases[] = {{"0", "Введи сумму от 1 до доступного баланса."},
               {"499", "Первая ставка — от 500 монет."},
               {"9999999999", "Введи сумму от 1 до доступного баланса."}};
  for (const auto& [amount, refusal] : cases) {
    anna.Fill("CupBidAmount", amount);
    anna.Press("CupBidSend");
    EXPECT_EQ(anna.ToastText(), refusal) << amount;
    EXPECT_EQ(anna.SheetKind(), "");
  }

  // PressBid returns before the server has answered, so the wait for the paid entry has to come
  // before the balance is read.
  PressBid(500);
  anna.WaitForText("Вход оплачен");
  anna.ExpectNoRefusal("The entry");
  EXPECT_EQ(anna.TextOf("GameCoinBalance"), "1500");

  // A top-up that leaves a bid possible keeps the screen, and its counter must follow the wallet by itself.
  anna.Fill("CupBidAmount", "300");
  anna.Press("CupBidSend");
  // The sheet's button names the coins being added, while the text after it names the whole bid:
  // 500 + 300 = 800.
  anna.PressText("Добавить 300");
  anna.WaitForText("Твоя ставка: 800");
  anna.ExpectNoRefusal("The top-up");
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{1200, Hints - 5}));
  world.Frames();  // The counter follows the wallet at the start of a frame, and the reply came later in the last.
  EXPECT_EQ(anna.TextOf("GameCoinBalance"), "1200");

  // Going all in fills in what the wallet still holds, 1200, so the sheet announces 800 + 1200 =
  // 2000 as the total.
  anna.PressText("Ва-банк");
  anna.Press("CupBidSend");
  EXPECT_TRUE(anna.Shows("Общая ставка станет 2000."));
  anna.PressText("Добавить 1200");
  anna.WaitForText("Твоя ставка: 2000");
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{0, Hints - 5}));
  EXPECT_EQ(anna.TextOf("GameCoinBalance"), "0");
  EXPECT_TRUE(anna.Shows("Подсказок доступно: 5"));
}

// The draft amount has to shrink with the wallet. After 1700 of 2000 coins are bid, 300 remain,
// and the draft must offer those and not the 500 that a first bid would need.
TEST_F(CupLobby, AfterABidTheAmountIsNoMoreThanTheWalletCanStillPay) {
  EnterCup();
  const auto amount = [&] { return anna.Find("CupBidAmount")->Get<InputField>()->Text(); };
  PressBid(1700);
  anna.WaitForText("Твоя ставка: 1700");
  // The text can appear before the queue is empty and the sync has settled. Both are awaited, then
  // frames are run, so that the counter and the draft have followed the confirmed wallet.
  WaitForConfirmation();
  world.Frames();
  EXPECT_EQ(anna.TextOf("GameCoinBalance"), "300");
  EXPECT_EQ(amount(), "300");

  anna.Press("CupBidSend");
  anna.PressText("Добавить 300");
  anna.WaitForText("Твоя ставка: 2000");
  WaitForConfirmation();
  world.Frames();
  EXPECT_EQ(amount(), "") << "Nothing is left to add";
}

TEST_F(CupLobby, TheEntryPriceOfTheCupRaisesTheDraftAndIsCheckedBeforeTheSheet) {
  // The price stands both in the cup and in the player's own part of it, which may be absent, so
  // both are raised alike. The edit comes before EnterCup so that the first reply the screen is
  // built from already has it.
  EditCups([](CupSnapshot& cup) {
    cup.minimumFirstBid = 800;
    cup.entryFeeHints = Hints + 1;
    if (cup.self) {
      cup.self->minimumFirstBid = 800;
      cup.self->entryFeeHints = Hints + 1;
    }
  });
  EnterCup();
  EXPECT_EQ(anna.Find("CupBidAmount")->Get<InputField>()->Text(), "800");
  EXPECT_EQ(anna.TextOf("CupEntryFee"), "Вход: от 800 монет + 11 подсказок. Подсказки сгорают один раз.");
  // The two amounts tell the checks apart. 700 fails on coins, while 800 is enough and affordable,
  // so it gets as far as the hints, where 11 are needed and Anna has 10.
  const struct {
    const char* amount;
    const char* refusal;
  } cases[] = {{"700", "Первая ставка — от 800 монет."}, {"800", "Для входа нужны 11 подсказок."}};
  for (const auto& [amount, refusal] : cases) {
    anna.Fill("CupBidAmount", amount);
    anna.Press("CupBidSend");
    EXPECT_EQ(anna.ToastText(), refusal) << amount;
    EXPECT_EQ(anna.SheetKind(), "") << amount;
  }
}

// With LoseReply the server carries out the bid but the game never hears of it, so the game must
// keep asking without paying twice. The button stays disabled meanwhile, or a second bid could be
// made on top of an unconfirmed one.
TEST_F(CupLobby, ABidSurvivesALostReplyAndARestartAndCountsOnce) {
  EnterCup();
  anna.network.FailAlways("/bid", Fault::LoseReply());
  PressBid(700);
  world.Run(3);
  EXPECT_FALSE(anna.Enabled("CupBidSend"));

  // Counted just before the crash, so that whatever is sent beyond it comes from the restarted
  // game. Exactly one more request is allowed, since the network is sound again and the first
  // answer settles the bid.
  const std::size_t attempts = anna.network.Sent("/bid").size();
  CrashAndRestart();
  WaitForConfirmation();
  const std::vector<HttpRequest> sent = anna.network.Sent("/bid");
  ASSERT_EQ(sent.size(), attempts + 1);
  // The repeat must be the same request to the letter, restored after the restart and not built
  // anew. The wallet confirms that it counted once: 2000 - 700 = 1300 coins and 10 - 5 = 5 hints.
  EXPECT_EQ(sent.back().body, sent.front().body);
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{Coins - 700, Hints - 5}));
  EnterCup();
  EXPECT_TRUE(anna.Shows("Твоя ставка: 700"));
}

TEST_F(CupLobby, ABidConfirmedAfterTheCloseIsNotSent) {
  hall.Enter("boris");
  EnterCup();
  // The sheet is opened while bids are still taken and confirmed after the close. The time
  // therefore has to be checked again at the confirmation; a check made only on opening the sheet
  // would let the request out.
  anna.Press("CupBidSend");
  SkipTo(Cup()->registrationEndsAt);
  anna.PressText("Войти: 500 + 5 подсказок");
  EXPECT_EQ(anna.ToastText(), "Приём ставок уже завершён.");
  EXPECT_TRUE(anna.network.Sent("/bid").empty());
}

// Sixteen rivals at 1000 fill the bracket, which leaves Boris with 600 and Anna with 500 as
// spectators. The seats make a champion's fund of 16 × 1000 = 16000, the outbid stakes a spectator
// fund of 600 + 500 = 1100, and a bid must reach 1001 to displace a rival.
TEST_F(CupLobby, AnOutbidPlayerBacksTheChampionAndTakesTheSpectatorFund) {
  const TestPlayer favourite = hall.EnterRivals(16, 1000).front();
  const TestPlayer other = hall.Enter("boris", 600);
  EnterAndBid(500);
  EXPECT_TRUE(anna.Shows("Порог участия: 1001"));
  SkipToBracket();
  EXPECT_TRUE(anna.Shows("выбери чемпиона"));
  EXPECT_TRUE(anna.Shows("16000") && anna.Shows("1100"));

  anna.Press("CupSupport " + hall.Self(favourite).participantId);
  anna.PressText("Подтвердить");
  anna.WaitForText("Поддержка: rival0 · твой выбор");
  // The other spectator must not share the fund by the luck of an automatic choice.
  hall.Send(other, "support", {.participantId = Cup()->bracket.front().playerIds.back()});

  // Each pass reads the stage's start afresh, because the jump that ends the pass before it has
  // let a poll bring the next stage. The favourite strikes in the first round of every stage, and
  // then the clock leaps 16 × 18 + 45 = 333 seconds.
  for (int stage = 0; stage <= UI::LastCupStage; ++stage) {
    SkipTo(Cup()->stageStartsAt);
    anna.WaitForText("Бой · раунд 1");
    hall.Order(favourite, CupOrderType::Strike, 1, 1);
    SkipTo(App().ServerNow() + (16 * 18 + 45) * 1000);
  }
  anna.WaitForText("Чемпион: rival0");
  EXPECT_TRUE(anna.Shows("Тебе начислено: 1100 монет."));
  // Anna is the champion's only backer and takes the whole fund, but her own bid is not returned:
  // 2000 - 500 + 1100 = 2600.
  EXPECT_EQ(App().Account().Economy()->wallet.coins, Coins - 500 + 1100);
}

TEST_F(CupLobby, ASeatOpensThePlayersCard) {
  anna.Resize(360, 640);
  hall.EnterRivals(7, 900);
  EnterAndBid(500);
  SkipToBracket();
  // Copied, because MyCupMatch gives a pointer into the cup's bracket, and the waits below let
  // polls through that can replace it.
  const CupMatch match = *Cup().MyCupMatch();
  anna.Press("CupPlayer " + match.id + ":1");
  anna.WaitForText("Учебный соперник ИИ.");
  EXPECT_TRUE(anna.Shows("УЧАСТНИК · ИИ"));
  world.Run(PressSettleSeconds);  // A tap beside a card that has only just come up is not one meant for it.
  // A tap in the middle of the panel must leave the card open. The next tap, 10 units from the
  // edge of the 640-high screen, falls outside the panel and closes it.
  anna.Tap(App().sheets.Panel()->WorldBounds().Centre());
  EXPECT_EQ(anna.SheetKind(), "cup-player");
  anna.Tap({180, 630});
  EXPECT_EQ(anna.SheetKind(), "");

  // The reply about the first player comes while the card of the second is open.
  anna.network.FailNext("/players/", Fault::Delay(1));
  // Only the first of these two requests is held back for a second, so the reply about seat 1 is
  // still on its way when the card of seat 0 opens. The card must go by the player asked for last,
  // here Anna herself.
  anna.Press("CupPlayer " + match.id + ":1");
  anna.Back();
  anna.Press("CupPlayer " + match.id + ":0");
  anna.WaitForText("Рейтинг: ");
  EXPECT_EQ(App().sheets.Headline()->Text(), "anna");
}

TEST_F(CupLobby, APlayersCardCountsInWordsThatAgreeAndShowsTheServersReasonPlainly) {
  hall.EnterRivals(7, 900);
  EnterAndBid(500);
  SkipToBracket();
  const std::string seat = "CupPlayer " + Cup().MyCupMatch()->id + ":0";
  // Russian picks the word by the number's ending, with exceptions. 21 takes the singular like 1,
  // yet 11 takes the form used after 5, so a rule that looked only at the last digit would fail on
  // the third case.
  const struct {
    int wins, games;
    const char* line;
  } cases[] = {
      {1, 3, "Дуэли: 1 победа / 3 игры"}, {5, 21, "Дуэли: 5 побед / 21 игра"}, {2, 11, "Дуэли: 2 победы / 11 игр"}};
  for (const auto& [wins, games, line] : cases) {
    // The fault serves a single reply, so it is set again for each case, and each press of the
    // seat has to ask the server anew for the edited numbers to show.
    anna.network.FailNext("/players/", Fault::Edit([wins, games](const std::string& body) {
                            CupPlayerEnvelope envelope = FromJson<CupPlayerEnvelope>(body).value();
                            envelope.player.value().stats.value().wins = wins;
                            envelope.player.value().stats.value().games = games;
                            return ToJson(envelope);
                          }));
    anna.Press(seat);
    anna.WaitForText(line);
    anna.Back();
  }

  // The server's message is shown to the player even on a failure, but its angle brackets are
  // swapped for look-alikes so that the label cannot take them for markup.
  anna.network.FailNext("/players/", Fault::Answer(503, R"({"message":"Карточка <b>скрыта</b>."})"));
  anna.Press(seat);
  anna.WaitForText("Карточка ‹b›скрыта‹/b›.");
  EXPECT_FALSE(anna.Shows("<b>"));
}

TEST_F(CupLobby, AVeryLongNameWithMarkupStaysPlainAndInsideItsPlace) {
  // Our server keeps names short; another may not.
  std::string longName = "<b>";
  // Counts characters, not bytes: Ж takes two bytes in UTF-8, so the finished name has 3 + 197 =
  // 200 characters but 397 bytes, and a loop on size() would stop much earlier.
  while (CodePointCount(longName) < 200) {
    longName += "Ж";
  }
  std::string decided;  // A match of others, decided for the one with the long name.
  // The edit runs on every cup reply and reads the match id by reference. A match can thus be
  // decided later in the test by setting that id, without installing a new edit.
  EditCups([&](CupSnapshot& cup) {
    for (CupParticipant& participant : cup.participants) {
      if (participant.accountId != player.id) {
        participant.name = longName;
      }
    }
    for (CupMatch& match : cup.bracket) {
      if (match.id == decided) {
        match.status = CupMatchStatus::Finished;
        match.winnerId = match.playerIds.at(0);
      }
    }
  });
  // Checks each visible label that shows a long name, on whichever screen is up. The text must
  // have lost its angle brackets, be drawn within its own node and not stick out at the sides of
  // the safe area.
  const auto expectNamesInPlace = [&](const char* screen) {
    const Rect bounds = App().safeRoot->WorldBounds();
    int shown = 0;
    for (const Ref<TextLabel>& label : App().safeRoot->All<TextLabel>()) {
      // Three letters in a row are enough to recognise the name even where a label has cut it
      // short.
      if (label->Text().find("ЖЖЖ") == std::string::npos || !label->GetNode().IsActiveInHierarchy()) {
        continue;
      }
      ++shown;
      const Node& node = label->GetNode();
      EXPECT_EQ(label->Text().find('<'), std::string::npos) << screen << ": " << node.Name();
      // One unit of slack on every side, so that a drawn edge just over the node's own does not
      // count as an overflow.
      const Rect place = node.LocalRect().Widened(1);
      const Rect drawn = label->DrawnBounds();
      EXPECT_TRUE(place.Contains(drawn.Min()) && place.Contains(drawn.Max()))
          << screen << ": " << node.Parent()->Name() << " draws " << label->DrawnLines().size() << " lines";
      // Only the left and right edges are held to the screen. The height is left alone, as a
      // bracket that scrolls may well have cards above or below the view.
      EXPECT_TRUE(node.WorldBounds().Left() >= bounds.Left() && node.WorldBounds().Right() <= bounds.Right())
          << screen << ": " << node.Parent()->Name();
    }
    // Without this count the check would pass on a screen that shows no long name at all.
    EXPECT_GT(shown, 0) << screen;
  };

  anna.Resize(360, 640);
  hall.EnterRivals(15);
  EnterAndBid(600);
  SkipToBracket();
  // Matches are compared by address, which works because both pointers lead into the same bracket.
  // Being another's match, it has no Anna in it, so its first player is sure to bear the long name
  // once declared the winner.
  const auto others =
      std::ranges::find_if(Cup()->bracket, [&](const CupMatch& match) { return &match != Cup().MyCupMatch(); });
  decided = others->id;
  App().Featured().PollAtOnce();
  anna.WaitForText("Победитель: ‹b›");
  expectNamesInPlace("the bracket");

  SkipToFight();
  expectNamesInPlace("the fight");
}

// Cards are held between 48 and 56 high. At 600 eight of 48 and their gaps take 8 × 48 + 14 = 398
// of the 404 available, so nothing scrolls. At 480 the cards keep their 48 and the scroll view has
// to be enabled instead.
TEST_F(CupLobby, PairCardsGrowIntoATallBracketAndScrollInAShortOne) {
  // Eight cards and their gaps share the viewport: at 600 it is 404 high, and (404 - 14) / 8 rounds down to 48.
  const struct {
    float height, card;
    bool scrolls;
  } screens[] = {{1400, 56, false}, {600, 48, false}, {480, 48, true}};
  EnterAndBid(500);
  SkipToBracket();
  ASSERT_EQ(Cup()->bracket.size(), 8U);
  for (const auto& [height, card, scrolls] : screens) {
    anna.Resize(360, height);
    world.Frames(2);
    for (const CupMatch& match : Cup()->bracket) {
      EXPECT_EQ(anna.Find("CupPair " + match.id)->Height(), card) << height;
    }
    const Ref<Node> viewport = anna.Find("CupBracketViewport");
    EXPECT_EQ(viewport->Get<ScrollView>()->IsEnabled(), scrolls) << height << " high, viewport " << viewport->Height();
  }
}

TEST_F(CupLobby, ACupOfTheFirstRulesShowsOneBankAndNoEntryFee) {
  hall.Enter("boris");
  // Both version numbers go back to 1, and the bank gets a figure that the bids could not produce
  // by chance, so finding it on the screen proves that the bank's own field is shown.
  EditCups([](CupSnapshot& cup) {
    cup.rulesVersion = cup.combatVersion = 1;
    cup.bank = 4321;
  });
  EnterCup();
  EXPECT_FALSE(anna.Find("CupEntryFee"));
  anna.PressText("Все правила и выплаты");
  // The sample in the rules returns half of a stake rounded up: 999 / 2 = 499.5 becomes 500.
  EXPECT_TRUE(anna.Shows("из 999 вернётся 500") && anna.Shows("на приказ 5 секунд"));
  EXPECT_FALSE(anna.Shows("Зритель выбирает"));
  anna.PressText("Понятно");
  SkipToBracket();
  EXPECT_TRUE(anna.Shows("Банк · прежние правила") && anna.Shows("4321"));
  EXPECT_FALSE(anna.Find("SpectatorFund"));
}

// Finishes a cup by editing replies instead of fighting it out, so the server behind them still
// has the cup running. Another call to EditCups or EditReplies would replace this edit, not add to
// it, which is why extra changes are passed in.
class CupEnding : public CupTest {
 protected:
  /// Ends the cup, under those rules, with a bot as champion and empty funds. The edit, if any, changes every reply
  /// after.
  void FinishWithABotChampion(int rules, std::function<void(CupEnvelope&)> edit = {}) {
    EnterAndBid(500);
    SkipToBracket();
    // Installed only once the bracket is up, since the bid and the close need the cup as the
    // server really has it. The extra edit is captured by value because replies go on being
    // changed after this function has returned.
    EditReplies<CupEnvelope>("/api/cups/", [rules, edit](CupEnvelope& envelope) {
      CupSnapshot& cup = envelope.cup.value();
      cup.status = CupStatus::Finished;
      cup.rulesVersion = rules;
      cup.championFund = cup.spectatorFund = 0;
      cup.carryOut = {};
      // Relies on a bot being among the participants. Anna enters alone here, and the other seats
      // are filled with bots.
      cup.championId = std::ranges::find_if(cup.participants, &CupParticipant::isBot)->id;
      // Runs last, so a test can override what was set above.
      if (edit) {
        edit(envelope);
      }
    });
    SkipTo(App().ServerNow() + 5000);
  }
};

TEST_F(CupEnding, CountsThePayoutTheCoinsKeptAndTheWalletInWordsThatAgree) {
  // 1, 2 and 5 cover the three Russian forms, and 21 goes back to the singular. The verb and the
  // pronoun of the kept coins have to agree as well, not just the nouns.
  const struct {
    int count;
    const char* paid;
    const char* kept;
    const char* wallet;
  } cases[] = {
      {1, "Тебе начислено: 1 монета.", "Ещё 1 монета сохраняется на сервере: она поступит",
       "Сейчас: 1 монета, 1 подсказка."},
      {2, "Тебе начислено: 2 монеты.", "Ещё 2 монеты сохраняются на сервере: они поступят",
       "Сейчас: 2 монеты, 2 подсказки."},
      {5, "Тебе начислено: 5 монет.", "Ещё 5 монет сохраняются на сервере: они поступят",
       "Сейчас: 5 монет, 5 подсказок."},
      {21, "Тебе начислено: 21 монета.", "Ещё 21 монета сохраняется на сервере: она поступит",
       "Сейчас: 21 монета, 21 подсказка."},
  };
  // Read by reference at every reply, so the loop changes the payout by assigning it. It begins at
  // a number that no case uses, so the first wait cannot be satisfied by an earlier reply.
  int count = 0;
  FinishWithABotChampion(2, [&count](CupEnvelope& envelope) {
    envelope.cup->self.value().receivedCoins = envelope.cup->self->claimableCoins = count;
    envelope.economy.value().wallet = {.coins = count, .hints = count};
  });
  for (const auto& [shown, paid, kept, wallet] : cases) {
    count = shown;
    App().Featured().PollAtOnce();
    anna.WaitFor("the new payout", [&] { return Cup().Self().claimableCoins == shown; });
    // The payout is written as the result is built.
    anna.Press("IconButton Back");
    // Leaving and entering again has the result built anew with the numbers that the wait above
    // has seen arrive.
    EnterCup();
    anna.WaitForText(wallet);
    EXPECT_TRUE(anna.Shows(paid)) << shown;
    EXPECT_TRUE(anna.Shows(kept)) << shown;
  }
}

// Under the first rules a bot's win gives the stakes back to the people, and the champion's fund,
// which those rules do not have, must not be mentioned.
TEST_F(CupEnding, ABotsWinUnderTheFirstRulesRefundsTheHumans) {
  FinishWithABotChampion(1);
  anna.WaitForText("Победил ИИ. Людям возвращены полные исходные взносы");
  EXPECT_TRUE(anna.TextOf("CupChampion").starts_with("Чемпион: "));
  EXPECT_FALSE(anna.Shows("Фонд чемпиона: "));
}

// The same ending under the second rules. Funds of zero are still written out, but the line about
// the next cup is dropped when nothing is carried over.
TEST_F(CupEnding, ABotsWinWithNothingCarriedShowsTheFundsAndNoCarryLine) {
  FinishWithABotChampion(2);
  anna.WaitForText("Фонд чемпиона: 0 · зрительский: 0");
  EXPECT_FALSE(anna.Shows("В следующий кубок:"));
  EXPECT_FALSE(anna.Shows("Победил ИИ."));
}

TEST_F(CupLobby, AReturningPlayerSeesHowTheirCupEndedOnceAndThenTheNewestCup) {
  const TestPlayer rival = hall.EnterRivals(15).back();
  EnterAndBid(Coins);  // All in: nothing is left for the next cup's entry.
  anna.Back();
  ASSERT_FALSE(App().gameVisible);
  // While she is away she falls in her first bout, the cup ends, and another player opens the next one.
  SkipTo(hall.View(rival).registrationEndsAt);
  SkipTo(hall.View(rival).stageStartsAt);
  hall.FellOpponentOf(rival);
  SkipTo(App().ServerNow() + 3'600'000);
  const std::string fought = Cup()->id;
  const std::string newest = hall.View(hall.Enter("boris")).id;
  // Guards the premise: if Boris had landed in the old cup, the checks on which cup is shown would
  // prove nothing.
  ASSERT_NE(newest, fought);

  const std::size_t looks = anna.network.Sent("/api/cups/current").size();
  anna.network.FailNext("/api/cups/current", Fault::LoseReply());  // The first look is answered, and lost.
  EnterCup();
  anna.WaitFor("the result", [&] { return anna.TextOf("CupStatus") == "Кубок завершён"; });
  // Two more than before: the look whose reply was lost and the one that repeats it. The repeat
  // must still bring the cup she fought, although the server has already answered once.
  EXPECT_EQ(anna.network.Sent("/api/cups/current").size(), looks + 2) << "the lost look is asked again";
  EXPECT_EQ(Cup()->id, fought);
  EXPECT_EQ(anna.TextOf("CupNextRequirement"),
            "Следующий кубок доступен от 500 монет и 5 подсказок. Сейчас: 0 монет, 5 подсказок.");
  // Her 5 hints would do for the next entry, but 0 coins fall short of 500, so the way on stays
  // shut.
  EXPECT_FALSE(anna.Enabled("CupNext"));
  world.Run(5);
  EXPECT_EQ(anna.TextOf("CupStatus"), "Кубок завершён") << "the result stays while she looks at it";

  anna.Back();
  anna.WaitForSheet("tournament-medals");  // Home announces the medal of the cup she fought.
  anna.PressText("Отлично");
  EnterCup();
  // Having been seen once, the result gives way to the open cup, which she may look at but not
  // afford. The wallet below shows that looking costs nothing.
  anna.WaitForText("Приём ставок · ");
  EXPECT_EQ(Cup()->id, newest);
  EXPECT_TRUE(anna.Shows("Недостаточно монет. Первый вход — от 500."));
  EXPECT_FALSE(anna.Enabled("CupBidSend"));
  EXPECT_EQ(server.WalletOf("anna"), (Core::WalletBalance{0, Hints - 5}));
}

TEST_F(CupLobby, AFailedPollShowsItsReasonAndCanBeRetried) {
  anna.network.FailNext("/api/cups/current", Fault::Answer(503, R"({"message":"Кубок <b>на ремонте</b>."})"));
  // PressMode is used and not EnterCup, which would wait for a cup that this failed poll does not
  // bring.
  PressMode("Кубок маяков");
  anna.WaitForText("Кубок ‹b›на ремонте‹/b›.");
  EXPECT_FALSE(anna.Shows("<b>")) << "the status line shows the server's reason as plain text";
  anna.PressText("Повторить подключение");
  // The short limit demands that the button ask at once and not leave it to a later poll.
  anna.WaitForText("Приём ставок · ", 0.5);

  // Logging out must drop the cup along with the account and return the game to solo play, after
  // which the mode is refused before it opens.
  App().Account().Logout();
  anna.WaitFor("the cup to be forgotten", [&] { return !Cup(); });
  EXPECT_TRUE(App().IsSolo());
  EXPECT_FALSE(App().gameVisible);
  PressMode("Кубок маяков");
  EXPECT_EQ(anna.ToastText(), "Для режима нужен аккаунт.");
}

// Entering the cup first waits for the look to be confirmed, held back here for two seconds, and a
// room is opened in that gap. Whether the cup may be entered has to be judged again when the reply
// comes, or the player would be in both.
TEST_F(CupLobby, IsNotEnteredWhenARoomBeganWhileTheLookWasBeingConfirmed) {
  anna.network.FailNext("/api/account/appearance", Fault::Delay(2));
  PressMode("Кубок маяков");
  App().CreateRoomRequested("duel", "anna");
  anna.WaitFor("a room", [&] { return App().room.has_value(); });
  anna.WaitForText("Сначала заверши комнату или отмени поиск соперника.");
  EXPECT_FALSE(App().IsCup());
}

}  // namespace
}  // namespace Vusk::Testing
