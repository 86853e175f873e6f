// The fixtures of the cup's and the storm's whole-game tests: Anna, signed in, with coins and hints to spend.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "account/account_client.hpp"
#include "base/lists.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_state.hpp"
#include "cups/storm/storm_route.hpp"
#include "cups/sync/featured_move_queue.hpp"
#include "cups/sync/featured_sync.hpp"
#include "tests/game_rig/online_game_test.hpp"
#include "tests/server_rig/cup_hall.hpp"

namespace Vusk::Testing {

class FeaturedTest : public OnlineGameTest {
 protected:
  static constexpr int Coins = 2000;
  static constexpr int Hints = 10;

  FeaturedTest() {
    world.frameSeconds = 1.0 / 30;
    server.Grant("anna", Coins, Hints);
    anna.Launch();
    anna.SignIn("anna", ServerRig::Password);
  }

  [[nodiscard]] UI::VuskApp& App() const { return anna.App(); }
  [[nodiscard]] int Queued() const { return App().FeaturedMoves().Queued(); }
  [[nodiscard]] long TimesHeard(const std::string& cue) const {
    return std::ranges::count(anna.audio.Names(), "Audio/" + cue + "-v020");
  }

  void PressMode(const char* title) {
    anna.PressText("Режимы");
    anna.PressText(title);
  }
  void WaitForNode(const std::string& name) {
    anna.WaitFor(name, [&] { return static_cast<bool>(anna.Find(name)); });
  }
  void WaitForConfirmation() {
    anna.WaitFor("the server's confirmation", [&] { return Queued() == 0 && !App().Featured().FeaturedPending(); });
  }
  /// Kills the game and starts it again on a sound network.
  void CrashAndRestart() {
    anna.Kill();
    anna.network.StopFailing();
    anna.Launch();
  }

  /// Changes the server's good replies to addresses with that beginning, until it is called with no edit.
  template <class Envelope>
  void EditReplies(const std::string& root, std::function<void(Envelope&)> edit) {
    world.server = [root, edit, real = realServer](const HttpRequest& request) {
      HttpResponse response = real(request);
      if (edit && response.Succeeded() && TargetOf(request).starts_with(root)) {
        Envelope envelope = FromJson<Envelope>(response.body).value();
        edit(envelope);
        response.body = ToJson(envelope);
      }
      return response;
    };
  }

  const TestPlayer player = server.Register("anna");

 private:
  const HttpHandler realServer = world.server;
};

class CupTest : public FeaturedTest {
 protected:
  [[nodiscard]] const UI::CupState& Cup() const { return App().Cup().State(); }

  void EditCups(const std::function<void(Networking::CupSnapshot&)>& edit) {
    EditReplies<Networking::CupEnvelope>("/api/cups/", [edit](auto& envelope) { edit(envelope.cup.value()); });
  }

  /// The seconds that the named text counts down to that time of the server, whose clock is not the phone's.
  void ExpectSecondsLeft(std::string_view name, std::int64_t serverTime) {
    const std::string shown = anna.TextOf(name);
    const std::size_t digits = shown.find_first_of("0123456789");
    ASSERT_NE(digits, std::string::npos) << shown;
    EXPECT_NEAR(std::stoi(shown.substr(digits)), static_cast<double>(serverTime - world.clock.UtcMillis()) / 1000, 1)
        << shown;
  }

  void EnterCup() {
    PressMode("Кубок маяков");
    anna.WaitFor("the cup", [&] { return anna.Find("CupHeader") && Cup(); });
  }
  /// Leaves the bid on its way.
  void PressBid(int amount) {
    anna.Fill("CupBidAmount", std::to_string(amount));
    anna.Press("CupBidSend");
    anna.PressText("Войти: " + std::to_string(amount) + " + 5 подсказок");
  }
  void EnterAndBid(int amount) {
    EnterCup();
    PressBid(amount);
    WaitForConfirmation();
  }

  /// Moves the clock to that moment without running frames, and lets a poll through.
  void SkipTo(std::int64_t serverTime) {
    world.clock.Advance(static_cast<double>(std::max<std::int64_t>(0, serverTime - App().ServerNow())) / 1000);
    world.Frames(3);
  }
  void SkipToBracket() {
    SkipTo(Cup()->registrationEndsAt);
    WaitForNode("CupStageCountdown");
  }
  void SkipToFight() {
    SkipTo(Cup()->stageStartsAt);
    WaitForNode("CupArena");
  }
  /// Anna's first fight, against a rival who gives only the orders that the test does.
  TestPlayer MeetRival() {
    TestPlayer rival = hall.EnterRivals(15).back();
    EnterAndBid(600);
    SkipToBracket();
    SkipToFight();
    return rival;
  }

  /// Presses the choices and commits to the order.
  void GiveOrder(std::initializer_list<const char*> choices) {
    for (const char* choice : choices) {
      anna.PressText(choice);
    }
    anna.Press("CupOrderSubmit");
    anna.WaitForText("Приказ принят");
  }
  void SkipToReveal() {
    SkipTo(Cup().MyCupMatch()->roundEndsAt - 500);
    anna.WaitForText("Разбор хода");
  }
  void WatchReveal() {
    anna.WaitFor("the end of the reveal", [&] { return !anna.Find("CupPhase") || !anna.Shows("Разбор хода"); });
  }

  CupHall hall{server};
};

class StormTest : public FeaturedTest {
 protected:
  [[nodiscard]] const UI::StormState& Storm() const { return App().Storm().State(); }
  Networking::StormRun ServedRun() {
    return Read<Networking::StormEnvelope>(server.Get("/api/storm/current", player.token)).run.value();
  }

  void EnterStorm() { PressMode("Маршрут шторма"); }
  void Choose(const std::string& path) {
    WaitForNode("StormChoose " + path);
    anna.Press("StormChoose " + path);
    WaitForBoard();
  }
  void WaitForBoard() {
    anna.WaitFor("a room", [&] { return App().CanPlay(); });
  }
  /// The board's «Осталось» counts down to the run's deadline by the server's clock, which is not the phone's.
  void ExpectTheBoardsTimeLeft() {
    const std::string shown = anna.Find("Осталось")->All<TextLabel>().at(1)->Text();
    const std::size_t colon = shown.find(':');
    ASSERT_NE(colon, std::string::npos) << shown;
    const int seconds = std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
    EXPECT_NEAR(seconds, Storm().RemainingMs(world.clock.UtcMillis()) / 1000.0, 1) << shown;
  }
  void StartOn(const std::string& path) {
    EnterStorm();
    anna.Press("StormStart");
    Choose(path);
  }
  /// Spends the pressure allowance with moves taken back, then makes the move that brings the gust.
  void BringTheGust(const std::function<void(int)>& beforeEachMove = {}) {
    for (int left = Storm()->pressureLimit; left > 1; --left) {
      if (beforeEachMove) {
        beforeEachMove(left);
      }
      anna.MakeMove();
      WaitForConfirmation();
      anna.Press("Action Отмена −2с");
      WaitForConfirmation();
    }
    anna.MakeMove();
    WaitForNode("StormGustFlash");
  }
};

}  // namespace Vusk::Testing
