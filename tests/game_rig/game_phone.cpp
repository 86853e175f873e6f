/*
 * Plays the real game on a headless phone by looking nodes up by name, pressing them and running
 * the simulated world's frames until a condition holds. Board methods ask the puzzle engine for a
 * solution from the app's current state and turn it into taps on chips. Around the taps, two hooks
 * keep a record of toasts, which ExpectNoRefusal reads afterwards. Shortcuts such as ClearCampaign
 * and Wear edit the progress data directly, so the app must already have been launched.
 */
#include "tests/game_rig/game_phone.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "account/account_client.hpp"
#include "app/shell/navigator.hpp"
#include "base/text.hpp"
#include "core/economy/local_economy.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "platform/scene/pointer_router.hpp"

namespace Vusk::Testing {
namespace {

using Core::PuzzleEngine;

// Bounds every search made here. Callers see only whether a solution came back, not why there was
// none.
constexpr int MaxSearchedPositions = 200000;
/// How long after a press a toast it caused is still waited for.
constexpr double LateRefusalSeconds = 0.5;

std::optional<std::vector<int>> SolutionFrom(const Core::Level& level, const Core::BoardState& state) {
  return PuzzleEngine::Solve(level, state, MaxSearchedPositions).solution;
}

// Turns a failed lookup into an error that carries the name, before the null node can be used.
Ref<Node> Required(const Ref<Node>& node, std::string_view name) {
  return node ? node : throw std::runtime_error(fmt::format("The screen shows no \"{}\"", name));
}

}  // namespace

UI::VuskApp& GamePhone::Launch() {
  if (Running()) {
    Close();
  }
  Start([](Host& home) { home.Add<UI::VuskApp>(); });
  world.Frames(2);
  return App();
}

std::string GamePhone::SheetKind() const {
  return App().sheets.OverlayKind();
}

std::string GamePhone::ToastText() const {
  const Ref<Node>& toast = App().toaster.ToastRect();
  return toast ? toast->First<TextLabel>()->Text() : "";
}

std::string GamePhone::TextOf(std::string_view name) const {
  return Required(Find(name), name)->First<TextLabel>()->Text();
}

void GamePhone::ExpectNoRefusal(std::string_view press) {
  // AfterFrame goes on collecting during this run. The collected list is then judged, not the
  // screen, so a toast that has already vanished still counts.
  world.Run(LateRefusalSeconds);
  if (!toastsSinceTap.empty()) {
    throw std::runtime_error(
        fmt::format("{} worked, and yet the toast says: {}", press, fmt::join(toastsSinceTap, " | ")));
  }
}

void GamePhone::BeforeTap() {
  const UI::VuskApp* app = Running() ? GetHost().Find<UI::VuskApp>() : nullptr;
  // A toast left from before the tap is remembered here so that AfterFrame does not blame it on
  // this tap. The app may not be running yet, hence the null case.
  lastToast = app ? app->toaster.ToastRect() : Ref<Node>();
  toastsSinceTap.clear();
}

void GamePhone::AfterFrame() {
  const UI::VuskApp* app = GetHost().Find<UI::VuskApp>();
  const Ref<Node> toast = app ? app->toaster.ToastRect() : Ref<Node>();
  // Compares nodes, not words. If A was showing before the tap and the next frames show A, B,
  // nothing and C, then B and C are recorded, even if both say the same.
  if (toast && toast != lastToast) {
    const Ref<TextLabel> text = toast->First<TextLabel>();
    // A toast without a label is recorded as "", since the list being non-empty is what marks a
    // refusal.
    toastsSinceTap.push_back(text ? text->Text() : "");
  }
  lastToast = toast;
}

bool GamePhone::Enabled(std::string_view name) const {
  return Required(Find(name), name)->First<Button>()->AcceptsInput();
}

void GamePhone::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (!world.RunUntil(condition, seconds)) {
    throw std::runtime_error(fmt::format("Waited in vain for {}. The screen says: {}", what, Join(Texts(), " | ")));
  }
}

void GamePhone::WaitForText(std::string_view textPart, double seconds) {
  WaitFor(textPart, [&] { return Shows(textPart); }, seconds);
}

void GamePhone::WaitForSheet(std::string_view kind, double seconds) {
  WaitFor(fmt::format("the sheet {}", kind), [&] { return SheetKind() == kind; }, seconds);
}

void GamePhone::TapChip(int chipId) {
  const std::string name = fmt::format("Chip {}", chipId);
  // Find has to come before Enabled, which throws for a node that is not there yet and would end
  // the wait early.
  WaitFor("a playable board", [&] { return App().CanPlay() && Find(name) && Enabled(name); });
  Press(name);
  WaitFor("the chips to rest", [&] { return !App().animating; });
}

