/*
 * Plays cup battles through the real client screens against a server rig, and checks what the
 * player reads, hears and may press. A test enters a cup, skips the clock to a phase, gives orders
 * as the player or through `hall` for the rival, and then watches the replay of the round. Server
 * time drives nearly everything: a round lasts 18 seconds and its last four show the replay. Some
 * tests change the snapshots on their way to the client or break the network, to see how the
 * screen copes.
 */
#include "account/wire/served_board.hpp"
#include "tests/cups/featured_test.hpp"
#include "tests/server_rig/taps.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;
using CupBattle = CupTest;

TEST_F(CupBattle, OnePlayerWinsACupAgainstBotsFromTheBidToTheResult) {
  EnterAndBid(800);
  SkipToBracket();
  ExpectSecondsLeft("CupStageCountdown", Cup()->stageStartsAt);
  // Sixteen fighters leave four stages of 8, 4, 2 and 1 pairs.
  for (const std::string stage : {"1/8", "1/4", "1/2", "final"}) {
    SkipToFight();
    EXPECT_EQ(anna.TextOf("CupMyMatch"), "Раунд 1/16");
    GiveOrder({"Удар"});
    EXPECT_EQ(anna.TextOf("CupLastActions"), "Твой приказ: удар 30 · центр");
    // Done after the order and before the replay, so that the round being resolved ends the bout
    // in the player's favour.
    hall.FellOpponentOf(player);
    SkipToReveal();
    WaitForNode("StrikeImpulse 0");
    WatchReveal();
    // The bots of the other pairs fight on.
    while (Cup().Is(CupStatus::Fighting)) {
      EXPECT_TRUE(anna.Shows("Победитель: anna")) << stage;
      SkipTo(App().ServerNow() + 18000);
    }
  }
  EXPECT_EQ(anna.TextOf("CupChampion"), "Победа! Ты чемпион Кубка маяков");
  EXPECT_TRUE(anna.Shows("Тебе начислено: 800 монет."));
  // The award equals the bid of 800, so the coins are expected at `Coins`, with five hints fewer.
  EXPECT_EQ(App().Account().Economy()->wallet, (Core::WalletBalance{Coins, Hints - 5}));
  EXPECT_GE(TimesHeard("CupStrike"), 4);
  // Exactly one for each stage won. Strikes are only bounded from below, because a bout may hold
  // more than the player's own.
  EXPECT_EQ(TimesHeard("CupVictory"), 4);

  // Kept as a copy, because pressing the button replaces the current cup.
  const std::string won = Cup()->id;
  anna.Press("CupNext");
  WaitForNode("CupBidSend");
  EXPECT_NE(Cup()->id, won);
}

TEST_F(CupBattle, AWinnerIsToldThatTheOtherPairsAreAwaitedAndThenThatTheNextBoutIsComing) {
  MeetRival();
  hall.FellOpponentOf(player);
  SkipToReveal();
  WatchReveal();
  anna.WaitForText("Победа · ждём пары: 1/8");
  EXPECT_EQ(anna.TextOf("CupStatus"), "1/8 финала · завершено 1/8");
  EXPECT_EQ(anna.TextOf("CupMyMatch"), "Победа · ждём пары: 1/8");

  // The longest a stage can last from here: sixteen rounds of 18 s and a tie-break of 45 s, 333 s
  // in all.
  SkipTo(App().ServerNow() + (16 * 18 + 45) * 1000);
  anna.WaitForText("1/4 финала · до начала");
  EXPECT_EQ(anna.TextOf("CupMyMatch"), "Твой бой начнётся вместе с этапом");

  // Until the server pairs a player who has gone through, the next opponent is yet to be decided: the bout won in the
  // stage before is no news of this one.
  const std::string self = Cup().Self().participantId;
  EditCups([&](CupSnapshot& cup) {
    std::erase_if(cup.bracket,
                  [&](const CupMatch& match) { return match.stage == cup.stage && Contains(match.playerIds, self); });
    cup.self->matchId.clear();
  });
  anna.WaitForText("Следующий соперник определяется");
  EXPECT_EQ(anna.TextOf("CupMyMatch"), "Следующий соперник определяется");
}

TEST_F(CupBattle, ALoserIsToldTheMatchIsOverAndOnceTheCupGoesOnThatTheyAreOut) {
  const TestPlayer rival = MeetRival();
  // It is the player who falls here, as the rival's opponent.
  hall.FellOpponentOf(rival);
  SkipToReveal();
  WatchReveal();
  anna.WaitForText("Матч завершён · следи за следующими этапами");
  EXPECT_EQ(anna.TextOf("CupStatus"), "1/8 финала · завершено 1/8");
  EXPECT_TRUE(anna.Shows("Победитель: rival14"));

  // The cup has to move on first: while the stage lasts, the same defeat is described only as a
  // finished match.
  SkipTo(App().ServerNow() + (16 * 18 + 45) * 1000);
  anna.WaitForText("1/4 финала · до начала");
  EXPECT_EQ(anna.TextOf("CupMyMatch"), "Ты выбыл · следи за следующими этапами");
}

