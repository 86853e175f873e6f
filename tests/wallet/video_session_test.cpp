/*
 * Runs a rewarded video session against a fake backend and a clock that moves only when told.
 * Calls made on the backend and callbacks made to the caller go into one list, so a single string
 * comparison checks both what happened and in which order. Scripts raise events through the
 * callbacks the session handed to its newest backend, so a session has to be shown before a script
 * is played. The last test covers the diagnostics log instead: which stage names it accepts and
 * how far it may grow.
 */
#include <gtest/gtest.h>

#include "base/text.hpp"
#include "player/videos/ads/rewarded_diagnostics.hpp"
#include "player/videos/ads/rewarded_video_session.hpp"
#include "tests/support/memory_files.hpp"
#include "tests/support/stepped_clock.hpp"

namespace Vusk::Testing {
namespace {

using namespace Ads;

/// A session over a scripted backend, with all that either side is told written to one story.
class Bench {
 public:
  void Show(RewardedVideoSession& on) {
    on.Show(
        7, [this] { Note("earned"); },
        [this](bool earned, const std::string& message) { Note((earned ? "won:" : "lost:") + message); });
  }

  /// Words are events of the backend, "pause", "resume", "cancel", or milliseconds to wait.
  void Play(std::string_view script) {
    // Most entries copy their callback here, so a backend created while the script runs would not
    // be the one they reach.
    const std::map<std::string, std::function<void()>> steps{
        {"loaded", events.Loaded},
        {"displayed", events.Displayed},
        {"rewarded", events.Rewarded},
        {"dismissed", events.Dismissed},
        {"unshowable", events.FailedToShow},
        {"nofill", [this] { events.LoadFailed("no fill"); }},
        {"pause", [this] { session.SetPaused(true); }},
        {"resume", [this] { session.SetPaused(false); }},
        {"cancel", [this] { session.Cancel(); }},
    };
    for (const std::string& word : Split(script, ' ')) {
      if (const auto millis = ParseInteger(word)) {
        // The whole wait is one jump followed by one Tick, so deadlines are judged at its end: 400
        // moves the clock by 0.4 seconds.
        clock.Advance(static_cast<double>(*millis) / 1000);
        session.Tick();
      } else {
        // A misspelt word throws here instead of being skipped.
        steps.at(word)();
      }
    }
  }

  // Sessions made by one bench share its screen, clock and events, which lets two of them compete
  // for the same screen.
  RewardedVideoSession NewSession() {
    return {screen, [this] { return clock.MonotonicSeconds(); },
            [this](std::uint32_t /*slot*/, RewardedVideoCallbacks callbacks) {
              events = std::move(callbacks);
              return std::make_unique<Backend>(*this);
            },
            [this](const std::exception& /*error*/) { Note("error"); }};
  }

  std::vector<std::string> story;
  /// The step of the story that throws.
  std::string throwsAt;
  // Counts live objects, not Dispose calls, so it shows when a session really lets go of its
  // backend.
  int backendsAlive = 0;
  SteppedClock clock;
  Fullscreen screen;
  RewardedVideoCallbacks events;
  // Declared after everything its lambdas and backend touch: it is built last and destroyed first,
  // while the counter its backend decrements still exists.
  RewardedVideoSession session = NewSession();

 private:
  struct Backend final : IRewardedVideoBackend {
    explicit Backend(Bench& owner) : bench(owner) { ++bench.backendsAlive; }
    ~Backend() override { --bench.backendsAlive; }
    void Load() override { bench.Note("load"); }
    void Show() override { bench.Note("show"); }
    void Dismiss() override { bench.Note("dismiss"); }
    void Dispose() override { bench.Note("dispose"); }
    Bench& bench;
  };