void GamePhone::SolveBoard() {
  WaitFor("a playable board", [&] { return App().CanPlay(); });
  const auto solution = SolutionFrom(App().level, App().state);
  if (!solution) {
    throw std::runtime_error("The position on screen has no solution");
  }
  for (const int chipId : *solution) {
    TapChip(chipId);
  }
}

void GamePhone::SolveBoardAtPace(double secondsApart, double heldSeconds) {
  // A board just won is waited out as well, so that it is not taken for the one to solve.
  WaitFor("a board to solve", [&] { return App().CanPlay() && !PuzzleEngine::IsWon(App().level, App().state); });
  world.Run(PressSettleSeconds + world.frameSeconds);
  const auto solution = SolutionFrom(App().level, App().state);
  if (!solution) {
    throw std::runtime_error("The position on screen has no solution");
  }
  for (const int chipId : *solution) {
    // The chips may still be moving, so the layout is brought up to date before the chip's bounds
    // are read for the tap.
    GetHost().GetScene().UpdateLayout();
    const std::string name = fmt::format("Chip {}", chipId);
    const Ref<Node> chip = Find(name);
    if (!chip) {
      throw std::runtime_error("No " + name + " to tap");
    }
    TapHeld(chip->WorldBounds().Centre(), heldSeconds);
    // The hold and one frame are taken off the interval: with taps 0.5 s apart, held for 0.1 s,
    // and frames of 0.02 s, 0.38 s remain. The interval must be at least the hold plus a frame, or
    // the remainder is negative.
    world.Run(secondsApart - heldSeconds - world.frameSeconds);
  }
}

void GamePhone::MakeMove() {
  const UI::VuskApp& app = App();
  for (const Core::Chip& chip : app.state.chips) {
    const Core::StepResult step = PuzzleEngine::Step(app.level, app.state, chip.id);
    // The cheap tests come first, and the solver runs only for a move that changes the board
    // without winning it.
    if (step.changed && !PuzzleEngine::IsWon(app.level, step.state) && SolutionFrom(app.level, step.state)) {
      TapChip(chip.id);
      // Returning at once also matters for the loop, which walks the chips of the very state that
      // the tap changes.
      return;
    }
  }
  throw std::runtime_error("Every move wins the board, spoils it or changes nothing");
}

void GamePhone::ClearCampaign(int levels) {
  UI::VuskApp& app = App();
  // `levels` must not exceed the campaign's length, as first() requires.
  for (const Core::Level& level : std::span(app.catalog.Campaign()).first(levels)) {
    Core::PutBest(app.progress.Data().best, level.id, level.par);
  }
  app.progress.Save();
  app.Navigation().ShowHome();
  world.Frames();
}

void GamePhone::OpenLevel(int id) {
  // The index of a level equals the number of levels before it: at index 4, the first four are
  // cleared, and at index 0 none.
  ClearCampaign(App().catalog.CampaignIndex(id).value());
  App().Navigation().LoadCampaign(id);
  world.Frames();
}

void GamePhone::Wear(const std::string& cosmeticId) {
  Core::EconomyState& economy = App().progress.Data().economy;
  // Ownership is recorded before equipping, and stays recorded if Equip refuses. Unlike
  // ClearCampaign, this does not save the progress.
  economy.owned.push_back(cosmeticId);
  if (!Core::LocalEconomy::Equip(economy, cosmeticId)) {
    throw std::runtime_error("There is no cosmetic " + cosmeticId);
  }
}

void GamePhone::SignIn(const std::string& username, const std::string& password) {
  Networking::AccountClient& account = App().Account();
  account.Login(username, password);
  // Being signed in is not enough: the client must also be idle, so that later steps do not meet a
  // request still under way.
  WaitFor("the sign-in", [&] { return account.IsSignedIn() && !account.Busy(); });
}

void GamePhone::CaptureSizes(const std::string& pathPrefix) {
  // A copy of the size, taken before the first resize, brings the phone back to its own screen at
  // the end.
  const Vec2 before = display.size;
  for (const auto& [width, height] : {std::pair(360, 640), std::pair(360, 800), std::pair(430, 932)}) {
    Resize(width, height);
    world.Frames(2);
    Capture(fmt::format("{}-{}x{}.png", pathPrefix, width, height));
  }
  Resize(static_cast<int>(before.x), static_cast<int>(before.y));
}

}  // namespace Vusk::Testing