TEST_F(CupBattle, ASpectatorIsToldSoBeforeAndDuringTheStage) {
  // Sixteen bids of 1000 fill all the places of the bracket, which leaves none for a bid of 500.
  hall.EnterRivals(16, 1000);
  EnterAndBid(500);
  SkipToBracket();
  EXPECT_EQ(anna.TextOf("CupMyMatch"), "Ты зритель этого кубка");
  SkipTo(Cup()->stageStartsAt);
  anna.WaitForText("Бой · раунд 1");
  EXPECT_EQ(anna.TextOf("CupMyMatch"), "Ты зритель этого кубка");
}

TEST_F(CupBattle, ARoundIsReplayedStepByStepAndOnce) {
  const TestPlayer rival = MeetRival();
  ExpectSecondsLeft("CupPhase", Cup().MyCupMatch()->roundEndsAt);
  hall.Order(rival, CupOrderType::Move, 0, 2);
  GiveOrder({"Фокус"});
  SkipTo(Cup().MyCupMatch()->roundEndsAt - 4000);
  anna.WaitForText("Разбор хода");
  // These belong to the seconds skipped through before the replay, so they are counted as soon as
  // it begins.
  EXPECT_EQ(TimesHeard("CupCountdown"), 3);
  // Read before the replay moves the rival, to give the comparison below a starting point.
  const float foeFrom = anna.Find("OpponentPosition")->AnchorMin().x;
  WaitForNode("FocusCrystal");
  // The rival's move to the right is already visible when the focus crystal appears.
  EXPECT_GT(anna.Find("OpponentPosition")->AnchorMin().x, foeFrom + 0.1F);
  WaitForNode("EnergyGainGlow");
  WatchReveal();
  EXPECT_EQ(TimesHeard("CupRound"), 1);
  EXPECT_EQ(anna.TextOf("CupLastActions"), "Вы: фокус +1 · соперник: манёвр · правая");

  hall.Order(rival, CupOrderType::Shield);
  anna.PressText("Удар");
  EXPECT_FALSE(anna.Enabled("Button Левая"));
  // The focus raised the energy to 2, so a strike for 3 cannot be paid for.
  EXPECT_FALSE(anna.Enabled("Button 3 эн. · 90"));
  GiveOrder({"Правая", "2 эн. · 60"});
  // The sounds of the first round are forgotten, so the counts below cover the second one only.
  anna.audio.played.clear();
  SkipToReveal();
  WaitForNode("ShieldMaterialization");
  WaitForNode("StrikeImpulse 0");
  // While the strike is in flight the old health is still shown; it changes together with the
  // damage popup.
  EXPECT_EQ(anna.TextOf("CupFoeHud"), "rival14 · 150/150");
  WaitForNode("DamagePopup");
  // Two energy strike for 60 and the shield takes 30, so 30 get through: 150 becomes 120.
  EXPECT_EQ(anna.TextOf("DamagePopup"), "−30");
  EXPECT_EQ(anna.TextOf("CupFoeHud"), "rival14 · 120/150");
  EXPECT_TRUE(anna.Shows("Поглощено 30"));
  WaitForNode("ShieldEnergyCrystal");
  WatchReveal();
  for (const auto& [cue, times] : {std::pair("CupShield", 2), {"CupStrike", 1}, {"CupHit", 1}, {"CupFocus", 1}}) {
    EXPECT_EQ(TimesHeard(cue), times) << cue;
  }
  // The replay has to remove each effect and caption it added, or they would pile up round after
  // round.
  EXPECT_EQ(anna.Find("CupScreenEffects")->ChildCount() + anna.Find("CupScreenCaptions")->ChildCount(), 0);
  EXPECT_EQ(anna.TextOf("CupDraftOrder"), "Фокус: +1 энергия (максимум 3)");
  EXPECT_FALSE(anna.Enabled("Button Удар")) << "with no energy left";
}

TEST_F(CupBattle, APauseEndsTheReplayAndItIsNotTakenUpAgain) {
  MeetRival();
  GiveOrder({"Удар"});
  SkipToReveal();
  WaitForNode("StrikeImpulse 0");
  anna.Pause();
  anna.Resume();
  // Lets the client run some frames after coming back, so that it has had the chance to restart
  // the replay if it were going to.
  world.Frames();
  EXPECT_FALSE(anna.Find("StrikeImpulse 0"));
  // Skipping the replay must not skip its outcome: the health shown is the final one.
  EXPECT_EQ(anna.TextOf("CupFoeHud"), "rival14 · 120/150");
  WatchReveal();
  EXPECT_EQ(TimesHeard("CupHit"), 0);
}