  // The step is recorded before the throw, so a failing load reads "load error" in the story.
  void Note(const std::string& step) {
    story.push_back(step);
    if (step == throwsAt) {
      throw std::runtime_error(step);
    }
  }
};

TEST(VideoSession, EndsEveryAttemptExactlyOnce) {
  const std::string early = std::string("lost:") + ClosedEarlyMessage;
  const std::string timedOut = std::string("lost:") + TimedOutMessage;
  const std::string unshown = "lost:Не удалось показать видео. Попробуйте ещё раз.";
  // The rows pin the limits by pairs. Loading survives 29900 ms and times out at 30000, paused
  // time included. After a dismissal a reward still counts 300 ms later, but 400 ms without one
  // means closed early, and there a pause stops the count: 5000 paused plus 300 still wins. A
  // reward before loading is ignored, a second one is not announced again, and one already earned
  // stays won through a cancel or a throwing callback.
  const struct {
    std::string script, story, throwsAt;
  } cases[] = {
      {"loaded displayed 60000 rewarded rewarded dismissed 400", "load show earned dispose won:"},
      {"loaded displayed dismissed 200 rewarded 200", "load show earned dispose won:"},
      {"loaded displayed dismissed 400 rewarded dismissed", "load show dispose " + early},
      {"loaded dismissed pause 5000 resume 300 rewarded 100", "load show earned dispose won:"},
      {"rewarded loaded dismissed 400", "load show dispose " + early},
      {"nofill loaded nofill", "load dismiss dispose lost:Нет доступных видео"},
      {"29900", "load"},
      {"30000 loaded", "load dismiss dispose " + timedOut},
      {"pause loaded 1000", "load"},
      {"pause loaded 1000 resume", "load show"},
      {"pause loaded 31000 resume", "load dismiss dispose " + timedOut},
      {"dismissed", "load dispose lost:Видео сейчас недоступно."},
      {"loaded unshowable", "load show dismiss dispose " + unshown},
      {"loaded rewarded cancel cancel", "load show earned dismiss dispose won:Загрузка видео отменена."},
      {"loaded", "load error dismiss dispose lost:Не удалось загрузить видео. Попробуйте ещё раз.", "load"},
      {"loaded", "load show error dismiss dispose " + unshown, "show"},
      {"cancel", "load dismiss error dispose lost:Загрузка видео отменена.", "dismiss"},
      {"loaded rewarded dismissed 400", "load show earned error dispose won:", "earned"},
  };
  for (const auto& [script, story, throwsAt] : cases) {
    Bench bench;
    bench.throwsAt = throwsAt;
    bench.Show(bench.session);
    bench.Play(script);
    EXPECT_EQ(Join(bench.story, " "), story) << script;
  }
}

TEST(VideoSession, OneVideoAtATimeAndAFinishedOneIsFreedLaterAndHeardNoMore) {
  Bench bench;
  RewardedVideoSession other = bench.NewSession();
  bench.Show(bench.session);
  // Refused at once because both sessions use the same screen; no second backend is made, so the
  // events still belong to the first.
  bench.Show(other);
  EXPECT_EQ(bench.story.back(), "lost:Дождитесь завершения текущего видео.");

  bench.Play("nofill");
  // The failure arrives from within a backend event, so the object is kept until the next Tick
  // rather than destroyed during its own call.
  EXPECT_EQ(bench.backendsAlive, 1);
  bench.session.Tick();
  EXPECT_EQ(bench.backendsAlive, 0);

  // Copied before the next Show overwrites the events. Had the new attempt listened to them,
  // "load" would no longer be the last step.
  const RewardedVideoCallbacks stale = bench.events;
  bench.Show(bench.session);
  stale.Loaded();
  stale.FailedToShow();
  EXPECT_EQ(bench.story.back(), "load");

  bench.session.Dispose();
  bench.Show(bench.session);
  EXPECT_EQ(bench.story.back(), "lost:Видео сейчас недоступно. Попробуйте позже.");
}

TEST(VideoDiagnostics, HoldOnlyStageNamesAndStopGrowing) {
  MemoryFiles files;
  SteppedClock clock;
  RewardedDiagnostics diagnostics(files, clock, "/data", "1.0 beta");
  // Nothing is logged before Begin, as the exact comparison below proves.
  diagnostics.Write("too_early");
  clock.Advance(1.5);
  diagnostics.Begin("hint");
  // Each of these is dropped: empty, with a space, not ASCII, with a line break, and 97 characters
  // long.
  for (const std::string& stage : std::vector<std::string>{"", "two words", "шаг", "a\nb", std::string(97, 'a')}) {
    diagnostics.Write(stage);
  }
  // A reference to the stored file, so the size checks at the end see the later writes too.
  const std::string& log = files.contents.at("/data/vusk-rewarded-diagnostics-v1.log");
  EXPECT_EQ(log, "2026-03-11T09:00:01.5000000Z elapsed_ms=1500 stage=begin_hint value=0\n");

  files.FailWrites();
  EXPECT_NO_THROW(diagnostics.Write("lost"));
  files.StopFailing();
  for (int i = 0; i < 2000; ++i) {
    diagnostics.Write("step", i);
  }
  // The line that crosses the limit is still written whole, and nothing follows it. The longest
  // line here has 67 characters, hence an overshoot below 70.
  EXPECT_GE(std::ssize(log), RewardedDiagnostics::MaxBytes);
  EXPECT_LT(std::ssize(log), RewardedDiagnostics::MaxBytes + 70);
}

}  // namespace
}  // namespace Vusk::Testing
