// A cup or a storm run left in the middle: paused, resized, signed out of, or left for a room and come back to.
#include "account/wire/matchmaking.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "rooms/client/room_client.hpp"
#include "server/wallet/ledger.hpp"
#include "tests/cups/featured_test.hpp"
#include "tests/server_rig/room_seat.hpp"

namespace Vusk::Testing {
namespace {

using namespace Networking;

/// The wallet on screen is the server's, and the server's coins add up.
void ExpectCoinsAccountedFor(const ServerRig& server, const UI::VuskApp& app, const std::string& username) {
  // Both sides of the sum come from one reading of the totals. Coins in escrow have left a wallet
  // but still count as issued, so a coin created or lost on the way unbalances the sum.
  const Server::LedgerTotals coins = server.Coins();
  EXPECT_EQ(coins.issued, coins.withPlayers + coins.inEscrow);
  // The next line dereferences the economy. A failure here returns from this helper only, and the
  // calling test goes on.
  ASSERT_TRUE(app.Account().Economy());
  EXPECT_EQ(app.Account().Economy()->wallet, server.WalletOf(username));
}

// Holds the two scenes that several tests share: a tie-break with two moves not yet confirmed, and
// the return to a cup whose replay was cut short.
class CupSeams : public CupTest {
 protected:
  void StartTieBreakWithTwoMovesOnTheirWay() {
    MeetRival();
    hall.StartTieBreakOf(player);
    WaitForNode("CupTieField");
    // The delay is set once the field is up and before the first move, so both moves are made
    // while the server's answer is still outstanding.
    anna.network.FailNext("/order", Fault::Delay(2));
    anna.MakeMove();
    anna.MakeMove();
  }
  /// Back in the cup after its replay was cut short: the result is shown, and the blow is not struck again.
  void ExpectTheRoundWithoutItsReplay() {
    anna.WaitFor("the round's result", [&] { return anna.TextOf("CupFoeHud") == "rival14 · 120/150"; });
    // Gives a replay the time to show itself; without this, the checks below could pass merely
    // because it had not begun yet.
    WatchReveal();
    // The count must start from zero: either the replay was left before its hit was heard, or the
    // test cleared the played sounds first, as the crash test does.
    EXPECT_EQ(TimesHeard("CupHit"), 0);
    EXPECT_FALSE(anna.Find("DamagePopup"));
  }
};
using StormSeams = StormTest;

TEST_F(CupSeams, ABidOnItsWayWhenThePlayerSignsOutIsChargedOnceAndShownAfterSigningIn) {
  EnterCup();
  // Set after the cup is entered, so that the delay falls on the bid and not on the requests that
  // open the cup.
  anna.network.FailNext("/api/cups/", Fault::Delay(3));
  PressBid(600);
  App().Account().Logout();
  anna.WaitFor("the home screen", [&] { return App().IsSolo() && !App().gameVisible && !Cup(); });
  // Five outlasts the delay of three, so the bid is settled while nobody is signed in, and the
  // wallet is already 600 short.
  world.Run(5);
  EXPECT_EQ(server.WalletOf("anna").coins, Coins - 600);

  anna.SignIn("anna", ServerRig::Password);
  EXPECT_EQ(anna.SheetKind(), "");
  EnterCup();
  WaitForConfirmation();
  // The cup and the player's own part in it may both still be absent while the cup loads, so each
  // is tested before the bid is read.
  anna.WaitFor("the bid", [&] { return Cup() && Cup()->self && Cup()->self->bid == 600; });
  // Checked again after the confirmation, when a bid sent a second time would have taken another
  // 600.
  EXPECT_EQ(server.WalletOf("anna").coins, Coins - 600);
  ExpectCoinsAccountedFor(server, App(), "anna");
}

TEST_F(CupSeams, AReplayResizedPausedForMinutesAndLeftForARoomEndsWithoutATrace) {
  MeetRival();
  GiveOrder({"Удар"});
  SkipToReveal();
  // The strike's node shows that the blow is being played, so the resize and the pause below fall
  // inside the replay.
  WaitForNode("StrikeImpulse 0");
  anna.Resize(720, 1600);
  world.Frames(3);
  anna.Pause();
  world.Run(120);
  anna.Resume();
  // The header is asked for as well, because a screen that is not built yet has no strike on it
  // either.
  anna.WaitFor("the cup after the pause", [&] { return anna.Find("CupHeader") && !anna.Find("StrikeImpulse 0"); });

  // A link to a room takes the player out of the cup; the cup is there again afterwards.
  RoomSeat host{server};
  anna.OpenLink("https://vusk.example/join/" + host.Create("classic").code);
  anna.WaitFor("the room", [&] { return App().room && App().CanPlay(); });
  EXPECT_FALSE(App().IsCup());
  anna.Back();
  anna.PressText("Режимы");
  anna.PressText("Покинуть комнату");
  anna.WaitFor("no room", [&] { return !App().room; });
  EnterCup();
  // The coins are compared only when no request of the cup is pending, since one under way could
  // still change the wallet on either side.
  anna.WaitFor("the cup's next state", [&] { return !App().Featured().FeaturedPending(); });
  ExpectCoinsAccountedFor(server, App(), "anna");
}

TEST_F(CupSeams, AReplayGoesOnThroughAResizeAndLeavesNothingBehind) {
  MeetRival();
  GiveOrder({"Удар"});
  SkipToReveal();
  WaitForNode("StrikeImpulse 0");
  // The two resizes cut into different moments of one blow: this one after the strike has begun,
  // the next once the damage is shown.
  anna.Resize(360, 640);
  WaitForNode("DamagePopup");
  anna.Resize(1080, 2400);
  WatchReveal();
  EXPECT_EQ(anna.TextOf("CupFoeHud"), "rival14 · 120/150");
  // A resize builds the screen anew, and its layers of effects with it.
  for (const char* layer : {"CupScreenEffects", "CupScreenCaptions"}) {
    // A layer that does not exist counts as empty, so the check holds whether the new screen has
    // built its layers or not.
    const Ref<Node> found = anna.Find(layer);
    EXPECT_EQ(found ? found->ChildCount() : 0, 0) << layer;
  }
  // Exactly one: a resize that began the replay anew would sound the blow twice, and one that
  // dropped it would leave none.
  EXPECT_EQ(TimesHeard("CupHit"), 1);
}

TEST_F(CupSeams, AFightSignedOutOfInTheMiddleTakesTheOrderAfterSigningIn) {
  MeetRival();
  App().Account().Logout();
  anna.WaitFor("the home screen", [&] { return App().IsSolo() && !App().gameVisible; });
  anna.SignIn("anna", ServerRig::Password);
  EnterCup();
  // The order is given only when the arena is back. The blow then takes the foe from 150 to 120,
  // as it does in a fight that was never left.
  WaitForNode("CupArena");
  GiveOrder({"Удар"});
  SkipToReveal();
  WaitForNode("DamagePopup");
  WatchReveal();
  EXPECT_EQ(anna.TextOf("CupFoeHud"), "rival14 · 120/150");
  ExpectCoinsAccountedFor(server, App(), "anna");
}

TEST_F(CupSeams, AReplayLeftForTheHomeScreenIsNotTakenUpOnComingBack) {
  MeetRival();
  GiveOrder({"Удар"});
  SkipToReveal();
  WaitForNode("StrikeImpulse 0");
  anna.Back();
  // Were the game still on screen, the checks below would say nothing about coming back to it.
  ASSERT_FALSE(App().gameVisible);
  world.Run(0.3);
  EXPECT_FALSE(anna.Find("StrikeImpulse 0"));
  EnterCup();
  ExpectTheRoundWithoutItsReplay();
}

TEST_F(CupSeams, ATieBreakPausedPastItsEndLeavesNoMoveWaiting) {
  StartTieBreakWithTwoMovesOnTheirWay();
  anna.Pause();
  anna.Resize(720, 1600);
  // The pause outlasts the tie-break, so its end is met on resuming, with the two moves perhaps
  // still unsent.
  world.Run(120);
  anna.Resume();
  anna.WaitFor("the end of the tie-break",
               [&] { return Queued() == 0 && !App().Featured().FeaturedPending() && !App().CanPlay(); });
  anna.WaitFor("the match's result", [&] { return anna.Shows("Победитель: "); });
  // The delayed moves may reach the server before the end or too late, so 0, 1 and 2 are all
  // right; 3 would mean that a move was counted twice.
  EXPECT_LE(hall.Self(player).tieMoves, 2);
  ExpectCoinsAccountedFor(server, App(), "anna");
}

TEST_F(CupSeams, AReplayCutShortByACrashIsNotTakenUpAfterTheRestart) {
  MeetRival();
  GiveOrder({"Удар"});
  SkipToReveal();
  WaitForNode("StrikeImpulse 0");
  CrashAndRestart();
  // Forgets the sounds played before the crash, so that the count of hits covers the restarted app
  // alone.
  anna.audio.played.clear();
  EnterCup();
  ExpectTheRoundWithoutItsReplay();
  EXPECT_TRUE(anna.Find("CupArena"));
}

TEST_F(CupSeams, TieBreakMovesOnTheirWayStayOnTheBoardThroughAResize) {
  StartTieBreakWithTwoMovesOnTheirWay();
  // A copy, taken with both moves on the board and neither confirmed. The app's board after each
  // resize and the server's board at the end are held against it.
  const Core::BoardState shown = App().state;
  anna.Resize(360, 640);
  EXPECT_EQ(App().state, shown);
  EXPECT_EQ(App().moves, 2);
  anna.Resize(1080, 2400);
  WaitForConfirmation();
  EXPECT_EQ(hall.Self(player).tieMoves, 2);
  EXPECT_EQ(hall.Self(player).tieBoard, shown);
  EXPECT_EQ(App().state, shown);
}

TEST_F(StormSeams, AnInvitationFromTheInboxTakesTheRunsMovesAlongOnce) {
  StartOn(StormPath::Safe);
  RoomSeat host{server, server.Register("boris")};
  host.Create("classic");
  Read<InviteReply>(
      server.Post(host.Path("/invite"), InviteBody{host.roomToken, "anna", server.NewId()}, host.player.token));
  // Set after the invitation is posted and just before the move, so the move is still unconfirmed
  // when the player accepts and leaves the run.
  anna.network.FailNext("/api/storm/", Fault::Delay(2));
  anna.MakeMove();
  App().Inbox().OpenNotifications();
  anna.WaitForText("Принять приглашение");
  anna.PressText("Принять приглашение");
  anna.WaitFor("the friend's room", [&] { return App().room && App().room->code == host.code; });
  WaitForConfirmation();
  // The move made before leaving is counted although the run is no longer on screen, and sending
  // it again does not make it two.
  EXPECT_EQ(ServedRun().moves, 1);
  EXPECT_FALSE(App().IsStorm());
}

TEST_F(StormSeams, MovesOnTheirWayWhenThePlayerSignsOutCountOnceAfterSigningIn) {
  StartOn(StormPath::Safe);
  anna.network.FailNext("/api/storm/", Fault::Delay(3));
  anna.MakeMove();
  anna.MakeMove();
  App().Account().Logout();
  anna.WaitFor("the home screen", [&] { return App().IsSolo() && !App().gameVisible; });
  world.Run(5);

  // The journal is sent again first, and the route opens once it is confirmed.
  anna.SignIn("anna", ServerRig::Password);
  world.Frames();
  // Looked at within a few frames of signing in, while both moves are still waiting; later the
  // queue would be empty and show nothing of the journal's return.
  ASSERT_EQ(Queued(), 2);
  anna.WaitFor("the journal to be sent", [&] { return Queued() == 0; });
  EnterStorm();
  WaitForBoard();
  WaitForConfirmation();
  EXPECT_EQ(ServedRun().moves, 2);
  EXPECT_EQ(Storm()->moves, 2);
  EXPECT_EQ(App().state.chips, ServedRun().board.value().chips);
}

TEST_F(StormSeams, ARunPausedPastItsTimeEndsOnResumeAndTakesNoTaps) {
  StartOn(StormPath::Safe);
  anna.MakeMove();
  WaitForConfirmation();
  anna.Resize(360, 640);
  anna.Pause();
  // A fresh run shows 4:00, which is 240 seconds, so a pause of 600 goes well past its end.
  world.Run(600);
  anna.Resume();
  anna.Resize(540, 1200);
  anna.WaitFor("the run to end", [&] { return Storm() && Storm()->status == StormStatus::Failed; });
  EXPECT_FALSE(App().CanPlay());
  EXPECT_FALSE(App().Featured().FeaturedPending());
}

TEST_F(StormSeams, ARunLeftForAnInvitationGoesOnWhereItWasLeft) {
  StartOn(StormPath::Safe);
  anna.network.FailNext("/api/storm/", Fault::Delay(2));
  anna.MakeMove();
  const Core::BoardState shown = App().state;
  RoomSeat host{server};
  anna.OpenLink("https://vusk.example/join/" + host.Create("classic").code);
  anna.WaitFor("the room", [&] { return App().room && App().CanPlay(); });
  // The move is confirmed while the room is on screen: leaving the run does not stop its queue.
  WaitForConfirmation();
  EXPECT_EQ(ServedRun().moves, 1);

  anna.Back();
  anna.PressText("Режимы");
  anna.PressText("Покинуть комнату");
  EnterStorm();
  WaitForBoard();
  EXPECT_EQ(App().state.chips, shown.chips);
  EXPECT_EQ(App().moves, 1);
  // One more move shows that the run is still open and carries on from the server's count: 1 + 1 =
  // 2.
  anna.MakeMove();
  WaitForConfirmation();
  EXPECT_EQ(ServedRun().moves, 2);
  ExpectCoinsAccountedFor(server, App(), "anna");
}

TEST_F(StormSeams, AGustPausedInItsFlashEndsItAndIsNotReplayed) {
  StartOn(StormPath::Hard);
  BringTheGust();
  anna.Pause();
  anna.Resize(360, 640);
  world.Run(5);
  anna.Resume();
  // Only a few frames pass after resuming, so the flash must be ended by the pause itself and not
  // by running its course.
  world.Frames(3);
  EXPECT_FALSE(anna.Find("StormGustFlash"));
  WaitForConfirmation();
  world.Run(1);
  // Looked for once more after the confirmation, because the server's answer to the move that
  // brought the gust must not set it off again.
  EXPECT_FALSE(anna.Find("StormGustFlash"));
  // An effect cut short must not leave the board shifted from its place.
  EXPECT_EQ(anna.Find("Board")->Position(), Vec2());
  EXPECT_EQ(TimesHeard("StormGust"), 1);
  EXPECT_TRUE(App().CanPlay());
}

}  // namespace
}  // namespace Vusk::Testing