TEST_F(CupBattle, ReducedMotionKeepsTheCaptionsAndDropsWhatFlies) {
  App().progress.Data().reducedMotion = true;
  MeetRival();
  GiveOrder({"Удар"});
  SkipToReveal();
  anna.WaitFor("the hit", [&] {
    // Tested at each poll until the popup appears, so a flying effect that shows up only briefly
    // on the way there is noticed too.
    EXPECT_FALSE(anna.Find("StrikeImpulse 0") || anna.Find("ImpactShard 0") || anna.Find("EnergySpiralParticle 0"));
    return static_cast<bool>(anna.Find("DamagePopup"));
  });
  const Vec2 position = anna.Find("DamagePopup")->Position();
  world.Run(0.5);
  EXPECT_EQ(anna.Find("DamagePopup")->Position(), position);
}

TEST_F(CupBattle, TheControlsCloseByTheClockWithoutASnapshot) {
  MeetRival();
  // No snapshot can arrive from here on, so only the client's own clock can close the controls.
  anna.network.unplugged = true;
  SkipTo(Cup().MyCupMatch()->roundEndsAt - 500);
  EXPECT_TRUE(anna.Enabled("CupOrderSubmit"));
  // Takes the clock from half a second before the deadline up to it.
  world.Run(0.5);
  EXPECT_FALSE(anna.Enabled("CupOrderSubmit"));
  EXPECT_FALSE(anna.Enabled("Button Щит"));
}

TEST_F(CupBattle, AnOrderPressedInTheLastSecondIsNeverGivenForTheNextRound) {
  MeetRival();
  anna.PressText("Удар");
  SkipTo(Cup().MyCupMatch()->roundEndsAt - 700);
  // The seconds left are rounded up: 700 ms still read as 1.
  EXPECT_TRUE(anna.Shows("Подготовь приказ · 1 с"));
  // The finger comes down on the order of this round and is lifted once the next one has opened.
  const Vec2 submit = anna.Find("CupOrderSubmit")->WorldBounds().Centre();
  anna.GetHost().PostInput(PointerDown{submit});
  anna.WaitFor("the next round", [&] {
    const CupMatch* match = Cup().MyCupMatch();
    // Waits until the button is live again. Lifting the finger over a disabled one would send
    // nothing in any case and prove nothing.
    return match->round == 2 && !UI::InResolution(*match) && anna.Enabled("CupOrderSubmit");
  });
  anna.GetHost().PostInput(PointerUp{submit});
  anna.GetHost().PostInput(PointerLeave{});
  world.Run(1);
  EXPECT_TRUE(anna.network.Sent("/order").empty());
  EXPECT_FALSE(hall.Self(player).orderSubmitted);
  EXPECT_FALSE(anna.Shows("Твой приказ"));
}

TEST_F(CupBattle, AnOrderThatReachesTheServerTooLateIsRefusedInWords) {
  MeetRival();
  anna.PressText("Удар");
  SkipTo(Cup().MyCupMatch()->roundEndsAt - 300);
  // The request leaves 300 ms before the deadline and is held up for a second, so it arrives about
  // 700 ms late and the server has to refuse it.
  anna.network.FailNext("/order", Fault::DelayRequest(1));
  anna.Press("CupOrderSubmit");
  anna.WaitFor("the refusal", [&] { return !App().Featured().FeaturedPending(); });
  EXPECT_EQ(anna.ToastText(), "Приказы на этот раунд не принимаются.");
  EXPECT_FALSE(anna.Shows("Твой приказ"));

  // In the next round the tap comes after the deadline, before a frame has closed the controls.
  SkipTo(Cup().MyCupMatch()->roundEndsAt + 4000);
  anna.WaitFor("the next round", [&] { return anna.Enabled("CupOrderSubmit"); });
  SkipTo(Cup().MyCupMatch()->roundEndsAt - 300);
  ASSERT_TRUE(anna.Enabled("CupOrderSubmit"));
  // The refused order from the first half must not count in the check at the end.
  anna.network.ForgetSent();
  // Moves the clock alone, 100 ms past the deadline. No frame runs, so the button still looks
  // enabled and the tap handler has to check the time itself.
  world.clock.Advance(0.4);
  anna.Tap(anna.Find("CupOrderSubmit")->WorldBounds().Centre());
  EXPECT_EQ(anna.ToastText(), "Раунд уже закрыт — приказ не отправлен.");
  EXPECT_TRUE(anna.network.Sent("/order").empty());
}

TEST_F(CupBattle, ADrawGoesToATieBreakThatTheFasterSolverWins) {
  MeetRival();
  // Opened on purpose: the tie-break has to close the sheet by itself, as the empty sheet kind
  // below shows.
  anna.Press("CupShowBracket");
  // All sixteen rounds pass without an order from either side, so both end level.
  SkipTo(Cup()->stageStartsAt + 16 * 18000);
  WaitForNode("CupTieField");
  EXPECT_EQ(anna.SheetKind(), "");
  EXPECT_TRUE(anna.Shows("Тай-брейк · реши задачу · 0:45"));

  // A copy, since `App().state` changes with the move below.
  const Core::BoardState start = App().state;
  anna.MakeMove();
  WaitForConfirmation();
  world.Frames();
  anna.Press("CupTieReset");
  WaitForConfirmation();
  EXPECT_EQ(App().state, start);

  anna.SolveBoard();
  anna.WaitForText("Победитель: anna");
  EXPECT_EQ(TimesHeard("CupVictory"), 1);
}

TEST_F(CupBattle, TieBreakMovesSurviveALostReplyAndARestartAndCountOnce) {
  MeetRival();
  hall.StartTieBreakOf(player);
  WaitForNode("CupTieField");
  // The server gets the moves but the client never hears so, and has to send them again without
  // knowing whether they counted.
  anna.network.FailAlways("/order", Fault::LoseReply());
  for (const int chipId : WastedTaps(App().level, App().state, 2)) {
    anna.TapChip(chipId);
  }
  // Starting over is blocked as long as there are moves the server has not confirmed.
  EXPECT_FALSE(anna.Enabled("CupTieReset"));
  const Core::BoardState seen = App().state;

  CrashAndRestart();
  WaitForConfirmation();
  // Two taps count as two moves, however often they were sent.
  EXPECT_EQ(hall.Self(player).tieMoves, 2);
  EXPECT_EQ(hall.Self(player).tieBoard, seen);
}

TEST_F(CupBattle, ATieBreakWaitsForABoardThatCanBeDrawnAndPlayedAndThenShowsIt) {
  MeetRival();
  hall.StartTieBreakOf(player);
  // With a shared id a tap could not tell the two chips apart.
  const auto twoChipsOfOneId = [](std::vector<Core::Chip>& chips) { chips.at(1).id = chips.at(0).id; };
  const struct {
    std::function<void(CupMatch&)> spoil;
    const char* toast;
  } spoilers[] = {
      {[](CupMatch& match) { match.tiePlayers.clear(); }, ""},
      {[](CupMatch& match) { match.tieLevel = Core::Level{.size = 100000}; }, Networking::UnplayableBoardText},
      {[&](CupMatch& match) {
         if (match.tieLevel) {
           twoChipsOfOneId(match.tieLevel->chips);
         }
         for (CupTiePlayer& tied : match.tiePlayers) {
           if (tied.board) {
             twoChipsOfOneId(tied.board->chips);
           }
         }
       },
       Networking::UnplayableBoardText},
  };
  for (const auto& [spoil, toast] : spoilers) {
    // Otherwise the message from the case before could pass for this one.
    App().toaster.Clear();
    EditCups([&](CupSnapshot& cup) { std::ranges::for_each(cup.bracket, spoil); });
    anna.WaitForText("Подключаем задачу тай-брейка…", 2);
    EXPECT_FALSE(App().CanPlay());
    EXPECT_EQ(anna.ToastText(), toast);
    // An edit that changes nothing takes the place of the spoiling one, so the board has to come
    // up from the next sound snapshot without a restart.
    EditCups([](CupSnapshot&) {});
    anna.WaitFor("the board", [&] { return anna.Find("CupTieField") && App().CanPlay(); }, 2);
  }
}

TEST_F(CupBattle, StagesAndLanesOutOfRangeAreClamped) {
  MeetRival();
  EditCups([](CupSnapshot& cup) {
    cup.stage = -40;
    // Lanes run from 0 to 2, so 9 becomes the right one, as the drafted strike shows.
    cup.self->allowedStrikeLanes = {9};
    for (CupMatch& match : cup.bracket) {
      match.fighters[0].lane = -7;
      match.fighters[1].lane = 9;
    }
  });
  world.Run(1.5);
  anna.PressText("Удар");
  EXPECT_TRUE(anna.Shows("завершено 0/8"));
  EXPECT_EQ(anna.TextOf("CupDraftOrder"), "Удар: правая · 1 энергия");
  // Lane -7 must not push the player's own marker off the left side.
  EXPECT_GT(anna.Find("YourPosition")->AnchorMin().x, 0);
}

}  // namespace
}  // namespace Vusk::Testing
